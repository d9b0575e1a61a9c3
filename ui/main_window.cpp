#include "ui/main_window.h"

#include <QAccessible>
#include <QActionGroup>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"
#include "calc/reading_notes.h"
#include "files/graphs_file.h"
#include "picture/plot_picture.h"
#include "plot/curve_fault.h"
#include "plot/curve_formula.h"
#include "plot/curve_knobs.h"
#include "study/study.h"
#include "study/trace_label.h"
#include "ui/about_box.h"
#include "ui/coefficient_strip.h"
#include "ui/control_placement.h"
#include "ui/curve_list_model.h"
#include "ui/decimal_separator.h"
#include "ui/dialogs.h"
#include "ui/file_dialogs.h"
#include "ui/glyphs.h"
#include "ui/graph_sound.h"
#include "ui/main_window_layout.h"
#include "ui/plot_background.h"
#include "ui/plot_commands.h"
#include "ui/plot_printing.h"
#include "ui/reading_note_label.h"
#include "ui/recent_files.h"
#include "ui/session_offer.h"
#include "ui/steps_dialog.h"
#include "ui/study_commands.h"
#include "ui/trace_and_points.h"
#include "ui/value_table_dialog.h"
#include "ui/view_options.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/colour_box.h"
#include "ui/widgets/edge_frame.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/hidden_from_readers.h"
#include "ui/widgets/labeled_edit.h"
#include "ui/widgets/multi_row_tab_bar.h"
#include "ui/widgets/page_control.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/shape.h"
#include "ui/window_end_labels.h"
#include "ui/window_scale.h"
#include "vector_output/page_output.h"

namespace {

constexpr int kBorderWidth = 5;
constexpr QSize kBuildGlyphCell(16, 16);

// A local file that a drop on the window would open, or an empty name.
QString DroppedGraphsFile(const QMimeData* data) {
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(Text(kGraphsExtension))) {
            return url.toLocalFile();
        }
    }
    return {};
}

// The colour a curve was drawn in, as a fixed colour of the list, or else as the desktop element
// that shows it now; the list stays as it is when it has neither.
void SelectCurveColour(ColourBox& colours, Rgb rgb) {
    if (colours.SelectColour(Colour::FromRgb(rgb))) {
        return;
    }
    for (int id = 0; id < kSystemColourCount; ++id) {
        const Colour system = Colour::FromSystem(SystemColour(id));
        if (ResolveColour(system) == rgb && colours.SelectColour(system)) {
            return;
        }
    }
}

// A field keeps all that is typed or pasted into it: the line edit's own limit of 32767
// characters would cut a long expression silently and change what it says.
constexpr int kUnlimitedLength = std::numeric_limits<int>::max();

QLineEdit* MakeEdit(QWidget* parent, const char* name, const Box& box, const char* text) {
    auto* edit = Place(new QLineEdit(Text(text), parent), name, box);
    edit->setMaxLength(kUnlimitedLength);
    return edit;
}

}  // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      separator_(DecimalSeparatorOf(QLocale::system())),
      calculator_(separator_.Value()),
      qt_file_dialogs_(std::make_unique<QtFileDialogs>()) {
    file_dialogs_ = qt_file_dialogs_.get();
    setAcceptDrops(true);
    setObjectName("Form1");
    setWindowTitle(Text(kWindowCaption));
    setWindowIcon(ApplicationIcon());
    build_icon_ = BuildButtonIcon();
    setFont(MakeFont(kWindowFont));

    border_ = new QWidget(this);
    border_->setObjectName("Form1Border");
    border_->setMinimumSize(kFormLayout.client_size.width + 2 * kBorderWidth,
                            kFormLayout.client_size.height + 2 * kBorderWidth);
    border_->installEventFilter(this);
    setCentralWidget(border_);
    client_ = new QWidget(border_);
    client_->setObjectName("Form1Client");
    client_->setGeometry(kBorderWidth, kBorderWidth, kFormLayout.client_size.width,
                         kFormLayout.client_size.height);

    // Creation order is stacking order: later widgets lie over earlier ones.
    BuildPlotArea(client_);
    BuildToolBar(client_);
    BuildRangeFields(client_);
    BuildPageControl(client_);
    BuildPanels(client_);
    BuildCurveList(client_);
    BuildSessionOffer(client_);
    BuildMenu();
    BuildCommands();
    BuildControllers();
    WireCommands();
    BuildWindowScaleMenu();

    adjustSize();
    setFixedSize(size());

    // A click on the plot gives it the focus, so that Ctrl+C there copies the picture.
    Image1->setFocusPolicy(Qt::ClickFocus);

    range_fields_.front()->setFocus();
    range_fields_.front()->selectAll();

    // After the list and the study, which are told first.
    connect(&separator_, &DecimalSeparatorSource::Changed, this, &TForm1::SeparatorChanged);
    RunCaught(dialogs_, [this] { FormCreate(); });
    trace_points_->DescribePlot();
}

TForm1::~TForm1() = default;

TAboutBox& TForm1::AboutBox() {
    if (!about_box_) {
        about_box_ = new TAboutBox(this);
    }
    return *about_box_;
}

