// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "calc/number_text.h"
#include "ui/about_box.h"
#include "ui/control_placement.h"
#include "ui/copy_key_guard.h"
#include "ui/curve_commands.h"
#include "ui/curve_list.h"
#include "ui/curve_list_model.h"
#include "ui/decimal_separator.h"
#include "ui/dialogs.h"
#include "ui/expression_page.h"
#include "ui/family_pages.h"
#include "ui/file_dialogs.h"
#include "ui/glyphs.h"
#include "ui/graph_sound.h"
#include "ui/graphs_file_drop.h"
#include "ui/handbook_pages.h"
#include "ui/handbook_window.h"
#include "ui/main_window_layout.h"
#include "ui/plot_axes_view.h"
#include "ui/plot_commands.h"
#include "ui/recent_files.h"
#include "ui/relation_view.h"
#include "ui/school_line.h"
#include "ui/strip_controller.h"
#include "ui/study_commands.h"
#include "ui/trace_and_points.h"
#include "ui/value_table_commands.h"
#include "ui/view_options.h"
#include "ui/widgets/edge_frame.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/labeled_edit.h"
#include "ui/widgets/multi_row_tab_bar.h"
#include "ui/widgets/page_control.h"
#include "ui/widgets/panel.h"
#include "ui/window_frame.h"
#include "ui/window_menus.h"
#include "ui/window_scale_menu.h"

namespace {

// Builds the main window from the layout tables and joins its controls to controllers that share
// one document and one decimal separator. Construction has a fixed order, controls first, then
// menus, controllers and commands, since later steps look up or take pointers to what earlier ones
// made. User actions go into a controller or the document; the document's CurvesChanged and
// CurveChanged signals come back and refresh the points, list, strip, undo state and description.
// Pages hidden at the start are filled by a queued call, which also sets the tab order.
constexpr int kBorderWidth = 5;

}  // namespace

// The callback given to wire_ reads Image1 when it is called, not here: the pointer stays null
// until BuildPlotArea sets it.
TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs),
      separator_(DecimalSeparatorOf(QLocale::system())),
      wire_(dialogs, [this] { Image1->Refresh(); }),
      editing_(document_),
      qt_file_dialogs_(std::make_unique<QtFileDialogs>()) {
    file_dialogs_ = qt_file_dialogs_.get();
    setObjectName("Form1");
    setWindowTitle(Text(kWindowCaption));
    setWindowIcon(ApplicationIcon());
    build_icon_ = BuildButtonIcon();
    setFont(MakeFont(kWindowFont));

    border_ = new QWidget(this);
    border_->setObjectName("Form1Border");
    // The border adds 5 pixels on each side: 784 + 2 * 5 = 794 wide and 513 + 2 * 5 = 523 high.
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
    range_fields_ = BuildRangeFields(client_);
    BuildPageControl(client_);
    BuildPanels(client_);
    BuildCurveList(client_);
    BuildMenu();
    BuildControllers();
    // Comes after the steps above because it ends by calling CurvesChanged, which uses the
    // controllers, the list and the strip without null checks.
    WireCommands();
    new WindowScaleMenu(*menuBar(), dialogs_, wire_, this);
    new GraphsFileDrop(
        *this, [this](const QString& path) { RunCaught(dialogs_, [&] { OpenGraphsFile(path); }); });

    // The size is first fitted to the contents, then fixed; the other way round, the window would
    // be fixed at its unfitted size.
    adjustSize();
    setFixedSize(size());

    // A click on the plot gives it the focus, so that Ctrl+C there copies the picture.
    Image1->setFocusPolicy(Qt::ClickFocus);

    range_fields_.front()->setFocus();
    range_fields_.front()->selectAll();

    RunCaught(dialogs_, [this] { FormCreate(); });
    // WireCommands already had the plot described, through CurvesChanged, but before FormCreate
    // set up the frame, so it is described again.
    trace_points_->DescribePlot();
}

// Defaulted here and not in the header, where FileDialogs is only declared: the unique_ptr needs
// the complete type to delete its object.
TForm1::~TForm1() = default;

TAboutBox& TForm1::AboutBox() {
    if (!about_box_) {
        about_box_ = new TAboutBox(this);
    }
    return *about_box_;
}

