#include "ui/main_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <limits>

#include "calc/expression.h"
#include "calc/number_text.h"
#include "ui/about_box.h"
#include "ui/control_placement.h"
#include "ui/decimal_separator.h"
#include "ui/glyphs.h"
#include "ui/main_window_layout.h"
#include "ui/plot_background.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/colour_box.h"
#include "ui/widgets/edge_frame.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/labeled_edit.h"
#include "ui/widgets/page_control.h"
#include "ui/widgets/panel.h"
#include "ui/widgets/shape.h"

TForm1* Form1 = nullptr;

namespace {

constexpr int kBorderWidth = 5;
constexpr QSize kBuildGlyphCell(16, 16);

// A field keeps all that is typed or pasted into it: the line edit's own limit of 32767
// characters would cut a long expression silently and change what it says.
constexpr int kUnlimitedLength = std::numeric_limits<int>::max();

QLineEdit* MakeEdit(QWidget* parent, const char* name, const Box& box, const char* text) {
    auto* edit = Place(new QLineEdit(Text(text), parent), name, box);
    edit->setMaxLength(kUnlimitedLength);
    return edit;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    Form1 = this;
    setObjectName("Form1");
    setWindowTitle(Text(kWindowCaption));
    setWindowIcon(ApplicationIcon());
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
    BuildMenu();

    adjustSize();
    setFixedSize(size());

    range_fields_.front()->setFocus();
    range_fields_.front()->selectAll();

    RunCaught([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::ShowCentred() {
    const QRect desktop = screen()->availableGeometry();
    move(desktop.center() - rect().center());
    show();
    // Without a window manager (Xvfb) nothing else would make the window active.
    activateWindow();
}

void TForm1::BuildPlotArea(QWidget* client) {
    const Box& area = kFormLayout.plot_area;
    auto* background = new QLabel(client);
    background->setPixmap(QPixmap::fromImage(PlotBackground({area.width, area.height})));
    background->setAccessibleName(Text(kFormLayout.background_name));
    Place(background, "Image2", area);
    Place(new Bevel(client), "Bevel16", area);
    for (const LabelSpec& entry : kFormLayout.readout) {
        MakeLabel(client, entry);
    }
    Label32 = Find<QLabel>(client, "Label32");
    Label33 = Find<QLabel>(client, "Label33");
    Image1 = Place(new LayerView(plot_.layer, client), "Image1", area);
    Image1->setAccessibleName(Text(kFormLayout.plot_name));
    Wire(Image1, &LayerView::PointerMoved, [this](int x, int y) { Image1MouseMove(x, y); });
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
}

void TForm1::BuildHiddenPages() {
    std::for_each(std::next(kFamilyPages.begin()), kFamilyPages.end(),
                  [this](const FamilyPageSpec& entry) { FillFamilyPage(entry); });
    BuildCalculationPage(PageControl1->Page(kCalculationPage.page));
    SetTabOrder();
}

TForm1::FamilyControls TForm1::BuildFamilyPage(QWidget* page, const FamilyPageSpec& entry) {
    const FamilyColumnLayout& column = kFamilyColumn;
    Place(new Bevel(page), entry.bevel,
          {column.bevel.x, column.bevel.y, column.bevel.width, entry.bevel_height});
    for (const ShapeSpec& shape : entry.shapes) {
        Place(new Shape(Qt::white, page), shape.name, shape.box);
    }
    for (const LabelSpec& label : entry.formula) {
        MakeLabel(page, label);
    }
    FamilyControls controls{entry.family, {}, nullptr, nullptr};
    for (const RowSpec& row : entry.rows) {
        MakeLabel(page,
                  {row.label,
                   {column.row_label.x, row.top, column.row_label.width, column.row_label.height},
                   row.caption,
                   kFormulaFont,
                   Ground::kWhite});
        controls.coefficients.push_back(MakeEdit(
            page, row.edit,
            {column.row_edit.x, row.top, column.row_edit.width, column.row_edit.height}, row.text));
    }
    QLabel* prompt =
        MakeLabel(page, {entry.prompt, column.prompt.box, column.prompt.text, column.prompt.font});
    QPalette blue = prompt->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    prompt->setPalette(blue);
    controls.colours = Place(new ColourBox(page), entry.colour_box, column.colour_box);
    auto* build = new QPushButton(BuildButtonIcon(), Text(column.build_caption), page);
    build->setIconSize(kBuildGlyphCell);
    Place(build, entry.build_button, column.build_button);
    controls.clear_before =
        Place(new QCheckBox(Text(column.clear_caption), page), entry.clear_box, column.clear_box);
    return controls;
}

void TForm1::BuildCalculationPage(QWidget* page) {
    const CalculationPageLayout& layout = kCalculationPage;
    for (const LabelSpec& label : layout.labels) {
        MakeLabel(page, label);
    }
    for (const EditSpec& edit : layout.edits) {
        MakeEdit(page, edit.name, edit.box, edit.text);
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
    for (std::size_t i = 1; i < chain.size(); ++i) {
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    }
}

void TForm1::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        ApplySystemDecimalSeparator();
    }
}

// Should the window ever grow (a window manager may maximise it regardless), the controls keep
// their places and only the tool bar follows the width.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == border_ && event->type() == QEvent::Resize) {
        client_->resize(
            std::max(kFormLayout.client_size.width, border_->width() - 2 * kBorderWidth),
            kFormLayout.client_size.height);
        ToolBar1->resize(client_->width(), kFormLayout.tool_bar.height);
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormCreate() {
    ClearPlot(plot_.layer);
    // The range texts go to the axis end labels unchanged, then become the plot frame.
    Panel3->setText(range_fields_[0]->text());
    Panel4->setText(range_fields_[1]->text());
    Panel1->setText(range_fields_[2]->text());
    Panel2->setText(range_fields_[3]->text());
    SetupPlotFrame(plot_.frame,
                   {range_fields_[0]->text().toStdString(), range_fields_[1]->text().toStdString(),
                    range_fields_[2]->text().toStdString(), range_fields_[3]->text().toStdString()},
                   DrawingLayer::kWidth, DrawingLayer::kHeight);
}

void TForm1::Image1MouseMove(int x, int y) {
    const PlotPoint point = PointerPosition(plot_.frame, x, y);
    Label32->setText(QString::fromStdString(NumberToText(point.x)));
    Label32->adjustSize();
    Label33->setText(QString::fromStdString(NumberToText(point.y)));
    Label33->adjustSize();
}

void TForm1::SpeedButton1Click() {
    ClearPlot(plot_.layer);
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
    BuildFamily(plot_, controls.family, texts, controls.clear_before->isChecked(),
                controls.colours->SelectedColour());
}

void TForm1::SpeedButton2Click() {
    Edit13->setText(QString::fromStdString(CalculateValueText(
        calculator_, Edit11->text().toStdString(), Edit12->text().toStdString())));
}

void TForm1::N2Click() {
    close();
}

void TForm1::N16Click() {
    AboutBox->ShowModal();
}