void TForm1::ShowCentred() {
    const QRect desktop = screen()->availableGeometry();
    QPoint at = desktop.center() - rect().center();
    // A window bigger than the screen, at a big window scale, keeps its title bar on it.
    at.setX(std::max(at.x(), desktop.left()));
    at.setY(std::max(at.y(), desktop.top()));
    move(at);
    show();
    // Without a window manager (Xvfb) nothing else would make the window active.
    activateWindow();
}

void TForm1::BuildPlotArea(QWidget* client) {
    const Box& area = kFormLayout.plot_area;
    background_ = new PlotAxesView(client);
    // At any other device pixel ratio than 1 the axes are drawn at the device's pixels, as heavy
    // as the curves there, not enlarged from 400 pixels.
    const double ratio = client->devicePixelRatioF();
    if (ratio != 1) {
        const ScreenTrace trace = ScreenTraceAt(ratio);
        background_->SetAxes(PlotAxes(trace.side, trace.line_width));
    } else {
        background_->SetAxes(PlotBackground({area.width, area.height}));
    }
    background_->setAccessibleName(Text(kFormLayout.background_name));
    Place(background_, "Image2", area);
    Place(new Bevel(client), "Bevel16", area);
    for (const LabelSpec& entry : kFormLayout.readout) {
        MakeLabel(client, entry);
    }
    Label32 = Find<QLabel>(client, "Label32");
    Label33 = Find<QLabel>(client, "Label33");
    Image1 = Place(new LayerView(document_.State().layer, client), "Image1", area);
    Image1->SetFineLayerSource(
        [this](double ratio) -> const DrawingLayer& { return document_.FineLayer(ratio); });
    Image1->setAccessibleName(Text(kFormLayout.plot_name));
    Wire(Image1, &LayerView::PointerMoved, [this](int x, int y) { Image1MouseMove(x, y); });
    Image1->installEventFilter(this);
}

void TForm1::BuildToolBar(QWidget* client) {
    ToolBar1 = Place(new EdgeFrame(EdgeFrame::kTop, client), "ToolBar1", kFormLayout.tool_bar);
    for (const StripSpec& strip : kStrips) {
        Place(new EdgeFrame(strip.left_edge ? EdgeFrame::kLeft : EdgeFrame::kNone,
                            ToolBar1->Client()),
              strip.name, strip.box);
    }
    for (const ToolButtonSpec& entry : kToolButtons) {
        auto* strip = Find<EdgeFrame>(ToolBar1, entry.strip);
        auto* button = new FlatButton(strip->Client());
        const QPixmap glyph = LoadGlyph(Text(entry.glyph));
        button->setIcon(glyph);
        button->setIconSize(glyph.size());  // shown at its own size, never scaled
        if (entry.tooltip) {
            button->setToolTip(Text(entry.tooltip));
        }
        button->setAccessibleName(
            Text(entry.tooltip ? entry.tooltip : kPages.at(std::size_t(entry.page)).caption));
        Place(button, entry.name, {entry.left, 0, kToolButtonSize, kToolButtonSize});
        if (entry.page < 0) {
            Wire(button, &FlatButton::clicked, [this] { SpeedButton1Click(); });
        } else {
            Wire(button, &FlatButton::clicked, [this, page = entry.page] { OpenPageClick(page); });
        }
    }
}

void TForm1::BuildRangeFields(QWidget* client) {
    for (const RangeFieldSpec& entry : kRangeFields) {
        auto* field = new LabeledEdit(Text(entry.caption), client);
        field->EditLabel()->setObjectName(Text(entry.name) + "Label");
        field->setText(Text(entry.text));
        field->setReadOnly(true);
        field->setCursor(Qt::ForbiddenCursor);  // after setReadOnly, which sets its own
        // A plain one-pixel border instead of the sunken frame.
        field->setStyleSheet("QLineEdit { border: 1px solid palette(shadow); padding: 0 1px; }");
        range_fields_.push_back(Place(field, entry.name, entry.box));
        field->PlaceLabel();
    }
}

void TForm1::BuildPanels(QWidget* client) {
    for (const PanelSpec& entry : kPanels) {
        Place(new Panel(client), entry.name, entry.box);
    }
    Panel1 = Find<Panel>(client, "Panel1");
    Panel2 = Find<Panel>(client, "Panel2");
    Panel3 = Find<Panel>(client, "Panel3");
    Panel4 = Find<Panel>(client, "Panel4");
}

void TForm1::BuildPageControl(QWidget* client) {
    PageControl1 = Place(new PageControl(client), "PageControl1", kFormLayout.page_control);
    PageControl1->TabBar()->setAccessibleName(Text(kFormLayout.page_tabs_name));
    for (const PageSpec& entry : kPages) {
        auto* page = new QWidget;
        page->setObjectName(Text(entry.name));
        PageControl1->AddPage(page, Text(entry.caption));
    }
    FillFamilyPage(kFamilyPages.front());
    // The other pages are hidden until their tab is chosen: they are built once the event loop
    // runs, after the window is on the screen.
    QMetaObject::invokeMethod(
        this, [this] { BuildHiddenPages(); }, Qt::QueuedConnection);
}