void TForm1::ShowCentred() {
    const QRect desktop = screen()->availableGeometry();
    // On a desktop 800 pixels wide starting at 0, a window 1000 wide gets 399 - 499 = -100, which
    // the clamp below turns into 0.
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
    background_ = BuildPlotBackground(client);
    Label32 = Find<QLabel>(client, "Label32");
    Label33 = Find<QLabel>(client, "Label33");
    Image1 = Place(new LayerView(document_.State().layer, client), "Image1", area);
    // The return type is written out so that the lambda passes on a reference to the document's
    // layer; a deduced type would make it return a copy.
    Image1->SetFineLayerSource(
        [this](double ratio) -> const DrawingLayer& { return document_.FineLayer(ratio); });
    Image1->setAccessibleName(Text(kFormLayout.plot_name));
    wire_(Image1, &LayerView::PointerMoved, this, [this](int x, int y) { Image1MouseMove(x, y); });
}

void TForm1::BuildToolBar(QWidget* client) {
    ToolBar1 = ::BuildToolBar(client);
    for (const ToolButtonSpec& entry : kToolButtons) {
        auto* button = Find<FlatButton>(ToolBar1, entry.name);
        // A negative page marks the button that clears the plot: SpeedButton1 has -1, while
        // SpeedButton4 has 0 and opens the first page.
        if (entry.page < 0) {
            wire_(button, &FlatButton::clicked, this, [this] { SpeedButton1Click(); });
        } else {
            wire_(button, &FlatButton::clicked, this,
                  [this, page = entry.page] { OpenPageClick(page); });
        }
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
    // The pages are added in table order, and kFamilyPages, kCalculationPage and the tool buttons
    // refer to them by that number. They all exist, still empty, before the controllers below ask
    // for them.
    for (const PageSpec& entry : kPages) {
        auto* page = new QWidget;
        page->setObjectName(Text(entry.name));
        PageControl1->AddPage(page, Text(entry.caption));
    }
    family_pages_ = new FamilyPages(document_, separator_, dialogs_, editing_, wire_, PageControl1,
                                    build_icon_, this);
    family_pages_->Fill(kFamilyPages.front());
    // The object must exist this early because BuildCurveList calls PlaceBelowPages, which asks it
    // to place its tools; its Build waits for BuildHiddenPages.
    expression_page_ = new ExpressionPage(
        document_, separator_, editing_, wire_, *file_dialogs_,
        PageControl1->Page(kCalculationPage.page), client, build_icon_,
        [this] { PlaceBelowPages(); }, this);
    // The other pages are hidden until their tab is chosen: they are built once the event loop
    // runs, after the window is on the screen.
    QMetaObject::invokeMethod(
        this, [this] { BuildHiddenPages(); }, Qt::QueuedConnection);
}

void TForm1::BuildHiddenPages() {
    // Starts from the second row: BuildPageControl has filled the first, and filling it again
    // would make its controls twice.
    std::for_each(std::next(kFamilyPages.begin()), kFamilyPages.end(),
                  [this](const FamilyPageSpec& entry) { family_pages_->Fill(entry); });
    expression_page_->Build();
    connect(PageControl1->TabBar(), &MultiRowTabBar::CurrentChanged, this, [this] {
        PlaceBelowPages();
        editing_.EndUnlessShown();  // another page ends the editing
    });
    // Catches up with a tab chosen before the connection above was made.
    PlaceBelowPages();
    (new CopyKeyGuard(this))->Guard(*client_);
    // Must follow the filling of the pages, since it looks up their controls by name.
    SetTabOrder();
}

void TForm1::BuildCurveList(QWidget* client) {
    curve_list_ = new CurveList(document_, separator_, dialogs_, wire_, client, this);
    curve_view_ = curve_list_->View();
    school_line_ = new SchoolLine(
        document_, separator_, dialogs_, editing_, wire_, client, [this] { PlaceBelowPages(); },
        this);
    strip_controller_ =
        new StripController(document_, separator_, wire_, curve_list_->Strip(), curve_view_, this);
    connect(curve_list_, &CurveList::DoubleClicked, this, &TForm1::CurveDoubleClick);
    connect(curve_list_, &CurveList::Selected, this, &TForm1::CurveSelected);
    // plot_commands_ is still null here, as BuildControllers runs later; the callback reads it
    // only when called, so it must not be called before then.
    curve_list_->OfferSession(
        [this](const QString& session) { plot_commands_->RestoreSession(session); });
    // The list starts below the "y =" line, before any curve shows it.
    PlaceBelowPages();
}

void TForm1::BuildMenu() {
    BuildWindowMenus(*menuBar());
    wire_(Action("N2"), &QAction::triggered, this, [this] { N2Click(); });
    wire_(Action("N16"), &QAction::triggered, this, [this] { N16Click(); });
    // F10 opens the menu bar, as in other desktop programs.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().front()); });
    // Passes on the state the actions already have: toggled reports only later changes, so without
    // this the axes could disagree with the menu until the first click.
    background_->SetGrid(Action("GridAction")->isChecked());
    background_->SetTicks(Action("TicksAction")->isChecked());
}

void TForm1::SetAlgebraWorker(const QString& program, int limit_ms) {
    curve_commands_->SetAlgebraWorker(program, limit_ms);
}

void TForm1::BuildControllers() {
    curve_commands_ = new CurveCommands(document_, separator_, dialogs_, *file_dialogs_,
                                        *curve_list_, this, *Image1);
    trace_points_ = new TraceAndPoints(
        document_, separator_, dialogs_,
        {Image1, background_, Action("PointsAction"), curve_view_, curve_list_->Model(),
         curve_commands_->Study(), curve_commands_->Sound()},
        this);
    // Closes the circle: the trace was built from the study and sound of curve_commands_, which
    // can be given the trace only now.
    curve_commands_->FollowTrace(*trace_points_);
    auto* file_menu = findChild<QMenu*>("N1");
    plot_commands_ = new PlotCommands(
        document_, separator_, dialogs_, *file_dialogs_,
        {this, file_menu, curve_view_, curve_list_->Model(), Image1, trace_points_}, this);
    auto* recent_files = new RecentFilesMenu(file_menu, dialogs_);
    file_menu->insertMenu(Action("SaveAction"), recent_files);
    wire_(recent_files, &RecentFilesMenu::Chosen, this,
          [this](const QString& path) { plot_commands_->Open(path); });
    // Connected only now, because both handlers use the controllers made above; a change signalled
    // earlier would have met null pointers.
    connect(&document_, &PlotDocument::CurvesChanged, this, &TForm1::CurvesChanged);
    connect(&document_, &PlotDocument::CurveChanged, this, &TForm1::CurveChanged);
    new RelationView(document_, *Image1, this);
}

// Makes the handler of one switch: it calls the given setter on background_, then stores the state
// under name. The lambda keeps the pointer and not the text, so name must be a string that lives
// on, such as a literal.
std::function<void(bool)> TForm1::ViewSwitch(const char* name, void (PlotAxesView::*show)(bool)) {
    return [this, name, show](bool on) {
        (background_->*show)(on);
        WriteViewOption(Text(name), on);
    };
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
        {"ValueTableAction", [this](bool) { curve_commands_->ValueTables()->Open(); }},
        {"HandbookAction", [this](bool) { HandbookWindow::Open(*this, Text(kHandbookStart)); }},
        {"PointsAction", [this](bool on) { trace_points_->PointsSwitched(on); }},
        {"GridAction", ViewSwitch("GridAction", &PlotAxesView::SetGrid)},
        {"TicksAction",
         [this, show = ViewSwitch("TicksAction", &PlotAxesView::SetTicks)](bool on) {
             show(on);
             // The special points' letters keep clear of the numbers: placed again.
             Image1->OverlayChanged();
         }},
    };
    for (const auto& [name, run] : commands) {
        QAction* action = Action(name);
        // toggled also fires when code changes the state. An entry above that reads "on" must
        // belong to a checkable action, or it would be told false each time.
        if (action->isCheckable()) {
            wire_(action, &QAction::toggled, this, run);
        } else {
            wire_(action, &QAction::triggered, this, [run] { run(false); });
        }
    }
    // The first refresh is made by hand, to bring the list, the undo state and the description in
    // line with the document before any signal comes.
    CurvesChanged();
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
    chain.insert(chain.end(), expression_page_->Tools().begin(), expression_page_->Tools().end());
    chain.insert(chain.end(), school_line_->Controls().begin(), school_line_->Controls().end());
    chain.push_back(curve_view_);
    chain.push_back(curve_list_->StudyButton());
    chain.push_back(curve_list_->DeleteButton());
    // Qt links two widgets at a time, so each pair starts with the end of the last: a, b, c gives
    // (a, b), then (b, c).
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

// Should the window ever grow (a window manager may maximise it regardless), the controls keep
// their places and only the tool bar follows the width.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // With the border 1000 wide the client area becomes 1000 - 2 * 5 = 990; at 700 it stays at the
    // 784 the tables need.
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
    // The label is fitted to each new text; at the width of a short number a longer one would be
    // cut off.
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
    family_pages_->Build(page);
}

