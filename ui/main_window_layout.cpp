// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window_layout.h"

// Holds the window's fixed layout as constant tables: boxes as left, top, width and height in
// pixels, object names, captions and starting texts. The building code walks the tables and makes
// the controls from their rows. Rows refer to each other by object name or by position, so a page
// number is an index into kPages. Controls are looked up again by these names, so a name changed
// here must be changed at its look-ups too.
const FormLayout kFormLayout{
    .client_size = {0, 0, 784, 513},
    .plot_area = {8, 59, 400, 400},
    .background_name = "Оси координат",
    .plot_name = "Поле графика",
    .readout =
        {
            {"Label30", {352, 72}, "X="},
            {"Label31", {352, 88}, "Y="},
            {"Label32", {368, 72}, "0"},
            {"Label33", {368, 88}, "0"},
        },
    .tool_bar = {0, 0, 784, 56},
    .page_control = {416, 60, 369, 213},
    .page_tabs_name = "Страницы",
};

// The order is a rule: TForm1::FormCreate passes fields 0 to 3 to the document as xmin, xmax, ymin
// and ymax, and kPanels points here by the same numbers.
const std::vector<RangeFieldSpec> kRangeFields = {
    {"xminlabel", "Х -минимальное", {8, 488, 89, 21}, "-10"},
    {"xmaxlabel", "Х - максимльное", {112, 488, 89, 21}, "10"},
    {"yminlabel", "У - минимальное", {216, 488, 89, 21}, "-10"},
    {"ymaxlabel", "У - максимальное", {320, 488, 89, 21}, "10"},
};

// The last number is the range field whose text the panel shows: Panel2 has 3 and starts with the
// "10" of ymaxlabel. The plot area's middle column is 8 + 400 / 2 = 208, and Panel2 and Panel1, 33
// wide from 192, are centred on it.
const std::vector<PanelSpec> kPanels = {
    {"Panel2", {192, 56, 33, 17}, 3},   // top end of the y axis: ymaxlabel
    {"Panel3", {8, 248, 33, 17}, 0},    // left end of the x axis: xminlabel
    {"Panel4", {376, 248, 33, 17}, 1},  // right end of the x axis: xmaxlabel
    {"Panel1", {192, 448, 33, 17}, 2},  // bottom end of the y axis: yminlabel
};

// Each strip starts where the one before it ends: 0 + 10 = 10, then 10 + 63 = 73. A changed width
// moves the strips after it.
const std::vector<StripSpec> kStrips = {
    {"CoolBar2", {0, 2, 10, 52}, false},
    {"CoolBar3", {10, 2, 63, 52}, true},
    {"CoolBar1", {73, 2, 352, 52}, true},
};

// The fourth value is the page the button opens; -1 opens none and clears the plot. The family
// buttons stand 48 apart, so SpeedButton7 at 144 is the fourth of them, with page 3.
const std::vector<ToolButtonSpec> kToolButtons = {
    {"SpeedButton1", "CoolBar3", 0, -1, ":/clear.png", "Очистить"},
    {"SpeedButton4", "CoolBar1", 0, 0, ":/family_line.png"},
    {"SpeedButton5", "CoolBar1", 48, 1, ":/family_parabola.png"},
    {"SpeedButton6", "CoolBar1", 96, 2, ":/family_hyperbola.png"},
    {"SpeedButton7", "CoolBar1", 144, 3, ":/family_sine.png"},
    {"SpeedButton8", "CoolBar1", 192, 4, ":/family_cosine.png"},
    {"SpeedButton9", "CoolBar1", 240, 5, ":/family_logarithm.png"},
    {"SpeedButton10", "CoolBar1", 288, 6, ":/family_exponent.png"},
};