void TForm1::FillFamilyPage(const FamilyPageSpec& entry) {
    families_.push_back(BuildFamilyPage(PageControl1->Page(entry.page), entry));
    Wire(Find<QPushButton>(PageControl1->Page(entry.page), entry.build_button),
         &QPushButton::clicked, [this, page = entry.page] { BuildClick(page); });
    ColourBox* colours = families_.back().colours;
    Wire(colours, &QComboBox::currentIndexChanged,
         [this, colours] { EditedColourPicked(colours); });
    // Enter in a coefficient builds, as the button does (QLineEdit takes the keypad's Enter too).
    for (QLineEdit* coefficient : families_.back().coefficients) {
        Wire(coefficient, &QLineEdit::returnPressed,
             [this, page = entry.page] { BuildClick(page); });
    }
}

void TForm1::BuildHiddenPages() {
    std::for_each(std::next(kFamilyPages.begin()), kFamilyPages.end(),
                  [this](const FamilyPageSpec& entry) { FillFamilyPage(entry); });
    BuildCalculationPage(PageControl1->Page(kCalculationPage.page));
    BuildExpressionTools(client_);
    // Ctrl+C copies the picture unless a field has text selected to copy.
    for (QWidget* field : client_->findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
    for (QWidget* field : client_->findChildren<QPlainTextEdit*>()) {
        field->installEventFilter(this);
    }
    SetTabOrder();
}

TForm1::FamilyControls TForm1::BuildFamilyPage(QWidget* page, const FamilyPageSpec& entry) {
    const FamilyColumnLayout& column = kFamilyColumn;
    Place(new Bevel(page), entry.bevel,
          {column.bevel.x, column.bevel.y, column.bevel.width, entry.bevel_height});
    for (const ShapeSpec& shape : entry.shapes) {
        Place(new Shape(Qt::white, page), shape.name, shape.box);
    }
    const std::vector<QLabel*> formula = MakeLabels(page, entry.formula);
    formula.front()->setAccessibleName(Text(entry.spoken_formula));
    std::for_each(std::next(formula.begin()), formula.end(), HideFromReaders);
    const QString page_caption = Text(kPages.at(std::size_t(entry.page)).caption);
    FamilyControls controls{entry.family, {}, nullptr, nullptr, nullptr};
    std::vector<LabelSpec> captions;
    for (const RowSpec& row : entry.rows) {
        captions.push_back(
            {row.label,
             {column.row_label.x, row.top, column.row_label.width, column.row_label.height},
             row.caption,
             kFormulaFont,
             Ground::kWhite});
    }
    const QFont caption_font = SharedFont(captions);
    for (std::size_t i = 0; i < entry.rows.size(); ++i) {
        const RowSpec& row = entry.rows[i];
        MakeLabel(page, captions[i], caption_font);
        QLineEdit* field = MakeEdit(
            page, row.edit,
            {column.row_edit.x, row.top, column.row_edit.width, column.row_edit.height}, row.text);
        field->setAccessibleName(
            Text(kCoefficientName).arg(page_caption, Text(row.caption).chopped(1)));
        controls.coefficients.push_back(field);
    }
    QLabel* prompt =
        MakeLabel(page, {entry.prompt, column.prompt.box, column.prompt.text, column.prompt.font});
    QPalette blue = prompt->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    prompt->setPalette(blue);
    controls.colours = Place(new ColourBox(page), entry.colour_box, column.colour_box);
    prompt->setBuddy(controls.colours);
    auto* build = new QPushButton(build_icon_, Text(column.build_caption), page);
    build->setIconSize(kBuildGlyphCell);
    Place(build, entry.build_button, column.build_button);
    controls.build = build;
    controls.clear_before =
        Place(new QCheckBox(Text(column.clear_caption), page), entry.clear_box, column.clear_box);
    return controls;
}

void TForm1::BuildCalculationPage(QWidget* page) {
    const CalculationPageLayout& layout = kCalculationPage;
    std::vector<QLabel*> captions;
    for (const LabelSpec& label : layout.labels) {
        captions.push_back(MakeLabel(page, label));
    }
    for (std::size_t i = 0; i < layout.edits.size(); ++i) {
        const EditSpec& edit = layout.edits[i];
        captions.at(i)->setBuddy(MakeEdit(page, edit.name, edit.box, edit.text));
    }
    Edit11 = Find<QLineEdit>(page, "Edit11");
    Edit12 = Find<QLineEdit>(page, "Edit12");
    Edit13 = Find<QLineEdit>(page, "Edit13");

    auto* button = new QPushButton(Text(layout.button_caption), page);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    Place(button, layout.button, layout.button_box);
    Wire(button, &QPushButton::clicked, [this] { SpeedButton2Click(); });

    auto* memo = new QPlainTextEdit(Text(layout.memo_text), page);
    memo->setAccessibleName(Text(layout.memo_name));
    memo->setFrameShape(QFrame::NoFrame);
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(1);
    QPalette window_ground = memo->palette();
    window_ground.setColor(QPalette::Base, window_ground.color(QPalette::Window));
    memo->setPalette(window_ground);
    Place(memo, layout.memo, layout.memo_box);
}

void TForm1::BuildMenu() {
    for (const MenuSpec& entry : kMenus) {
        QMenu* menu = menuBar()->addMenu(Text(entry.menu_caption));
        menu->setObjectName(Text(entry.menu));
        QAction* item = menu->addAction(Text(entry.item_caption));
        item->setObjectName(Text(entry.item));
    }
    Wire(findChild<QAction*>("N2"), &QAction::triggered, [this] { N2Click(); });
    Wire(findChild<QAction*>("N16"), &QAction::triggered, [this] { N16Click(); });
    // F10 opens the menu bar, as in other desktop programs.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().front()); });
}

void TForm1::BuildWindowScaleMenu() {
    const WindowScaleMenuLayout& layout = kWindowScaleMenu;
    window_scale_ = ReadWindowScale();
    auto* view = menuBar()->findChild<QMenu*>(Text(layout.menu));
    view->addSeparator();
    QMenu* scales = view->addMenu(Text(layout.caption));
    scales->setObjectName(Text(layout.name));
    auto* choice = new QActionGroup(scales);  // one at a time
    for (const ScaleItemSpec& item : layout.items) {
        QAction* action = choice->addAction(Text(item.caption));
        action->setObjectName(Text(item.name));
        action->setCheckable(true);
        action->setChecked(item.percent == window_scale_);
        scales->addAction(action);
        Wire(action, &QAction::triggered,
             [this, percent = item.percent] { WindowScaleClick(percent); });
    }
}

void TForm1::WindowScaleClick(int percent) {
    const int before = ReadWindowScale();
    WriteWindowScale(percent);
    // Said once for each change; going back to the window's own scale changes nothing.
    if (percent != before && percent != window_scale_) {
        dialogs_.ShowMessage(kWindowScaleMenu.note);
    }
}

void TForm1::BuildCommands() {
    QList<QAction*> menus = menuBar()->actions();
    for (const CommandSpec& entry : kCommands) {
        auto* menu = menuBar()->findChild<QMenu*>(Text(entry.menu));
        if (!menu) {
            menu = new QMenu(Text(entry.menu_caption), menuBar());
            menu->setObjectName(Text(entry.menu));
            menuBar()->insertMenu(menus.constLast(), menu);
        }
        auto* action = new QAction(Text(entry.caption), menu);
        action->setObjectName(Text(entry.name));
        QList<QKeySequence> keys;
        for (const char* shortcut : entry.shortcuts) {
            keys.append(QKeySequence(Text(shortcut)));
        }
        action->setShortcuts(keys);
        if (entry.checkable) {
            action->setCheckable(true);
            action->setChecked(ReadViewOption(action->objectName()));
        }
        QAction* before = entry.before ? findChild<QAction*>(Text(entry.before)) : nullptr;
        if (entry.separator_before) {
            menu->insertSeparator(before);
        }
        menu->insertAction(before, action);
    }
    Action("N2")->setShortcut(QKeySequence(Text(kQuitShortcut)));
    background_->SetGrid(Action("GridAction")->isChecked());
    background_->SetTicks(Action("TicksAction")->isChecked());
}

void TForm1::BuildControllers() {
    study_commands_ = new StudyCommands(document_.Curves(), separator_, dialogs_, curve_view_,
                                        Action("StudyAction"), study_button_, this);
    sound_ = new GraphSound(document_.Curves(), curve_view_, Action("SoundAction"), dialogs_, this);
    // A curve is heard whenever it can be studied: while one is selected.
    Action("SoundAction")->setEnabled(Action("StudyAction")->isEnabled());
    connect(Action("StudyAction"), &QAction::enabledChanged, Action("SoundAction"),
            &QAction::setEnabled);
    trace_points_ = new TraceAndPoints(document_, separator_, dialogs_,
                                       {Image1, background_, Action("PointsAction"), curve_view_,
                                        curve_model_, study_commands_, sound_},
                                       this);
    auto* file_menu = findChild<QMenu*>("N1");
    plot_commands_ =
        new PlotCommands(document_, separator_, dialogs_, *file_dialogs_,
                         {this, file_menu, curve_view_, curve_model_, Image1, trace_points_}, this);
    auto* recent_files = new RecentFilesMenu(file_menu, dialogs_);
    file_menu->insertMenu(Action("SaveAction"), recent_files);
    Wire(recent_files, &RecentFilesMenu::Chosen,
         [this](const QString& path) { plot_commands_->Open(path); });
    connect(&document_, &PlotDocument::CurvesChanged, this, &TForm1::CurvesChanged);
    connect(&document_, &PlotDocument::CurveChanged, this, &TForm1::CurveChanged);
}

void TForm1::WireCommands() {
    // What each command of the menus runs, by its action's name; a switch is told whether it is
    // on. A new command is its row in kCommands, its row here and its code in the controller of
    // its job.
    const std::pair<const char*, std::function<void(bool)>> commands[] = {
        {"NewAction", [this](bool) { plot_commands_->New(); }},
        {"OpenAction", [this](bool) { plot_commands_->OpenChosen(); }},
        {"SaveAction", [this](bool) { plot_commands_->Save(); }},
        {"SaveAsAction", [this](bool) { plot_commands_->SaveAs(); }},
        {"RestoreSessionAction", [this](bool) { plot_commands_->RestoreLastSession(); }},
        {"ExportAction", [this](bool) { plot_commands_->Export(); }},
        {"PrintAction", [this](bool) { plot_commands_->Print(); }},
        {"CopyPictureAction", [this](bool) { plot_commands_->CopyPicture(); }},
        {"UndoAction", [this](bool) { plot_commands_->Undo(); }},
        {"RedoAction", [this](bool) { plot_commands_->Redo(); }},
        {"TraceAction", [this](bool) { trace_points_->Trace(); }},
        {"PointsAction", [this](bool on) { trace_points_->PointsSwitched(on); }},
        {"GridAction",
         [this](bool on) {
             background_->SetGrid(on);
             WriteViewOption(QStringLiteral("GridAction"), on);
         }},
        {"TicksAction",
         [this](bool on) {
             background_->SetTicks(on);
             WriteViewOption(QStringLiteral("TicksAction"), on);
         }},
    };
    for (const auto& [name, run] : commands) {
        QAction* action = Action(name);
        if (action->isCheckable()) {
            Wire(action, &QAction::toggled, run);
        } else {
            Wire(action, &QAction::triggered, [run] { run(false); });
        }
    }
    CurvesChanged();
}

void TForm1::BuildCurveList(QWidget* client) {
    curve_model_ =
        new CurveListModel(document_.Curves(), document_.State().frame, separator_, this);
    curve_view_ = Place(new QListView(client), "CurveList", kCurveList.list);
    curve_view_->setModel(curve_model_);
    curve_view_->setUniformItemSizes(true);
    curve_view_->setSelectionMode(QAbstractItemView::SingleSelection);
    curve_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    curve_view_->setAccessibleName(Text(kCurveList.list_name));
    delete_button_ = Place(new QPushButton(Text(kCurveList.delete_caption), client),
                           "DeleteCurveButton", kCurveList.delete_button);
    delete_button_->setAutoDefault(false);
    Wire(delete_button_, &QPushButton::clicked, [this] { DeleteCurveClick(); });
    study_button_ = Place(new QPushButton(Text(kCurveList.study_caption), client), "StudyButton",
                          kCurveList.study_button);
    study_button_->setAutoDefault(false);
    auto* delete_key = new QShortcut(QKeySequence::Delete, curve_view_);
    delete_key->setContext(Qt::WidgetShortcut);
    Wire(delete_key, &QShortcut::activated, [this] { DeleteCurveClick(); });
    Wire(curve_view_, &QListView::doubleClicked,
         [this](const QModelIndex& index) { CurveDoubleClick(index.row()); });
    Wire(curve_model_, &CurveListModel::VisibilityRequested,
         [this](int row, bool visible) { CurveVisibilityClick(row, visible); });
    strip_ = new CoefficientStrip(dialogs_, client);
    strip_->resize(kCurveList.list.width, 0);
    strip_->hide();
    Wire(strip_, &CoefficientStrip::Turned, [this](const Knob& knob, double value, bool goes_on) {
        KnobTurned(knob, value, goes_on);
    });
    Wire(curve_view_->selectionModel(), &QItemSelectionModel::currentChanged,
         [this](const QModelIndex& current, const QModelIndex& previous) {
             CurveSelected(current.row(), previous.row());
         });
}

void TForm1::CurveSelected(int row, int before) {
    // Another curve selected ends the editing of this one, and a play.
    if (row >= 0 && row != editing_.row) {
        EndEditing();
    }
    if (row != before) {
        strip_->Stop();
    }
    ShowStrip();
    // It takes the trace to it.
    trace_points_->CurveSelected(row);
}

// Offered at the bottom of the list's room, which stays empty until the first curve; the first
// curve, whatever brings it, ends the offer, and so does "Не нужно", for this session for good.
void TForm1::BuildSessionOffer(QWidget* client) {
    const std::optional<SessionKeeper::Left> left = PlotDocument::LeftOpenSession();
    if (!left || !document_.Curves().empty()) {
        return;
    }
    auto* offer = new SessionOffer(left->state.curves, client);
    const Box& room = kCurveList.list;
    const int height = offer->heightForWidth(room.width);
    offer->setGeometry(room.x, room.y + room.height - height, room.width, height);
    const QString session = left->path;
    const auto end = [offer] {
        offer->hide();
        offer->deleteLater();
    };
    Wire(offer, &SessionOffer::RestoreClicked,
         [this, session] { plot_commands_->RestoreSession(session); });
    Wire(offer, &SessionOffer::DismissClicked, [session, end] {
        PlotDocument::DismissSession(session);
        end();
    });
    connect(&document_, &PlotDocument::CurvesChanged, offer, end);
}

void TForm1::BuildExpressionTools(QWidget* client) {
    const ExpressionToolsLayout& layout = kExpressionTools;
    QWidget* page = PageControl1->Page(kCalculationPage.page);
    auto* steps = Place(new QPushButton(Text(layout.steps_caption), page), "StepsButton",
                        layout.steps_button);
    steps->setAutoDefault(false);
    // Like the button beside it it stays out of the page's tab order; F5 reaches it.
    steps->setFocusPolicy(Qt::NoFocus);
    Wire(steps, &QPushButton::clicked, [this] { StepsClick(); });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), page);
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    Wire(f5, &QShortcut::activated, [this] { StepsClick(); });
    // Enter in the expression or the argument works the value out, as the button does.
    Wire(Edit11, &QLineEdit::returnPressed, [this] { SpeedButton2Click(); });
    Wire(Edit12, &QLineEdit::returnPressed, [this] { SpeedButton2Click(); });

    expression_colours_ = Place(new ColourBox(client), "ExpressionColorBox", layout.colour_box);
    auto* build = Place(new QPushButton(build_icon_, Text(layout.build_caption), client),
                        "ExpressionBuildButton", layout.build_button);
    build->setIconSize(kBuildGlyphCell);
    build->setAutoDefault(false);
    expression_build_ = build;
    Wire(build, &QPushButton::clicked, [this] { ExpressionBuildClick(); });
    Wire(expression_colours_, &QComboBox::currentIndexChanged,
         [this] { EditedColourPicked(expression_colours_); });
    expression_clear_ = Place(new QCheckBox(Text(layout.clear_caption), client),
                              "ExpressionClearBox", layout.clear_box);
    auto* table = Place(new QPushButton(Text(layout.table_caption), client), "ValueTableButton",
                        layout.table_button);
    table->setAutoDefault(false);
    Wire(table, &QPushButton::clicked, [this] { ValueTableClick(); });
    expression_tools_ = {expression_colours_, build, expression_clear_, table};
    reading_note_ = MakeReadingNoteLabel(client);
    connect(Edit11, &QLineEdit::textChanged, this, [this] { ShowReadingNote(); });
    ShowReadingNote();
    connect(PageControl1->TabBar(), &MultiRowTabBar::CurrentChanged, this, [this] {
        PlaceBelowPages();
        // Another page ends the editing.
        if (editing_.build && !editing_.build->isVisible()) {
            EndEditing();
        }
    });
    PlaceBelowPages();
}