void TForm1::SpeedButton2Click() {
    expression_page_->Calculate();
}

// close() leads to closeEvent, so leaving by the menu keeps the session just as the close box
// does.
void TForm1::N2Click() {
    close();
}

void TForm1::N16Click() {
    AboutBox().ShowModal();
}

// Gives nullptr for a name no action bears, and the callers here use the result unchecked, so a
// name must match its row in kMenus or kCommands.
QAction* TForm1::Action(const char* name) const {
    return findChild<QAction*>(Text(name));
}

// The three controllers were each handed the dialogs when made, so each is told of the change. The
// dialogs passed in are not owned here and must outlive their use; the toolkit's stay in
// qt_file_dialogs_, ready for nullptr.
void TForm1::SetFileDialogs(FileDialogs* dialogs) {
    file_dialogs_ = dialogs ? dialogs : qt_file_dialogs_.get();
    plot_commands_->SetFileDialogs(*file_dialogs_);
    expression_page_->SetFileDialogs(*file_dialogs_);
    curve_commands_->SetFileDialogs(*file_dialogs_);
}

void TForm1::SetPageOutput(const PageOutput* output) {
    plot_commands_->SetPageOutput(output);
}

void TForm1::SetSoundOutput(SoundOutput* output) {
    curve_commands_->Sound()->SetOutput(output);
}