// A page's number is its place here, not the number in its name: TabSheet8 is page 5 and TabSheet6
// is page 7. Moving a row shifts the pages that kToolButtons, kFamilyPages and kCalculationPage
// mean.
const std::vector<PageSpec> kPages = {
    {"TabSheet1", "Прямая"},     {"TabSheet2", "Парабола"},         {"TabSheet3", "Гипербола"},
    {"TabSheet4", "Синусоида"},  {"TabSheet5", "Косинусоида"},      {"TabSheet8", "Лагорифмоида"},
    {"TabSheet9", "Экспонента"}, {"TabSheet6", "Значение функции"},
};

// The zero height of the bevel and the zero tops of the row boxes are left for each page's own
// values in kFamilyPages. The tallest bevel, the parabola's 129, ends at 8 + 129 = 137, still
// above clear_box at 144.
const FamilyColumnLayout kFamilyColumn{
    .bevel = {8, 8, 129, 0},
    .prompt = {nullptr, {208, 8, 142, 16}, "Выберите цвет линии", kPromptFont},
    .colour_box = {200, 24, 153, 22},
    .build_button = {144, 112, 209, 25},
    .build_caption = "Построить",
    .clear_box = {8, 144, 249, 17},
    .clear_caption = "Очистить поле перед рисованием графика",
    .row_label = {16, 0, 33, 21},
    .row_edit = {48, 0, 81, 21},
};

namespace {

// Pages with a shape under the formula ask for kTransparent, so that the shape shows through;
// pages without one ask for kWhite.
LabelSpec Formula(const char* name, Box box, const char* text, Ground ground) {
    return {name, box, text, kFormulaFont, ground};
}

}  // namespace

// Rows stand in page order, and the first must be the page shown at the start, as it alone is
// filled during construction. Coefficient rows step by 24 pixels: 56, 80 and 104 for the parabola.
// Each name in tab_order must be a control of the same page, since TForm1::SetTabOrder looks it up
// there.
const std::vector<FamilyPageSpec> kFamilyPages = {
    {0,
     Family::Line,
     "Bevel1",
     97,
     {},
     {Formula("Label1", {16, 16}, "y=kx+b", Ground::kWhite)},
     "y = kx + b",
     {{"Label2", "k=", "Edit1", 48, "1"}, {"Label3", "b=", "Edit2", 72, "0"}},
     "Label4",
     "ColorBox1",
     "BitBtn1",
     "CheckBox2",
     {"ColorBox1", "BitBtn1", "Edit1", "Edit2", "CheckBox2"}},
    {1,
     Family::Parabola,
     "Bevel3",
     129,
     {},
     {Formula("Label5", {16, 24}, "y=ax+bx+c", Ground::kWhite),
      {"Label6", {64, 16}, "2", kExponentFont, Ground::kWhite}},
     "y = ax² + bx + c",
     {{"Label7", "a=", "Edit3", 56, "1"},
      {"Label8", "b=", "Edit4", 80, "0"},
      {"Label9", "c=", "Edit5", 104, "0"}},
     "Label10",
     "ColorBox2",
     "BitBtn3",
     "CheckBox3",
     {"ColorBox2", "BitBtn3", "Edit3", "Edit4", "Edit5", "CheckBox3"}},
    {2,
     Family::Hyperbola,
     "Bevel5",
     113,
     {{"Shape2", {16, 16, 113, 65}}},
     {Formula("Label17", {40, 40, 13, 21}, "у", Ground::kTransparent),
      Formula("Label21", {64, 40, 13, 21}, "=", Ground::kTransparent),
      Formula("Label13", {88, 24, 13, 21}, "k", Ground::kTransparent),
      Formula("Label23", {88, 40, 13, 21}, "-", Ground::kTransparent),
      Formula("Label11", {88, 56, 13, 21}, "х", Ground::kTransparent)},
     "y = k/x",
     {{"Label24", "k=", "Edit6", 88, "1"}},
     "Label26",
     "ColorBox3",
     "BitBtn4",
     "CheckBox4",
     {"ColorBox3", "BitBtn4", "Edit6", "CheckBox4"}},
    {3,
     Family::Sine,
     "Bevel7",
     73,
     {},
     {Formula("Label27", {16, 16}, "y=sin(kx)", Ground::kWhite)},
     "y = sin(kx)",
     {{"Label28", "k=", "Edit8", 48, "1"}},
     "Label29",
     "ColorBox4",
     "BitBtn5",
     "CheckBox5",
     {"Edit8", "ColorBox4", "BitBtn5", "CheckBox5"}},
    {4,
     Family::Cosine,
     "Bevel10",
     73,
     {{"Shape1", {16, 16, 113, 25}}},
     {Formula("Label12", {16, 16}, "y=cos(kx)", Ground::kTransparent)},
     "y = cos(kx)",
     {{"Label14", "k=", "Edit7", 48, "1"}},
     "Label15",
     "ColorBox5",
     "BitBtn6",
     "CheckBox6",
     {"Edit7", "ColorBox5", "BitBtn6", "CheckBox6"}},
    {5,
     Family::Logarithm,
     "Bevel12",
     73,
     {{"Shape3", {16, 16, 113, 25}}},
     {Formula("Label16", {24, 16}, "y=ln(kx)", Ground::kTransparent)},
     "y = ln(kx)",
     {{"Label18", "k=", "Edit9", 48, "1"}},
     "Label19",
     "ColorBox6",
     "BitBtn7",
     "CheckBox7",
     {"Edit9", "ColorBox6", "BitBtn7", "CheckBox7"}},
    {6,
     Family::Exponent,
     "Bevel14",
     81,
     {{"Shape4", {16, 16, 113, 33}}},
     {Formula("Label20", {16, 24}, "y=Exp(kx)", Ground::kTransparent)},
     "y = exp(kx)",
     {{"Label22", "k=", "Edit10", 56, "1"}},
     "Label25",
     "ColorBox7",
     "BitBtn8",
     "CheckBox1",
     {"Edit10", "ColorBox7", "BitBtn8", "CheckBox1"}},
};