void TForm1::PlaceBelowPages() {
    const bool expression_page = PageControl1->CurrentIndex() == kCalculationPage.page;
    for (QWidget* tool : expression_tools_) {
        tool->setVisible(expression_page);
    }
    const Box& list = kCurveList.list;
    int top = expression_page ? kCurveList.top_below_expression : list.y;
    // The note is made with the hidden pages, which a curve may come before.
    const bool noted = expression_page && reading_note_ && !reading_note_->text().isEmpty();
    if (noted) {
        const Box& note = kExpressionTools.note;
        const int height = reading_note_->heightForWidth(note.width);
        reading_note_->setGeometry(note.x, note.y, note.width, height);
        top = note.y + height + 4;
    }
    if (reading_note_) {
        reading_note_->setVisible(noted);
    }
    const int bottom = list.y + list.height;
    // The strip's room holds the most coefficients of any curve in the list, so that another row
    // selected moves no row from under the pointer; the list keeps room for a few rows.
    constexpr int kRowsKept = 4;
    const int kept = kRowsKept * curve_view_->sizeHintForRow(0) + 2 * curve_view_->frameWidth() + 2;
    const int strip =
        strip_->Reserve(curve_view_->isVisibleTo(client_) ? strip_knobs_ : 0, bottom - top, kept);
    strip_->setGeometry(list.x, bottom - strip, list.width, strip);
    curve_view_->setGeometry(list.x, top, list.width, bottom - strip - (strip ? 2 : 0) - top);
    curve_view_->scrollTo(curve_view_->currentIndex());  // the selected row stays in sight
}

