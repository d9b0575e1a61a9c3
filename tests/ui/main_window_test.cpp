// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "picture/plot_picture.h"
#include "tests/support/picture_inspection.h"
#include "tests/ui/window_fixture.h"
#include "ui/glyphs.h"
#include "ui/main_window.h"
#include "ui/view_options.h"
#include "ui/widgets/colour_box.h"
#include "ui/widgets/multi_row_tab_bar.h"
#include "ui/widgets/page_control.h"
#include "ui/window_end_labels.h"

namespace {

// The colour that a page's colour list stands at in a new window ("Красный" in the controls
// table). DrawMarker and the closing builds of some cases pick no colour and rely on it.
constexpr Rgb kRed = MakeRgb(255, 0, 0);
// Picked for the curve under test, so that it can't be mistaken for the red marker.
constexpr Rgb kBlue = MakeRgb(0, 0, 255);

// A red row drawn by the straight line (k = 0, b = -5) before a case runs.
constexpr int kMarkerRow = 300;
// Column 300 is x = 300 / 20 - 10 = 5: the plot is 400 pixels wide for x from -10 to 10, which
// makes 20 pixels a unit. The rows expected in FamilyBuilds are the curves' values at this x.
constexpr int kProbeColumn = 300;

// Tries the widget classes that carry a text one after another. A widget of no listed class gives
// an empty string, so a frame or a tool bar matches a table row that expects "". A new kind of
// control with a text needs a branch here, or its row can only expect "".
QString TextOf(const QWidget* widget) {
    if (auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
        return memo->toPlainText();
    }
    if (auto* box = qobject_cast<const QComboBox*>(widget)) {
        return box->currentText();
    }
    return {};
}

}  // namespace

// QtTest calls init and cleanup around each data row, so a row starts with a new window and
// nothing drawn, typed or ticked in one row reaches the next through the window. The _data
// functions run before init and must not touch form_; they only fill tables.
class MainWindowTest : public WindowFixture {
    Q_OBJECT