void TForm1::UndoClick() {
    plot_commands_->Undo();
}

// The set of curves may have changed, so what is taken from it is made anew. The editing is held
// by row number, which may now mean another curve.
void TForm1::CurvesChanged() {
    trace_points_->FindPoints();
    curve_list_->Reload();
    editing_.End();  // any other change ends the editing of a curve, and a play
    strip_controller_->CurvesChanged();
    plot_commands_->ShowUndoState();
    trace_points_->DescribePlot();
}

// The curve keeps its row, so one row of the model is refreshed and the editing goes on, unlike in
// CurvesChanged.
void TForm1::CurveChanged(int row) {
    strip_controller_->CurveChanged();
    trace_points_->FindPoints(true);
    curve_list_->Model()->RowChanged(row);
    plot_commands_->ShowUndoState();
    curve_commands_->Study()->StudyAgain();
    strip_controller_->Show();
    // Showing any other row here would overwrite the fields of the curve being edited.
    if (row == editing_.Row()) {
        ShowOnPage(document_.Curves()[std::size_t(row)]);
    }
    trace_points_->DescribePlot();
}

// With row 2 being edited, selecting 2 again or nothing (-1) leaves the editing alone; selecting
// row 0 ends it.
void TForm1::CurveSelected(int row, int before) {
    // Another curve selected ends the editing of this one, and a play.
    if (row >= 0 && row != editing_.Row()) {
        editing_.End();
    }
    strip_controller_->CurveSelected(row, before);
    trace_points_->CurveSelected(row);  // it takes the trace to it
}

// Works from the inside out: the expression's tools are placed first, their result goes to the "y
// =" line, and the line's result to the strip. The two flags are opposites: on page 7 the tools
// get true and the line false.
void TForm1::PlaceBelowPages() {
    const bool expression_page = PageControl1->CurrentIndex() == kCalculationPage.page;
    strip_controller_->Place(
        school_line_->Place(expression_page_->PlaceTools(expression_page), !expression_page));
}

// The first part to return a page wins, so a curve taken by the "y =" line is not offered to the
// pages. The family pages come last, and their answer stands even when it is empty.
std::optional<PageOfCurve> TForm1::ShowOnPage(const Curve& curve) {
    if (std::optional<PageOfCurve> line = school_line_->Show(curve)) {
        return line;
    }
    if (std::optional<PageOfCurve> page = expression_page_->Show(curve)) {
        return page;
    }
    return family_pages_->Show(curve);
}

void TForm1::CurveDoubleClick(int row) {
    const std::vector<Curve>& curves = document_.Curves();
    if (row < 0 || row >= int(curves.size())) {
        return;
    }
    // The old editing ends before ShowOnPage writes the new curve into the fields.
    editing_.End();
    // The page of its kind shows the curve, and its build button changes it from then on.
    if (const std::optional<PageOfCurve> page = ShowOnPage(curves[std::size_t(row)])) {
        // The "y =" line is on no page: the page shown stays.
        if (page->page >= 0) {
            PageControl1->SetCurrentIndex(page->page);
        }
        page->focus->setFocus();
        // Started after the page change, because the tab bar's handler calls EndUnlessShown, which
        // could end an editing begun before it.
        editing_.Start(row, page->build);
    }
}

void TForm1::CurveVisibilityClick(int row, bool visible) {
    document_.SetVisible(row, visible);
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

void TForm1::CopyPictureClick() {
    plot_commands_->CopyPicture();
}