void TForm1::ReserveStrip() {
    strip_knobs_ = MostKnobs(document_.Curves());
    PlaceBelowPages();
}

void TForm1::ShowStrip() {
    const int row = curve_view_->currentIndex().row();
    const std::vector<Curve>& curves = document_.Curves();
    const Curve* curve = row >= 0 && row < int(curves.size()) ? &curves[std::size_t(row)] : nullptr;
    strip_->ShowCurve(curve, separator_.Value());
    strip_->setVisible(curve_view_->isVisibleTo(client_) && strip_->Rows() > 0);
}

void TForm1::KnobTurned(const Knob& knob, double value, bool goes_on) {
    const int row = curve_view_->currentIndex().row();
    if (row < 0 || row >= int(document_.Curves().size())) {
        return;
    }
    Curve curve = document_.Curves()[std::size_t(row)];
    SetKnob(curve, knob, value);
    const QScopedValueRollback turning(turning_, true);
    document_.ChangeCurve(row, curve, goes_on);
}

void TForm1::CurveChanged(int row) {
    if (!turning_) {
        strip_->Stop();  // a change from the page or its colour list ends a play
        ReserveStrip();  // which may give the curve other coefficients
    }
    trace_points_->FindPoints(true);
    curve_model_->RowChanged(row);
    plot_commands_->ShowUndoState();
    study_commands_->StudyAgain();
    ShowStrip();
    if (row == editing_.row) {
        ShowOnPage(document_.Curves()[std::size_t(row)]);
    }
    trace_points_->DescribePlot();
}