  private:
    // The live layer of the open window, not a copy. A case that wants to know whether anything
    // was drawn keeps the Generation() number from before the action and compares it afterwards.
    const DrawingLayer& Layer() const { return form_->PlotState().layer; }
    // y = 0x - 5 lies on row 200 + 5 * 20 = 300. It leaves the line's page open with "0" in Edit1
    // and "-5" in Edit2, and later steps build on that: emptyFieldStopsSilently only empties
    // Edit2, and failuresReported only sets Edit2 to draw y = 5. A failed check marks the test
    // failed but leaves only this helper.
    void DrawMarker() {
        Open(0);
        SetText("Edit1", "0");
        SetText("Edit2", "-5");
        Click("BitBtn1");
        QCOMPARE(Layer().Pixel(kProbeColumn, kMarkerRow), kRed);
    }
    // Reads Bits() as one unbroken run of kWidth * kHeight pixels. The axes are not on this layer,
    // so a window without curves passes.
    bool LayerIsWhite() const {
        return std::all_of(Layer().Bits(),
                           Layer().Bits() + DrawingLayer::kWidth * DrawingLayer::kHeight,
                           [](Rgb pixel) { return pixel == kWhite; });
    }
    // One row per family page: its build button, fields with texts that draw a curve through a
    // known pixel of column kProbeColumn, that pixel's row, and the page's clear-before box.
    static void FamilyBuilds() {
        // The columns are fetched by name in BuildInBlue and in the two cases that use this table,
        // so a renamed column must change there too. edits and texts are parallel lists: texts[i]
        // goes into edits[i], and both need the same length.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("clearBox");
        // Row = 200 - 20 * y at x = 5, so y = 5 gives row 100. No expected row may be 300, where
        // the red marker lies, or one curve would hide the other at the probe.
        QTest::newRow("line y=5") << 0 << "BitBtn1" << QStringList{"Edit1", "Edit2"}
                                  << QStringList{"0", "5"} << 100 << "CheckBox2";
        QTest::newRow("parabola y=5") << 1 << "BitBtn3" << QStringList{"Edit3", "Edit4", "Edit5"}
                                      << QStringList{"0", "0", "5"} << 100 << "CheckBox3";
        QTest::newRow("hyperbola y=0")
            << 2 << "BitBtn4" << QStringList{"Edit6"} << QStringList{"0"} << 200 << "CheckBox4";
        QTest::newRow("sine y=0") << 3 << "BitBtn5" << QStringList{"Edit8"} << QStringList{"0"}
                                  << 200 << "CheckBox5";
        // With k = 0 the curve has one height at the probe whatever x is: cos 0 = 1 gives row 180,
        // as does e^0 = 1 for the exponent, while sin 0 = 0 gives row 200.
        QTest::newRow("cosine y=1")
            << 4 << "BitBtn6" << QStringList{"Edit7"} << QStringList{"0"} << 180 << "CheckBox6";
        // Here the probe's x counts: ln(1 * 5) is about 1.609, which is 32 pixels above the axis,
        // row 168. k = 0 would be refused on this page.
        QTest::newRow("logarithm y=ln 5")
            << 5 << "BitBtn7" << QStringList{"Edit9"} << QStringList{"1"} << 168 << "CheckBox7";
        // The clear-before boxes are not numbered by page: the first page has CheckBox2 and this
        // last family has CheckBox1. That is why the name is a column, while the colour list's
        // name can be worked out from the page.
        QTest::newRow("exponent y=1")
            << 6 << "BitBtn8" << QStringList{"Edit10"} << QStringList{"0"} << 180 << "CheckBox1";
    }
    // Sets the row's texts and blue in the page's colour list, then presses the build button.
    void BuildInBlue() {
        // QFETCH reads the current data row, so this helper works only in a case whose _data
        // function is FamilyBuilds.
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, texts);
        Open(page);
        for (qsizetype i = 0; i < edits.size(); ++i) {
            SetText(edits[i], texts[i]);
        }
        // The colour lists are numbered from 1 and the pages from 0, so page 6 uses ColorBox7. The
        // result is checked because a list without this blue would leave the curve red and make
        // the pixel checks fail for the wrong reason.
        QVERIFY(Control<ColourBox>(QString("ColorBox%1").arg(page + 1))
                    ->SelectColour(Colour::FromRgb(kBlue)));
        Click(button);
    }

  private slots:
    // The decimal point is fixed here, whatever the machine's locale, because the texts typed and
    // expected below are written with it. Cases about the comma change it themselves with
    // ChangeSeparator.
    void init() { OpenWindow('.'); }
    void cleanup() { CloseWindow(); }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");  // an empty size: sized to the text
        QTest::addColumn<QString>("text");
        // The control's object name serves as the data row's name too, so a failure names the
        // control. The texts are UTF-8 bytes and need fromUtf8 for the Cyrillic letters.
        const auto row = [](const char* name, QRect geometry, const char* text) {
            QTest::newRow(name) << QString(name) << geometry << QString::fromUtf8(text);
        };
        // Positions are relative to each control's parent, not to the window. That is why
        // SpeedButton1 and SpeedButton4 can both stand at 0, 0.
        row("Form1Client", {5, 5, 784, 513}, "");
        row("Image2", {8, 59, 400, 400}, "");
        row("Bevel16", {8, 59, 400, 400}, "");
        row("Image1", {8, 59, 400, 400}, "");
        row("Label30", {352, 72, 0, 0}, "X=");
        row("Label31", {352, 88, 0, 0}, "Y=");
        row("Label32", {368, 72, 0, 0}, "0");
        row("Label33", {368, 88, 0, 0}, "0");
        row("ToolBar1", {0, 0, 784, 56}, "");
        // The three bars fill the tool bar's row without gaps: 0 + 10 = 10 starts CoolBar3, and 10
        // + 63 = 73 starts CoolBar1. A changed width moves the bars to its right.
        row("CoolBar2", {0, 2, 10, 52}, "");
        row("CoolBar3", {10, 2, 63, 52}, "");
        row("CoolBar1", {73, 2, 352, 52}, "");
        row("SpeedButton1", {0, 0, 48, 48}, "");
        row("SpeedButton4", {0, 0, 48, 48}, "");
        // The seventh family button: six buttons of 48 pixels stand before it, 6 * 48 = 288.
        row("SpeedButton10", {288, 0, 48, 48}, "");
        row("xminlabel", {8, 488, 89, 21}, "-10");
        row("xminlabelLabel", {8, 472, 0, 0}, "Х -минимальное");
        row("xmaxlabel", {112, 488, 89, 21}, "10");
        row("xmaxlabelLabel", {112, 472, 0, 0}, "Х - максимльное");
        row("yminlabel", {216, 488, 89, 21}, "-10");
        row("yminlabelLabel", {216, 472, 0, 0}, "У - минимальное");
        row("ymaxlabel", {320, 488, 89, 21}, "10");
        row("ymaxlabelLabel", {320, 472, 0, 0}, "У - максимальное");
        row("Panel1", {192, 448, 33, 17}, "-10");
        row("Panel2", {192, 56, 33, 17}, "10");
        row("Panel3", {8, 248, 33, 17}, "-10");
        row("Panel4", {376, 248, 33, 17}, "10");
        row("PageControl1", {416, 60, 369, 213}, "");
        row("Bevel1", {8, 8, 129, 97}, "");
        row("Label1", {16, 16, 0, 0}, "y=kx+b");
        row("Label2", {16, 48, 33, 21}, "k=");
        row("Edit1", {48, 48, 81, 21}, "1");
        row("Label3", {16, 72, 33, 21}, "b=");
        row("Edit2", {48, 72, 81, 21}, "0");
        row("Label4", {208, 8, 142, 16}, "Выберите цвет линии");
        row("ColorBox1", {200, 24, 153, 22}, "Красный");
        row("BitBtn1", {144, 112, 209, 25}, "Построить");
        row("CheckBox2", {8, 144, 249, 17}, "Очистить поле перед рисованием графика");
        row("Label5", {16, 24, 0, 0}, "y=ax+bx+c");
        row("Label6", {64, 16, 0, 0}, "2");
        row("Edit5", {48, 104, 81, 21}, "0");
        row("Shape2", {16, 16, 113, 65}, "");
        row("Label17", {40, 40, 13, 21}, "у");
        row("Label11", {88, 56, 13, 21}, "х");
        row("Edit6", {48, 88, 81, 21}, "1");
        row("Label16", {24, 16, 0, 0}, "y=ln(kx)");
        row("Label20", {16, 24, 0, 0}, "y=Exp(kx)");
        row("Edit10", {48, 56, 81, 21}, "1");
        row("Bevel14", {8, 8, 129, 81}, "");
        row("ColorBox7", {200, 24, 153, 22}, "Красный");
        row("Label34", {8, 8, 0, 0}, "Функция");
        row("Edit11", {16, 24, 321, 21}, "2*x^2+3*x+4");
        row("Edit12", {16, 72, 121, 21}, "2");
        row("Label36", {200, 56, 0, 0}, "Значение функции");
        row("Edit13", {216, 72, 121, 21}, "0");
        row("SpeedButton2", {120, 104, 113, 22}, "Рассчет значения");
        row("Memo1", {72, 128, 201, 33},
            "Степень обозначается знаком ^  (9^2)\nКорень обозначается знаком @    (@4)");
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        const QWidget* control = Control(name);
        // QRect counts a width or height of 0 as empty but keeps its corner, so {352, 72, 0, 0}
        // still gives the position to check. The size of such a label depends on the font and
        // can't be written down as a number.
        if (geometry.isEmpty()) {
            QCOMPARE(control->pos(), geometry.topLeft());
            // Exactly as large as Qt's own measure of the text.
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->geometry(), geometry);
        }
        QCOMPARE(TextOf(control), text);
    }

    void windowAtStart() {
        QCOMPARE(form_->windowTitle(), QString("Кривелла"));
        // Equal minimum and maximum sizes mean that the window can't be resized, which the fixed
        // geometry in the controls table depends on.
        QVERIFY(form_->minimumSize() == form_->maximumSize());
        auto* pages = Control<PageControl>("PageControl1");
        QCOMPARE(pages->CurrentIndex(), 0);
        QStringList captions;
        for (int i = 0; i < pages->TabBar()->Count(); ++i) {
            captions << pages->TabBar()->TabText(i);
        }
        // The order matters beyond the captions: the cases open pages by these indices, 0 for the
        // line up to 7 for the function's value.
        QCOMPARE(captions,
                 (QStringList{"Прямая", "Парабола", "Гипербола", "Синусоида", "Косинусоида",
                              "Лагорифмоида", "Экспонента", "Значение функции"}));
        QCOMPARE(Control("SpeedButton1")->toolTip(), QString("Очистить"));
        QVERIFY(Control("SpeedButton4")->toolTip().isEmpty());
        QVERIFY(LayerIsWhite());
    }

    // A long expression pasted into a field is kept whole, not cut at the line edit's default
    // limit, which would silently change what it says.
    void fieldsKeepLongTexts() {
        // Well above QLineEdit's default limit of 32767 characters, which cuts a text given to
        // setText as well as one typed or pasted.
        const QString long_text(100000, u'1');
        for (auto* edit : form_->findChildren<QLineEdit*>()) {
            // Left out are the fields that the user can't type into and the line edit that a combo
            // box keeps inside itself.
            if (edit->isReadOnly() || edit->parent()->inherits("QComboBox")) {
                continue;
            }
            edit->setText(long_text);
            QCOMPARE(edit->text().size(), long_text.size());
        }
    }

    void focusAtStart() {
        // Until the window is active there is no focus widget to ask for, so the wait has to come
        // first.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        auto* xmin = Control<QLineEdit>("xminlabel");
        QCOMPARE(QApplication::focusWidget(), xmin);
        QCOMPARE(xmin->selectedText(), QString("-10"));
    }

    void tabOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order");  // after the range fields and the tabs
        // The "y =" line below the pages follows a family page's own controls.
        const QStringList line{"SchoolField", "SchoolColourButton", "SchoolBuildButton",
                               "SchoolHelpButton"};
        QTest::newRow("line") << 0
                              << QStringList{"ColorBox1", "BitBtn1", "Edit1", "Edit2",
                                             "CheckBox2"} +
                                     line;
        QTest::newRow("parabola") << 1
                                  << QStringList{"ColorBox2", "BitBtn3", "Edit3",
                                                 "Edit4",     "Edit5",   "CheckBox3"} +
                                         line;
        // On this page the coefficient comes before the colour list and the button; on the line's
        // and the parabola's pages it comes after them. The order is each page's own, not one rule
        // for all.
        QTest::newRow("sine") << 3
                              << QStringList{"Edit8", "ColorBox4", "BitBtn5", "CheckBox5"} + line;
        // The expression's graph and table below the pages follow the page's own fields.
        QTest::newRow("function value") << 7
                                        << QStringList{"Edit11",
                                                       "Edit12",
                                                       "Edit13",
                                                       "Memo1",
                                                       "ExpressionColorBox",
                                                       "ExpressionBuildButton",
                                                       "ExpressionClearBox",
                                                       "ValueTableButton"};
    }
    void tabOrder() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        Open(page);
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // Focus starts on xminlabel, so the first Tab reaches xmaxlabel, and the list ends with
        // xminlabel to show that the circle closes. For the line that is 4 + 5 + 4 + 1 = 14
        // presses.
        const QStringList expected = QStringList{"xmaxlabel", "yminlabel", "ymaxlabel", "TabBar"} +
                                     order + QStringList{"xminlabel"};
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            // The key goes to whichever widget has the focus now, so each press carries on from
            // where the last one led.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void toolButtonGlyphs_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("clear") << "SpeedButton1"
                               << ":/clear.png";
        const char* families[] = {"line",   "parabola",  "hyperbola", "sine",
                                  "cosine", "logarithm", "exponent"};
        // The family names stand in page order, and the buttons are numbered from 4: "line" is
        // SpeedButton4 and "exponent" SpeedButton10.
        for (int i = 0; i < 7; ++i) {
            QTest::newRow(families[i]) << QString("SpeedButton%1").arg(i + 4)
                                       << QString(":/family_%1.png").arg(families[i]);
        }
    }
    // Each tool button shows its own glyph at the glyph's size, its surround see-through.
    void toolButtonGlyphs() {
        QFETCH(QString, button);
        QFETCH(QString, glyph);
        const QImage expected = LoadGlyph(glyph).toImage();
        auto* tool = Control<QAbstractButton>(button);
        QCOMPARE(tool->iconSize(), expected.size());
        // QImage's comparison takes the transparent pixels into account, and the icon may hand
        // back another pixel format than the loaded glyph has, so it is converted to the glyph's
        // format first.
        QCOMPARE(tool->icon().pixmap(expected.size()).toImage().convertToFormat(expected.format()),
                 expected);
    }

    void buildButtonsShowTheBuildGlyph() {
        for (const char* name :
             {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6", "BitBtn7", "BitBtn8"}) {
            // Asks the icon for its disabled look directly, so no button has to be disabled for
            // it. One pixel of the 16 x 16 picture is enough to tell that the glyph is there and
            // has turned grey.
            const QIcon icon = Control<QAbstractButton>(name)->icon();
            QCOMPARE(icon.pixmap({16, 16}, QIcon::Disabled).toImage().pixel(5, 13),
                     qRgb(127, 127, 127));
        }
    }

    void rangeFieldsRefuseTyping() {
        auto* xmin = Control<QLineEdit>("xminlabel");
        QTest::keyClicks(xmin, "5");
        // Backspace is tried as well, because a field that only turned new characters away could
        // still lose its text.
        QTest::keyClick(xmin, Qt::Key_Backspace);
        QCOMPARE(xmin->text(), QString("-10"));
        QCOMPARE(xmin->cursor().shape(), Qt::ForbiddenCursor);
        QCOMPARE(Control("Image1")->cursor().shape(), Qt::CrossCursor);
    }

    void toolButtonOpensPage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        for (int page = 0; page < 7; ++page) {
            const QString button = QString("SpeedButton%1").arg(page + 4);
            QTest::newRow(qPrintable(button)) << button << page;
        }
    }
    void toolButtonOpensPage() {
        QFETCH(QString, button);
        QFETCH(int, page);
        // Starts from a page that none of these buttons opens. From the start page, SpeedButton4
        // would pass even if it did nothing.
        Open(7);
        const auto generation = Layer().Generation();
        Click(button);
        QCOMPARE(Control<PageControl>("PageControl1")->CurrentIndex(), page);
        // A second press must stay on the page, not toggle back, and the generation check below
        // shows that neither press drew or cleared anything.
        Click(button);
        QCOMPARE(Control<PageControl>("PageControl1")->CurrentIndex(), page);
        QCOMPARE(Layer().Generation(), generation);
    }

    void tabClickOpensPage() {
        auto* tabs = Control<PageControl>("PageControl1")->TabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(7).center());
        QCOMPARE(Control<PageControl>("PageControl1")->CurrentIndex(), 7);
        QVERIFY(Control("Edit11")->isVisible());
        // The tab's place is asked for again after the first click, so the case doesn't depend on
        // whether choosing a tab rearranges the bar's rows. The loop below then makes sure that no
        // tab has ended up outside the bar.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(2).center());
        QCOMPARE(Control<PageControl>("PageControl1")->CurrentIndex(), 2);
        for (int i = 0; i < tabs->Count(); ++i) {
            QVERIFY(tabs->rect().contains(tabs->TabRect(i)));
        }
    }

    void buildButtonDraws_data() { FamilyBuilds(); }
    void buildButtonDraws() {
        QFETCH(int, row);
        DrawMarker();
        BuildInBlue();
        QCOMPARE(Layer().Pixel(kProbeColumn, row), kBlue);
        QCOMPARE(Layer().Pixel(kProbeColumn, kMarkerRow), kRed);  // curves pile up
        QVERIFY(dialogs_->shown.empty());
    }

    void clearBeforeBox_data() { FamilyBuilds(); }
    void clearBeforeBox() {
        QFETCH(int, row);
        QFETCH(QString, clearBox);
        DrawMarker();
        // Ticked only after the marker is drawn, so the clearing seen is that of the build under
        // test. A white pixel on the marker's row proves that the older curve is gone, and the
        // blue one that the clearing came before the drawing.
        Control<QAbstractButton>(clearBox)->setChecked(true);
        BuildInBlue();
        QCOMPARE(Layer().Pixel(kProbeColumn, row), kBlue);
        QCOMPARE(Layer().Pixel(kProbeColumn, kMarkerRow), kWhite);
    }

    void clearButton() {
        // A new window's layer is white already, so without the marker the case would pass with a
        // button that does nothing.
        DrawMarker();
        Click("SpeedButton1");
        QVERIFY(LayerIsWhite());
    }

    void emptyFieldStopsSilently() {
        DrawMarker();
        const auto generation = Layer().Generation();
        // With the box ticked, a build that cleared the layer before it read the fields would show
        // up in the generation number. The empty field has to be noticed before anything is
        // touched.
        Control<QAbstractButton>("CheckBox2")->setChecked(true);
        SetText("Edit2", "");
        Click("BitBtn1");
        QCOMPARE(Layer().Generation(), generation);
        QVERIFY(dialogs_->shown.empty());
    }

    void pointerReadout_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        // A pixel reads as x = column / 20 - 10 and y = 10 - row / 20, with y growing upwards. The
        // last pixel, 399, therefore gives 9.95 and -9.95, never the full 10, and the origin reads
        // a plain "0".
        QTest::newRow("top left") << QPoint(0, 0) << '.' << "-10"
                                  << "10";
        QTest::newRow("origin") << QPoint(200, 200) << '.' << "0"
                                << "0";
        QTest::newRow("bottom right") << QPoint(399, 399) << '.' << "9.95"
                                      << "-9.95";
        QTest::newRow("decimal comma") << QPoint(399, 399) << ',' << "9,95"
                                       << "-9,95";
    }
    void pointerReadout() {
        QFETCH(QPoint, at);
        QFETCH(char, separator);
        QFETCH(QString, x);
        QFETCH(QString, y);
        ChangeSeparator(separator);
        // Sent straight to the layer: Qt drops a synthetic move to where the pointer already is.
        QWidget* layer = Control("Image1");
        QMouseEvent move(QEvent::MouseMove, at, layer->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(layer, &move);
        QCOMPARE(Control<QLabel>("Label32")->text(), x);
        QCOMPARE(Control<QLabel>("Label33")->text(), y);
    }

    // After a change of locale every part of the window reads and writes numbers with the new
    // separator: the line's page builds from "0,5", the list and the strip write it so, the page
    // shows it back when the curve is opened, and the value page works "1,5*2" out.
    void everyPartFollowsAChangeOfSeparator() {
        ChangeSeparator(',');
        SetText("Edit1", "0,5");
        SetText("Edit2", "1");
        Click("BitBtn1");
        QVERIFY(dialogs_->shown.empty());
        const QAbstractItemModel* list = Control<QListView>("CurveList")->model();
        QCOMPARE(list->index(0, 0).data().toString(), QString("y=0,5x+1"));
        QCOMPARE(Control<QLineEdit>("CoefficientField_k")->text(), QString("0,5"));
        // Overwritten so that the "0,5" found after the double click must have come from the curve
        // and can't be what was typed before.
        SetText("Edit1", "2");
        form_->CurveDoubleClick(0);
        QCOMPARE(Control<QLineEdit>("Edit1")->text(), QString("0,5"));
        Open(7);
        // There is no x in this expression, so the argument plays no part in the result: 1,5 * 2 =
        // 3. Read with a decimal point instead, "1,5" would be no number.
        SetText("Edit11", "1,5*2");
        SetText("Edit12", "0");
        Click("SpeedButton2");
        QCOMPARE(Control<QLineEdit>("Edit13")->text(), QString("3"));
    }

    // "Вид" → "Сетка" puts the grid under the axes and the curves on the window, leaves the
    // drawing layer as it was, and is remembered; switched off, the plot is as before.
    void gridSwitchedOnAndOff() {
        // Taken before the line is built, yet compared below with the background after it: the
        // curve belongs to Image1 and leaves no trace on Image2.
        const QImage before = Grab("Image2");
        Click("BitBtn1");
        const QImage layer = Grab("Image1");
        auto* grid = form_->findChild<QAction*>("GridAction");
        QVERIFY(grid && grid->isCheckable() && !grid->isChecked());
        grid->trigger();
        QVERIFY(ReadViewOption("GridAction"));
        const QImage shown = Grab("Image2");
        // Column 20 is x = -9, row 20 is y = 9, column 380 is x = 9 and column 0 the left edge.
        // The other coordinate of each point keeps clear of a crossing and of the axes.
        for (const QPoint at : {QPoint(20, 7), QPoint(7, 20), QPoint(380, 391), QPoint(0, 33)}) {
            QCOMPARE(shown.pixel(at), kGridColour);
        }
        // The first two points lie one pixel beside a grid line, which shows that the lines are
        // one pixel wide on that side. The last two are where a grid line meets an axis: the axis
        // must keep its own colour there.
        for (const QPoint at : {QPoint(21, 7), QPoint(7, 21), QPoint(200, 20), QPoint(20, 200)}) {
            QCOMPARE(shown.pixel(at), before.pixel(at));
        }
        QCOMPARE(Grab("Image1"), layer);
        grid->trigger();
        QVERIFY(!ReadViewOption("GridAction"));
        QCOMPARE(Grab("Image2"), before);
    }

    // "Вид" → "Деления на осях", after "Сетка", is off at first; switched on, the plot's
    // background shows the axes' ticks and numbers as the picture at 100 % does, the drawing layer
    // stays as it was, and the next window starts with them; switched off, the plot is as before.
    void ticksSwitchedOnAndOff() {
        const QImage before = Grab("Image2");
        Click("BitBtn1");
        const QImage layer = Grab("Image1");
        auto* ticks = form_->findChild<QAction*>("TicksAction");
        QVERIFY(ticks && ticks->isCheckable() && !ticks->isChecked());
        QCOMPARE(ticks->text(), QString("Деления на осях"));
        const QList<QAction*> view = form_->findChild<QMenu*>("ViewMenu")->actions();
        // The position is compared within the menu's own list of actions, so a new entry put
        // between the two breaks this check.
        QCOMPARE(view.indexOf(ticks), view.indexOf(Control<QAction>("GridAction")) + 1);
        ticks->trigger();
        QVERIFY(ReadViewOption("TicksAction"));
        const QImage shown = Grab("Image2");
        const EndLabels labels = WindowEndLabels();
        // The same background as the picture export draws it, at scale 1 and with ticks but no
        // dots, cut down to the plot so that its pixels match the window's one to one.
        const QImage picture =
            PlotPart(PlotImage({}, 1, labels, {.ticks = true, .dots = {}}), labels, 1);
        std::vector<QRect> panels;
        for (const EndLabel& label : labels.labels) {
            panels.push_back(label.box);
        }
        int changed = 0;
        for (int row = 0; row < picture.height(); ++row) {
            for (int column = 0; column < picture.width(); ++column) {
                // Pixels under the end labels' boxes are left out; everywhere else the two
                // drawings must agree exactly.
                if (!UnderPanel(panels, QRect(column, row, 1, 1))) {
                    QVERIFY2(shown.pixel(column, row) == picture.pixel(column, row),
                             qPrintable(QString("%1, %2").arg(column).arg(row)));
                    // Counts the compared pixels that the ticks changed. If the ticks drew nothing
                    // in either place, the two images could still agree, and only this count would
                    // tell.
                    changed += shown.pixel(column, row) != before.pixel(column, row);
                }
            }
        }
        QVERIFY(changed > 0);
        QCOMPARE(Grab("Image1"), layer);
        // A second window beside the first, made while the option is on, so its action and its
        // background can only come from what was remembered.
        const std::unique_ptr<TForm1> next = NewWindow();
        QVERIFY(next->findChild<QAction*>("TicksAction")->isChecked());
        QCOMPARE(FindControl<QWidget>(next.get(), "Image2")
                     ->grab()
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
                 shown);
        // Besides testing the way back, this leaves the remembered option off.
        ticks->trigger();
        QVERIFY(!ReadViewOption("TicksAction"));
        QCOMPARE(Grab("Image2"), before);
    }

    // "График" → "Особые точки" marks the special points over the curves, follows the curve list,
    // is remembered, and switched off leaves the plot as it was.
    void specialPointsSwitchedOnAndOff() {
        Open(1);
        SetText("Edit5", "-4");
        Click("BitBtn3");
        // Taken after the build, so it already holds the parabola, and the dots are the only
        // difference that switching the points on may make.
        const QImage before = Grab("Image1");
        auto* points = form_->findChild<QAction*>("PointsAction");
        QVERIFY(points && points->isCheckable() && !points->isChecked());
        points->trigger();
        QVERIFY(ReadViewOption("PointsAction"));
        // The vertex (0; -4) and the zeros x = ±2.
        const QImage shown = Grab("Image1");
        // With 20 pixels a unit, y = -4 is row 200 + 80 = 280, and x = -2 and 2 are columns 160
        // and 240 on the axis row 200.
        for (const QPoint at : {QPoint(200, 280), QPoint(160, 200), QPoint(240, 200)}) {
            QCOMPARE(shown.pixel(at), kDotColour);
        }
        points->trigger();
        QVERIFY(!ReadViewOption("PointsAction"));
        QCOMPARE(Grab("Image1"), before);
        // They follow the list: cleared, no curves and no dots.
        points->trigger();
        // Clears while the points are switched on, which shows that the dots are worked out from
        // the current curves and not kept from when the option was chosen.
        Click("SpeedButton1");
        QVERIFY(Grab("Image1").pixel(200, 280) != kDotColour);
        // The fourth trigger: on, off, on and off again, so the remembered option ends as it
        // began.
        points->trigger();
    }

    void calculationOfStartTexts() {
        Open(7);
        Click("SpeedButton2");
        // The start texts are 2*x^2+3*x+4 with x = 2: 8 + 6 + 4 = 18.
        QCOMPARE(Control<QLineEdit>("Edit13")->text(), QString("18"));
        QVERIFY(dialogs_->shown.empty());
    }

    // Each failure reaches the report once, in order, the layer and the result field keep what
    // they had, and the window goes on working.
    void failuresReported_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("coefficient no number")
            << 1 << "Edit4"
            << "abc"
            << "BitBtn3" << QStringList{"error: 'abc' is not a valid floating point value"};
        // Unlike the line's page, where an empty field stops the build without a word
        // (emptyFieldStopsSilently), the logarithm's page reports an empty k.
        QTest::newRow("logarithm of empty k")
            << 5 << "Edit9"
            << ""
            << "BitBtn7" << QStringList{"error: '' is not a valid floating point value"};
        QTest::newRow("logarithm k = 0")
            << 5 << "Edit9"
            << "0"
            << "BitBtn7" << QStringList{"message: Коэффициент k должен быть положительным"};
        QTest::newRow("argument no number")
            << 7 << "Edit12"
            << "x"
            << "SpeedButton2" << QStringList{"error: 'x' is not a valid floating point value"};
        // One press gives two reports: the message about the brackets and then the error for the
        // text as a number. The comparison covers their order as well.
        QTest::newRow("brackets do not balance")
            << 7 << "Edit11"
            << "(2+3"
            << "SpeedButton2"
            << QStringList{"message: Неверное количество скобок.",
                           "error: '(2+3' is not a valid floating point value"};
        // Only a curve reads the parameters a, b, c and k.
        QTest::newRow("parameter in a value")
            << 7 << "Edit11"
            << "2a"
            << "SpeedButton2" << QStringList{"error: '2a' is not a valid floating point value"};
        // The tags must come through to the report letter by letter and not be taken for
        // formatting.
        QTest::newRow("markup stays text")
            << 7 << "Edit12"
            << "<b>1</b>"
            << "SpeedButton2"
            << QStringList{"error: '<b>1</b>' is not a valid floating point value"};
    }
    void failuresReported() {
        QFETCH(int, page);
        QFETCH(QString, edit);
        QFETCH(QString, text);
        QFETCH(QString, button);
        QFETCH(QStringList, shown);
        DrawMarker();
        const auto generation = Layer().Generation();
        // The clear-before boxes of the parabola and the logarithm, the two pages whose builds
        // fail in this table. Ticked, they would reveal a build that clears the layer before it
        // finds the field wrong.
        for (const char* box : {"CheckBox3", "CheckBox7"}) {
            Control<QAbstractButton>(box)->setChecked(true);
        }
        Open(page);
        SetText(edit, text);
        Click(button);
        QStringList reported;
        for (const std::string& line : dialogs_->shown) {
            reported << QString::fromStdString(line);
        }
        QCOMPARE(reported, shown);
        QCOMPARE(Layer().Generation(), generation);
        // "0" is the field's start text. It must survive a failed calculation, and the failed
        // builds must not touch it either.
        QCOMPARE(Control<QLineEdit>("Edit13")->text(), QString("0"));

        Open(0);
        // Edit1 still holds the "0" from DrawMarker, so this one field is enough for y = 5, row
        // 100. The curve is red because the line page's colour was never changed.
        SetText("Edit2", "5");
        Click("BitBtn1");
        QCOMPARE(Layer().Pixel(kProbeColumn, 100), kRed);
    }

    // Enter and the keypad's Enter in any coefficient field build, as the button does.
    void enterInACoefficientBuilds_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("key");
        QTest::newRow("k, Return") << "Edit1" << int(Qt::Key_Return);
        QTest::newRow("b, keypad Enter") << "Edit2" << int(Qt::Key_Enter);
    }
    void enterInACoefficientBuilds() {
        QFETCH(QString, edit);
        QFETCH(int, key);
        Open(0);
        SetText("Edit1", "0");
        SetText("Edit2", "5");
        QTest::keyClick(Control<QLineEdit>(edit), Qt::Key(key));
        QCOMPARE(Layer().Pixel(kProbeColumn, 100), kRed);
        // Exactly one curve: a key press handled both by the field and by the button would draw
        // the same pixels but add two.
        QCOMPARE(form_->PlotState().curves.size(), std::size_t(1));
    }

    void f10OpensTheMenuBar() {
        QTest::keyClick(form_.get(), Qt::Key_F10);
        QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup != nullptr);
        QCOMPARE(popup->objectName(), QString("N1"));
        // Closed here so that cleanup doesn't take the window away under an open menu.
        popup->close();
    }

    // The grey line below the tools says how the calculator reads what school reads otherwise,
    // only while that applies; the value stays the calculator's.
    void readingNoteFollowsTheExpression() {
        Open(7);
        auto* note = Control<QLabel>("ReadingNote");
        QVERIFY(!note->isVisible());
        SetText("Edit11", "-2^2");
        QVERIFY(note->isVisible());
        QCOMPARE(note->textFormat(), Qt::PlainText);
        // The calculator ties the sign to the number, so -2^2 is 4 where school reads -4. The note
        // says so, and the calculation below keeps to 4.
        QVERIFY(note->text().startsWith("Знак относится к числу: -2^2 = (-2)^2 = 4."));
        // The note takes room above the curve list, so the list has to start below it and not be
        // covered.
        QVERIFY(Control("CurveList")->geometry().top() >= note->geometry().bottom());
        Click("SpeedButton2");
        QCOMPARE(Control<QLineEdit>("Edit13")->text(), QString("4"));
        Open(0);
        QVERIFY(!note->isVisible());
        Open(7);
        // Before a letter the sign applies after the power, as in school, so there is nothing to
        // note: with x = 3 the value is -9 + 4 = -5, not 9 + 4 = 13.
        SetText("Edit11", "-x^2+4");
        QVERIFY(!note->isVisible());
        SetText("Edit12", "3");
        Click("SpeedButton2");
        QCOMPARE(Control<QLineEdit>("Edit13")->text(), QString("-5"));
    }

    // The loop ends with exit code 0 once "Выход" has closed the only window.
    void exitFromMenu() {
        // Queued, so that it fires once exec() is running. Triggered directly, the action would
        // close the window before there was a loop to end.
        QTimer::singleShot(0, this, [this] { Control<QAction>("N2")->trigger(); });
        // If "Выход" fails to end the loop, this does so after five seconds with code 3, and the
        // comparison fails instead of the test hanging.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(3); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form_->isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after the
// class because a Q_OBJECT class defined in a .cpp file needs its generated code in the same
// translation unit.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