// The starting formula at the starting argument 2 comes to 2 * 4 + 3 * 2 + 4 = 18; the "0" in
// Edit13 is a starting text, not that result. Tab visits the edits in the order listed, then the
// memo.
const CalculationPageLayout kCalculationPage{
    .page = 7,
    .labels =
        {
            {"Label34", {8, 8}, "Функция"},
            {"Label35", {8, 56}, "Значение аргумента"},
            {"Label36", {200, 56}, "Значение функции"},
        },
    .edits =
        {
            {"Edit11", {16, 24, 321, 21}, "2*x^2+3*x+4"},
            {"Edit12", {16, 72, 121, 21}, "2"},
            {"Edit13", {216, 72, 121, 21}, "0"},
        },
    .button = "SpeedButton2",
    .button_box = {120, 104, 113, 22},
    .button_caption = "Рассчет значения",
    .memo = "Memo1",
    .memo_box = {72, 128, 201, 33},
    .memo_text = "Степень обозначается знаком ^  (9^2)\nКорень обозначается знаком @    (@4)",
    .memo_name = "Как записать выражение",
};

// TForm1 finds N1, N2 and N16 by these names, to place the recent files and to join the two
// handlers.
const std::vector<MenuSpec> kMenus = {
    {"N1", "Файл", "N2", "Выход"},
    {"N3", "О программе", "N16", "О программе"},
};