void TForm1::ShowReadingNote() {
    const QString note =
        QString::fromStdString(ReadingNote(Edit11->text().toStdString(), separator_.Value()));
    if (note != reading_note_->text()) {
        reading_note_->setText(note);
        PlaceBelowPages();
    }
}

void TForm1::SetTabOrder() {
    std::vector<QWidget*> chain(range_fields_.begin(), range_fields_.end());
    chain.push_back(PageControl1->TabBar());
    for (const FamilyPageSpec& entry : kFamilyPages) {
        for (const char* name : entry.tab_order) {
            chain.push_back(Find<QWidget>(PageControl1->Page(entry.page), name));
        }
    }
    QWidget* calculation = PageControl1->Page(kCalculationPage.page);
    for (const EditSpec& edit : kCalculationPage.edits) {
        chain.push_back(Find<QWidget>(calculation, edit.name));
    }
    chain.push_back(Find<QWidget>(calculation, kCalculationPage.memo));
    // The controls below the pages come last, each only while it is shown.
    chain.insert(chain.end(), expression_tools_.begin(), expression_tools_.end());
    chain.push_back(curve_view_);
    chain.push_back(study_button_);
    chain.push_back(delete_button_);
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        SetDecimalSeparator(DecimalSeparatorOf(QLocale::system()));
    }
}

