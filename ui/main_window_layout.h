// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's layout tables.

#include <vector>

#include "plot/families.h"
#include "ui/fonts.h"

// The main window as data: places and sizes in 96-dpi pixels within the parent's client area,
// start texts, fonts and tab orders. A width or height of 0 means sized to the text.

struct Box {
    int x;
    int y;
    int width = 0;
    int height = 0;
};

enum class Ground { kTransparent, kWhite };

struct LabelSpec {
    const char* name;
    Box box;
    const char* text;
    FontSpec font = kWindowFont;
    Ground ground = Ground::kTransparent;
};

// Controls placed on the window itself, in stacking order from the bottom.
struct FormLayout {
    Box client_size;
    Box plot_area;                   // Image2, Bevel16 and Image1
    const char* background_name;     // what screen readers call Image2
    const char* plot_name;           // and Image1
    std::vector<LabelSpec> readout;  // Label30 to Label33, beneath the drawing layer
    Box tool_bar;
    Box page_control;
    const char* page_tabs_name;  // what screen readers call the list of the page tabs
};
extern const FormLayout kFormLayout;

struct RangeFieldSpec {
    const char* name;
    const char* caption;
    Box box;
    const char* text;
};
// In tab order.
extern const std::vector<RangeFieldSpec> kRangeFields;

// The axis end labels; each shows one range field's text.
struct PanelSpec {
    const char* name;
    Box box;
    int range_field;  // the index in kRangeFields of the field whose text it shows
};
extern const std::vector<PanelSpec> kPanels;

struct StripSpec {
    const char* name;
    Box box;  // within the tool bar's client area
    bool left_edge;
};
extern const std::vector<StripSpec> kStrips;

// Flat 48 x 48 tool buttons, each showing its glyph centred. page < 0: the clear button.
// Screen readers name a button by its tooltip, or else by the caption of the page it opens.
struct ToolButtonSpec {
    const char* name;
    const char* strip;
    int left;
    int page;
    const char* glyph;  // a resource path
    const char* tooltip = nullptr;
};
extern const std::vector<ToolButtonSpec> kToolButtons;
inline constexpr int kToolButtonSize = 48;

struct PageSpec {
    const char* name;
    const char* caption;
};
// In page order.
extern const std::vector<PageSpec> kPages;

// A coefficient row: a fixed-size label and the field to its right, sharing a top. Screen readers
// call the field by its page and its coefficient, the caption without its "=".
struct RowSpec {
    const char* label;
    const char* caption;
    const char* edit;
    int top;
    const char* text;
};

struct ShapeSpec {
    const char* name;
    Box box;
};

// A family page: frame, formula, coefficient rows, and the shared right-hand column.
struct FamilyPageSpec {
    int page;
    Family family;
    const char* bevel;
    int bevel_height;
    std::vector<ShapeSpec> shapes;   // white grounds beneath the formula
    std::vector<LabelSpec> formula;  // the first is read for all of them
    const char* spoken_formula;      // what screen readers say for the formula
    std::vector<RowSpec> rows;       // in the order the build reads them
    const char* prompt;
    const char* colour_box;
    const char* build_button;
    const char* clear_box;
    std::vector<const char*> tab_order;
};
extern const std::vector<FamilyPageSpec> kFamilyPages;

// The parts every family page shares.
struct FamilyColumnLayout {
    Box bevel;  // its height differs per page
    LabelSpec prompt;
    Box colour_box;
    Box build_button;
    const char* build_caption;
    Box clear_box;
    const char* clear_caption;
    Box row_label;  // x, width and height; the top is the row's
    Box row_edit;
};
extern const FamilyColumnLayout kFamilyColumn;

// The function value page.
struct EditSpec {
    const char* name;
    Box box;
    const char* text;
};
struct CalculationPageLayout {
    int page;
    std::vector<LabelSpec> labels;  // each the caption of the field of its index
    std::vector<EditSpec> edits;    // in tab order
    const char* button;
    Box button_box;
    const char* button_caption;
    const char* memo;
    Box memo_box;
    const char* memo_text;
    const char* memo_name;  // what screen readers call it
};
extern const CalculationPageLayout kCalculationPage;

struct MenuSpec {
    const char* menu;
    const char* menu_caption;
    const char* item;
    const char* item_caption;
};
extern const std::vector<MenuSpec> kMenus;

// Commands beyond the menus above, each an action named and captioned here. A menu that kMenus
// does not have goes before the last menu, "О программе"; an item goes before the item named in
// `before`, or at the end of its menu when that is nullptr.
struct CommandSpec {
    const char* menu;
    const char* menu_caption;
    const char* name;
    const char* caption;
    std::vector<const char*> shortcuts;  // in QKeySequence's portable text
    const char* before = nullptr;
    bool separator_before = false;
    // A switch, checked or not; its state outlives the program under the key `name`.
    bool checkable = false;
};
extern const std::vector<CommandSpec> kCommands;
// "Вид" → "Масштаб окна", after the menu's other items: the window's scales, one of them chosen,
// which takes effect at the next start.
struct ScaleItemSpec {
    const char* name;
    const char* caption;
    int percent;
};
struct WindowScaleMenuLayout {
    const char* menu;  // in kCommands
    const char* name;
    const char* caption;
    std::vector<ScaleItemSpec> items;
    const char* note;  // shown when a scale other than the window's own is chosen
};
extern const WindowScaleMenuLayout kWindowScaleMenu;
// A build button's caption while its page changes the curve it was opened on.
inline constexpr const char* kEditCaption = "Изменить";
// "Выход" answers it too.
inline constexpr const char* kQuitShortcut = "Ctrl+Q";

// The list of the plot's curves, in the room below the pages; shown while it has curves.
struct CurveListLayout {
    Box list;
    Box delete_button;
    const char* delete_caption;
    Box study_button;  // left of "Удалить"
    const char* study_caption;
    const char* list_name;     // what screen readers call it
    int top_below_expression;  // the list's top while the expression's controls are shown
};
extern const CurveListLayout kCurveList;

// What the function value page adds: the steps button in the room right of SpeedButton2, and,
// below the pages while that page is open, the graph and the table of the typed expression.
struct ExpressionToolsLayout {
    Box steps_button;  // on the page
    const char* steps_caption;
    Box colour_box;  // below the pages
    Box build_button;
    const char* build_caption;
    Box clear_box;
    const char* clear_caption;
    Box table_button;
    const char* table_caption;
    // Where the calculator reads the expression otherwise than school: shown below the tools only
    // then, as tall as its text.
    Box note;
};
extern const ExpressionToolsLayout kExpressionTools;

inline constexpr const char* kWindowCaption = "Кривелла";
// What screen readers call a coefficient field: its page's caption and the coefficient.
inline constexpr const char* kCoefficientName = "%1, коэффициент %2";