// The third value is the action's object name, by which TForm1::WireCommands finds it. A new row
// alone gives a command without an effect until a handler is joined to that name.
const std::vector<CommandSpec> kCommands = {
    {"N1", "Файл", "NewAction", "Создать", {"Ctrl+N"}, "N2"},
    {"N1", "Файл", "OpenAction", "Открыть…", {"Ctrl+O"}, "N2"},
    {"N1", "Файл", "SaveAction", "Сохранить", {"Ctrl+S"}, "N2"},
    {"N1", "Файл", "SaveAsAction", "Сохранить как…", {"Ctrl+Shift+S"}, "N2"},
    {"N1", "Файл", "ExportAction", "Экспорт рисунка…", {"Ctrl+E"}, "N2", true},
    {"N1", "Файл", "PrintAction", "Печать…", {"Ctrl+P"}, "N2"},
    {"N1", "Файл", "RestoreSessionAction", "Восстановить графики прошлого сеанса", {}, "N2", true},
    {"EditMenu", "Правка", "UndoAction", "Отменить", {"Ctrl+Z"}, nullptr},
    {"EditMenu", "Правка", "RedoAction", "Повторить", {"Ctrl+Shift+Z", "Ctrl+Y"}, nullptr},
    {"EditMenu", "Правка", "CopyPictureAction", "Копировать рисунок", {"Ctrl+C"}, nullptr, true},
    {"GraphMenu", "График", "StudyAction", "Исследование функции…", {"F6"}, nullptr},
    {"GraphMenu", "График", "ValueTableAction", "Таблица значений…", {}, nullptr},
    {"GraphMenu", "График", "TraceAction", "Трассировка", {"T"}, nullptr},
    {"GraphMenu", "График", "PointsAction", "Особые точки", {}, nullptr, false, true},
    {"GraphMenu", "График", "DerivativeAction", "Производная", {"Ctrl+D"}, nullptr},
    {"GraphMenu", "График", "SecondDerivativeAction", "Вторая производная", {"Ctrl+Shift+D"},
     nullptr},
    {"GraphMenu", "График", "TangentAction", "Касательная в точке…", {}, nullptr},
    {"GraphMenu", "График", "TraceTangentAction", "Касательная", {"K"}, nullptr, false, true},
    {"GraphMenu", "График", "KeepTangentAction", "Оставить касательную", {"Shift+K"}, nullptr},
    {"GraphMenu", "График", "SolutionAction", "Решение…", {}, nullptr},
    {"ViewMenu", "Вид", "GridAction", "Сетка", {}, nullptr, false, true},
    {"ViewMenu", "Вид", "TicksAction", "Деления на осях", {}, nullptr, false, true},
    {"ViewMenu", "Вид", "SoundAction", "Звуковой график", {"Ctrl+Shift+A"}, nullptr},
    {"N3", "О программе", "HandbookAction", "Справка", {"F1"}, nullptr, true},
};

// The menu named here is the ViewMenu of kCommands, so the window makes this submenu after
// BuildMenu.
const WindowScaleMenuLayout kWindowScaleMenu = {
    .menu = "ViewMenu",
    .name = "WindowScaleMenu",
    .caption = "Масштаб окна",
    .items =
        {
            {"WindowScale100Action", "100 %", 100},
            {"WindowScale125Action", "125 %", 125},
            {"WindowScale150Action", "150 %", 150},
            {"WindowScale200Action", "200 %", 200},
        },
    .note = "Масштаб окна изменится при следующем запуске программы.",
};

// The right edges meet that of the client area: 416 + 368 = 784 and 694 + 90 = 784.
// top_below_expression clears the expression's tools, whose table_button ends at 307 + 23 = 330.
const CurveListLayout kCurveList = {
    .list = {416, 280, 368, 202},
    .delete_button = {694, 487, 90, 23},
    .delete_caption = "Удалить",
    .study_button = {598, 487, 90, 23},
    .study_caption = "Исследование…",
    .list_name = "Графики на поле",
    .top_below_expression = 336,
};

// steps_button is measured on the calculation page, beside SpeedButton2, which ends at 120 + 113 =
// 233. The other boxes are measured on the client area, below the page control, which ends at 60 +
// 213 = 273.
const ExpressionToolsLayout kExpressionTools = {
    .steps_button = {240, 104, 113, 22},
    .steps_caption = "Ход вычисления",
    .colour_box = {416, 281, 153, 22},
    .build_button = {576, 279, 208, 25},
    .build_caption = "Построить график",
    .clear_box = {416, 310, 249, 17},
    .clear_caption = "Очистить поле перед рисованием графика",
    .table_button = {672, 307, 112, 23},
    .table_caption = "Таблица значений…",
    .note = {416, 336, 368, 0},
};