void TForm1::SetDecimalSeparator(char separator) {
    separator_.Set(separator);
}

void TForm1::SeparatorChanged(char separator) {
    calculator_.DecimalSeparator = separator;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QPoint at = press->position().toPoint();
            RunCaught(dialogs_, [&] { Image1MouseDown(at.x(), at.y()); });
        }
    }
    if (watched == Image1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        bool used = false;
        RunCaught(dialogs_, [&] { used = Image1KeyDown(key->key(), key->modifiers()); });
        if (used) {
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const auto* line = qobject_cast<QLineEdit*>(watched);
        const auto* memo = qobject_cast<QPlainTextEdit*>(watched);
        // Kept from a field with nothing to copy, the key reaches the window's own command.
        if ((line && !line->hasSelectedText()) || (memo && !memo->textCursor().hasSelection())) {
            return true;
        }
    }
    // Should the window ever grow (a window manager may maximise it regardless), the controls
    // keep their places and only the tool bar follows the width.
    if (watched == border_ && event->type() == QEvent::Resize) {
        client_->resize(
            std::max(kFormLayout.client_size.width, border_->width() - 2 * kBorderWidth),
            kFormLayout.client_size.height);
        ToolBar1->resize(client_->width(), kFormLayout.tool_bar.height);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormCreate() {
    // The range texts go to the axis end labels unchanged, then become the plot frame.
    for (const PanelSpec& entry : kPanels) {
        Find<Panel>(client_, entry.name)
            ->setText(range_fields_[std::size_t(entry.range_field)]->text());
    }
    document_.SetUpFrame(
        {range_fields_[0]->text().toStdString(), range_fields_[1]->text().toStdString(),
         range_fields_[2]->text().toStdString(), range_fields_[3]->text().toStdString()},
        separator_.Value());
}

void TForm1::Image1MouseMove(int x, int y) {
    const PlotPoint point = PointerPosition(document_.State().frame, x, y);
    Label32->setText(QString::fromStdString(NumberToText(point.x, separator_.Value())));
    Label32->adjustSize();
    Label33->setText(QString::fromStdString(NumberToText(point.y, separator_.Value())));
    Label33->adjustSize();
}

void TForm1::SpeedButton1Click() {
    document_.Clear();
}

void TForm1::OpenPageClick(int page) {
    PageControl1->SetCurrentIndex(page);
}

void TForm1::BuildClick(int page) {
    const FamilyControls& controls = families_.at(std::size_t(page));
    std::vector<std::string> texts;
    for (const QLineEdit* edit : controls.coefficients) {
        texts.push_back(edit->text().toStdString());
    }
    const Rgb colour = EditedOr(controls.build, ResolveColour(controls.colours->SelectedColour()));
    const BuildRefusal refusal =
        editing_.build == controls.build
            ? document_.ReplaceWithFamily(editing_.row, controls.family, texts, separator_.Value(),
                                          colour)
            : document_.BuildFamily(controls.family, texts, separator_.Value(),
                                    controls.clear_before->isChecked(), colour);
    if (refusal) {
        dialogs_.ShowMessage(*refusal);
    }
}

void TForm1::SpeedButton2Click() {
    Edit13->setText(QString::fromStdString(CalculateValueText(
        calculator_, Edit11->text().toStdString(), Edit12->text().toStdString())));
}

void TForm1::N2Click() {
    close();
}

void TForm1::N16Click() {
    AboutBox().ShowModal();
}

QAction* TForm1::Action(const char* name) const {
    return findChild<QAction*>(Text(name));
}

void TForm1::SetFileDialogs(FileDialogs* dialogs) {
    file_dialogs_ = dialogs ? dialogs : qt_file_dialogs_.get();
    plot_commands_->SetFileDialogs(*file_dialogs_);
}

void TForm1::SetPageOutput(const PageOutput* output) {
    plot_commands_->SetPageOutput(output);
}

void TForm1::SetSoundOutput(SoundOutput* output) {
    sound_->SetOutput(output);
}

void TForm1::CurvesChanged() {
    trace_points_->FindPoints();
    const int before = shown_rows_;
    const int selected = curve_view_->currentIndex().row();
    curve_model_->Reload();
    const int rows = curve_model_->rowCount();
    shown_rows_ = rows;
    // A new curve is selected, ready to be deleted at once; otherwise the row stays where it was.
    const int current = rows > before ? rows - 1 : std::min(selected, rows - 1);
    if (current >= 0) {
        curve_view_->setCurrentIndex(curve_model_->index(current));
    }
    // Nothing of the list shows until there is a curve, so the window is as it always was.
    curve_view_->setVisible(rows > 0);
    delete_button_->setVisible(rows > 0);
    study_button_->setVisible(rows > 0);
    strip_->Stop();  // any other change ends a play, and the editing of a curve
    EndEditing();
    ReserveStrip();
    ShowStrip();
    plot_commands_->ShowUndoState();
    trace_points_->DescribePlot();
}

void TForm1::UndoClick() {
    plot_commands_->Undo();
}

void TForm1::DeleteCurveClick() {
    document_.Delete(curve_view_->currentIndex().row());
}

void TForm1::CurveVisibilityClick(int row, bool visible) {
    document_.SetVisible(row, visible);
}

void TForm1::CurveDoubleClick(int row) {
    const std::vector<Curve>& curves = document_.Curves();
    if (row < 0 || row >= int(curves.size())) {
        return;
    }
    EndEditing();
    const Curve& curve = curves[std::size_t(row)];
    ShowOnPage(curve);
    if (curve.family == Family::Expression) {
        PageControl1->SetCurrentIndex(kCalculationPage.page);
        Edit11->setFocus();
        StartEditing(row, expression_build_);
        return;
    }
    for (std::size_t page = 0; page < families_.size(); ++page) {
        if (families_[page].family == curve.family) {
            PageControl1->SetCurrentIndex(int(page));
            families_[page].coefficients.front()->setFocus();
            StartEditing(row, families_[page].build);
            return;
        }
    }
}

void TForm1::ShowOnPage(const Curve& curve) {
    const char separator = separator_.Value();
    if (curve.family == Family::Expression) {
        Edit11->setText(QString::fromStdString(TypedExpression(curve, separator)));
        SelectCurveColour(*expression_colours_, curve.colour);
        return;
    }
    for (const FamilyControls& controls : families_) {
        if (controls.family == curve.family) {
            for (std::size_t i = 0; i < controls.coefficients.size(); ++i) {
                controls.coefficients[i]->setText(
                    QString::fromStdString(NumberToText(curve.coefficients[i], separator)));
            }
            SelectCurveColour(*controls.colours, curve.colour);
        }
    }
}

void TForm1::StartEditing(int row, QPushButton* build) {
    editing_ = {row, document_.Curves()[std::size_t(row)].family, build, build->text()};
    build->setText(Text(kEditCaption));
}

Rgb TForm1::EditedOr(const QPushButton* build, Rgb picked) const {
    if (editing_.build != build || editing_.row >= int(document_.Curves().size())) {
        return picked;
    }
    return document_.Curves()[std::size_t(editing_.row)].colour;
}

void TForm1::EndEditing() {
    if (editing_.build) {
        editing_.build->setText(editing_.caption);
    }
    editing_ = {};
}

void TForm1::EditedColourPicked(const ColourBox* colours) {
    if (!editing_.build || editing_.row >= int(document_.Curves().size())) {
        return;
    }
    const bool on_page =
        editing_.family == Family::Expression
            ? colours == expression_colours_
            : std::any_of(families_.begin(), families_.end(), [&](const FamilyControls& controls) {
                  return controls.colours == colours && controls.build == editing_.build;
              });
    if (!on_page) {
        return;
    }
    Curve curve = document_.Curves()[std::size_t(editing_.row)];
    curve.colour = ResolveColour(colours->SelectedColour());
    document_.ChangeCurve(editing_.row, curve, false);
}

bool TForm1::OpenGraphsFile(const QString& path) {
    return plot_commands_->Open(path);
}

// "Выход" and the close box end the program at once; the curves are kept for the next session.
// An empty plot keeps what an earlier session left; a failure must not keep the program open.
void TForm1::closeEvent(QCloseEvent* event) {
    document_.KeepSession();
    QMainWindow::closeEvent(event);
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedGraphsFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = DroppedGraphsFile(event->mimeData());
    if (!path.isEmpty()) {
        event->acceptProposedAction();
        RunCaught(dialogs_, [&] { OpenGraphsFile(path); });
    }
}

void TForm1::Image1MouseDown(int x, int y) {
    trace_points_->MouseDown(x, y);
}

bool TForm1::Image1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    return trace_points_->KeyDown(key, modifiers);
}

void TForm1::CopyPictureClick() {
    plot_commands_->CopyPicture();
}

void TForm1::ExpressionBuildClick() {
    const Rgb colour =
        EditedOr(expression_build_, ResolveColour(expression_colours_->SelectedColour()));
    if (editing_.build == expression_build_) {
        document_.ReplaceWithExpression(editing_.row, Edit11->text().toStdString(),
                                        separator_.Value(), colour);
        return;
    }
    document_.BuildExpression(Edit11->text().toStdString(), separator_.Value(),
                              expression_clear_->isChecked(), colour);
}

void TForm1::StepsClick() {
    StepsDialog dialog(Edit11->text(), Edit12->text(), calculator_, this);
    dialog.exec();
    // The value goes where "Рассчет значения" puts it.
    if (const std::optional<std::string> value = dialog.ValueText()) {
        Edit13->setText(QString::fromStdString(*value));
    }
}

void TForm1::ValueTableClick() {
    ValueTableDialog dialog(Edit11->text(), separator_.Value(), *file_dialogs_, this);
    dialog.exec();
}
