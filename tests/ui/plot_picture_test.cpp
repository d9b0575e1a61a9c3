// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's picture as the window gives it: the pixels against the window's layer, the end values
// against its panels, printing, and the window's export and copy.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <set>
#include <vector>

#include "files/graphs_file.h"
#include "picture/plot_picture.h"
#include "study/plot_points.h"
#include "study/study.h"
#include "study/trace_label.h"
#include "tests/support/crowded_curves.h"
#include "tests/support/picture_inspection.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/ui/window_fixture.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "ui/plot_printing.h"
#include "ui/program_module.h"
#include "ui/special_dots.h"
#include "ui/widgets/colour_box.h"
#include "ui/window_end_labels.h"
#include "vector_output/page_output.h"

namespace {

// The picture test compares these colours directly with QImage::pixel, so MakeRgb has to give the
// value that QImage reports for an opaque pixel of that colour.
constexpr Rgb kBlack = MakeRgb(0, 0, 0);
constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr Rgb kFuchsia = MakeRgb(255, 0, 255);
constexpr Rgb kGreen = MakeRgb(0, 128, 0);
constexpr Rgb kNavy = MakeRgb(0, 0, 128);
constexpr Rgb kMaroon = MakeRgb(128, 0, 0);
constexpr Rgb kTeal = MakeRgb(0, 128, 128);
constexpr Rgb kPurple = MakeRgb(128, 0, 128);

// One side serves for rows as well as columns, so the tests here rely on the layer being square.
constexpr int kSide = DrawingLayer::kWidth;

// The end value panels at that scale, where nothing but the panel shows: over the plot as the
// window places them, or, moved by the plot's corner, on the picture.
std::vector<QRect> PanelBoxes(int scale, QPoint corner = {}) {
    std::vector<QRect> boxes;
    for (const PanelSpec& panel : kPanels) {
        // The corner is added after scaling, so it must already be in picture pixels. At scale 2 a
        // panel 10 units right of the plot area's left edge starts at 20 plus corner.x(). A panel
        // that sticks out to the left or above gets a negative offset before the corner is added.
        boxes.emplace_back((panel.box.x - kFormLayout.plot_area.x) * scale + corner.x(),
                           (panel.box.y - kFormLayout.plot_area.y) * scale + corner.y(),
                           panel.box.width * scale, panel.box.height * scale);
    }
    return boxes;
}

// The box around the pixels near a colour, within `area` (the whole picture when empty): a line
// drawn smooth has few pixels of its exact colour.
QRect Where(const QImage& picture, QRgb colour, QRect area = {}) {
    if (area.isEmpty()) {
        area = picture.rect();
    }
    area &= picture.rect();
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (std::max({std::abs(qRed(pixel) - qRed(colour)),
                          std::abs(qGreen(pixel) - qGreen(colour)),
                          std::abs(qBlue(pixel) - qBlue(colour))}) <= 60) {
                found |= QRect(x, y, 1, 1);
            }
        }
    }
    return found;
}

// The printing module's stand-in: it records what the window offers and asks for, answers the
// choices as set beforehand, and prints on a page of 600 x 800 pixels.
struct RecordingPrinter final : PageOutput {
    void WriteSvg(QIODevice&, int, const QString&, const Painting&) const override {}
    bool Print(QWidget* over, const QString& name, const QString& title,
               std::vector<Choice>& choices, const Painting& paint) const override {
        parent = over;
        document = name;
        choices_title = title;
        offered.clear();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            offered << choices[i].text + (choices[i].on ? " +" : " -");
            if (i < answer.size()) {
                choices[i].on = answer[i];
            }
        }
        page = QImage(600, 800, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        paint(painter, QRectF(0, 0, 600, 800));
        return true;
    }
    std::vector<bool> answer;  // the choices as the user leaves them; as offered when empty
    mutable QWidget* parent = nullptr;
    mutable QString document;
    mutable QString choices_title;
    mutable QStringList offered;  // each choice's text, then " +" when ticked or " -"
    mutable QImage page;
};

// A graphs file the window opens: the one way onto the window for an expression curve.
constexpr int kOpenedExpression = -1;

// One press of a family page's build button, or an expression curve opened from a file.
struct Build {
    // From 0 to 6, an index into the tables in Press, or kOpenedExpression.
    int page;
    // In the order of the page's edit fields, and no more of them than the page has. For an opened
    // expression the first text is the expression itself.
    QStringList texts;
    Rgb colour;
    // Has no effect on an opened expression, which presses no button.
    bool clear_before = false;
};

struct CurveSet {
    std::vector<Build> builds;
    std::vector<int> hidden = {};  // rows of the curve list unticked afterwards
};

}  // namespace

// QFETCH and addColumn carry the set in a QVariant, which needs the type declared here, at global
// scope and after its definition.
Q_DECLARE_METATYPE(CurveSet)

class PlotPictureTest : public WindowFixture {
    Q_OBJECT

  private:
    ScriptedFileDialogs files_;
    const EndLabels labels_ = WindowEndLabels();
    // The printing module from where it was built: the window looks for it beside the program.
    ProgramModule print_module_{ProgramModule::Name::Print,
                                {QStringLiteral(KRIVELLA_PRINT_MODULE_DIR)}};

    // A failed QVERIFY in a helper marks the test as failed but returns only from the helper, so
    // the calling test goes on.
    void Press(const Build& build) {
        if (build.page == kOpenedExpression) {
            // The folder and its file vanish at the return, so the file has to be read within
            // OpenGraphsFile.
            QTemporaryDir folder;
            const QString path = folder.filePath("expression.krivella");
            QVERIFY(!WriteGraphsFile(path, {MakeCurve(Family::Expression, {}, build.colour,
                                                      build.texts[0].toStdString())}));
            QVERIFY(form_->OpenGraphsFile(path));
            return;
        }
        // The three tables are indexed by page, and the numbers in the names don't follow the
        // pages: page 1 has BitBtn3, page 6 has CheckBox1, and page 3 has Edit8 while page 4 has
        // Edit7. Only the colour boxes are regular, page 3 having ColorBox4.
        static const char* const kButtons[] = {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5",
                                               "BitBtn6", "BitBtn7", "BitBtn8"};
        static const char* const kClearBoxes[] = {"CheckBox2", "CheckBox3", "CheckBox4",
                                                  "CheckBox5", "CheckBox6", "CheckBox7",
                                                  "CheckBox1"};
        static const std::vector<QStringList> kEdits = {
            {"Edit1", "Edit2"}, {"Edit3", "Edit4", "Edit5"},
            {"Edit6"},          {"Edit8"},
            {"Edit7"},          {"Edit9"},
            {"Edit10"}};
        Open(build.page);
        for (qsizetype i = 0; i < build.texts.size(); ++i) {
            Control<QLineEdit>(kEdits[std::size_t(build.page)][i])->setText(build.texts[i]);
        }
        QVERIFY(Control<ColourBox>(QString("ColorBox%1").arg(build.page + 1))
                    ->SelectColour(Colour::FromRgb(build.colour)));
        // Set on each press, ticked or not, so that a tick from an earlier press on the same page
        // doesn't clear the list again.
        Control<QAbstractButton>(kClearBoxes[build.page])->setChecked(build.clear_before);
        QTest::mouseClick(Control<QAbstractButton>(kButtons[build.page]), Qt::LeftButton);
    }

    void DrawSomeCurves() {
        Press({0, {"1", "2"}, kRed});
        Press({3, {"2"}, kBlue});
        // Makes sure both presses gave a curve, so that the tests don't go on to compare pictures
        // of an empty plot.
        QCOMPARE(form_->PlotState().curves.size(), std::size_t(2));
    }

    // Shortcuts reach only the active window.
    void ActivateWindow() {
        form_->activateWindow();
        // Activation comes from the window system some time after the request, so a key sent at
        // once could miss the window.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

  private slots:
    void init() {
        files_ = {};
        ForgetSession();
        OpenWindow('.', &files_);
        form_->SetPageOutput(print_module_.Get<PageOutput>());
    }
    void cleanup() { CloseWindow(); }

    void pictureAtOneIsTheWindowsPlot_data() {
        QTest::addColumn<CurveSet>("set");
        // Presses each of the seven pages at least once, and so goes through each entry of the
        // tables in Press.
        QTest::newRow("every family") << CurveSet{{{0, {"-4", "1"}, kRed},
                                                   {0, {"0", "10"}, kMaroon},
                                                   {1, {"0.5", "1", "-6"}, kBlue},
                                                   {2, {"-3"}, kGreen},
                                                   {3, {"3"}, kFuchsia},
                                                   {4, {"0.25"}, kNavy},
                                                   {5, {"2"}, kTeal},
                                                   {6, {"0.7"}, kPurple}}};
        QTest::newRow("expression curve")
            << CurveSet{{{kOpenedExpression, {"x^3/20-x"}, kPurple}, {0, {"1", "0"}, kRed}}};
        // The function has no value at x = 2, so the picture has to break the curve just where the
        // layer does.
        QTest::newRow("expression with a pole")
            << CurveSet{{{kOpenedExpression, {"1/(x-2)"}, kBlue}, {2, {"1"}, kRed}}};
        // White is the layer's see-through colour: the axes stay, and a white curve drawn over
        // another takes its pixels away.
        QTest::newRow("white curves") << CurveSet{{{0, {"0", "0"}, kWhite},
                                                   {1, {"1", "0", "0"}, kWhite},
                                                   {0, {"1", "0"}, kRed},
                                                   {0, {"-1", "0.1"}, kWhite}}};
        // In the order of building, rows 0 and 2 are the red and the green curve; blue and maroon
        // stay.
        QTest::newRow("hidden curves") << CurveSet{{{0, {"0", "5"}, kRed},
                                                    {3, {"1"}, kBlue},
                                                    {1, {"-1", "0", "4"}, kGreen},
                                                    {6, {"1"}, kMaroon}},
                                                   {0, 2}};
        // The third press clears red and blue. Pixels of theirs left on the layer would show up
        // against the picture, which is made from the list of curves.
        QTest::newRow("clear before") << CurveSet{{{0, {"0", "5"}, kRed},
                                                   {2, {"2"}, kBlue},
                                                   {4, {"1"}, kGreen, true},
                                                   {5, {"0.5"}, kNavy}}};
    }
    // Sets the picture made afresh from the curve list against the layer the window holds after
    // the same presses. Both have to agree on the order of curves, on hidden ones and on cleared
    // ones.
    void pictureAtOneIsTheWindowsPlot() {
        QFETCH(CurveSet, set);
        for (const Build& build : set.builds) {
            Press(build);
        }
        auto* list = Control<QListView>("CurveList");
        for (int row : set.hidden) {
            // Goes through the model's check state, as a click on the tick does; false would mean
            // that the model refused the change.
            QVERIFY(list->model()->setData(list->model()->index(row, 0), Qt::Unchecked,
                                           Qt::CheckStateRole));
        }
        // A refused build would leave the curve out of both the list and the layer, and the
        // comparison would still pass.
        QVERIFY(dialogs_->shown.empty());
        const Plot& plot = form_->PlotState();
        const QImage whole = PlotImage(plot.curves, 1, labels_);
        QCOMPARE(whole.size(), QSize(PictureSide(labels_), PictureSide(labels_)));
        // Without the border, a column and row of the picture mean the same point as on the layer.
        const QImage picture = PlotPart(whole, labels_, 1);
        const std::vector<QRect> panels = PanelBoxes(1);
        int curve_pixels = 0;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                // The panels cover the plot in the picture but are not part of the layer, so their
                // pixels can't be compared.
                if (UnderPanel(panels, QRect(column, row, 1, 1))) {
                    continue;
                }
                const Rgb drawn = plot.layer.Pixel(column, row);
                curve_pixels += drawn != kWhite;
                // Where the layer is white the ground shows through: black on the middle column
                // and row, which are 200 for a side of 400, and white elsewhere.
                const Rgb ground = column == kSide / 2 || row == kSide / 2 ? kBlack : kWhite;
                const Rgb expected = drawn != kWhite ? drawn : ground;
                QVERIFY2(picture.pixel(column, row) == expected,
                         qPrintable(QString("pixel %1, %2 is %3, the window shows %4")
                                        .arg(column)
                                        .arg(row)
                                        .arg(picture.pixel(column, row), 8, 16)
                                        .arg(expected, 8, 16)));
            }
        }
        // An empty layer would match a picture of bare axes, so at least one curve pixel is
        // required.
        QVERIFY(curve_pixels > 0);
    }

    // The end values are the window's panels, pixel for pixel and whole: they stand out of the
    // plot into the picture's border as out of the plot area on the window.
    void endValuesAreTheWindowsPanels() {
        const QImage picture = PlotImage({}, 1, labels_);
        const std::vector<QRect> boxes = PanelBoxes(1, PlotCorner(labels_, 1));
        for (std::size_t i = 0; i < kPanels.size(); ++i) {
            const QImage shown = Control(kPanels[i].name)->grab().toImage();
            // Grabbed images are in device pixels, so the sizes agree only at a device pixel ratio
            // of 1.
            QCOMPARE(shown.size(), boxes[i].size());
            // Checked before the copy, because QImage::copy accepts a box beyond the image and
            // fills in the rest.
            QVERIFY2(picture.rect().contains(boxes[i]), kPanels[i].name);
            // QImages of different formats are unequal even with the same pixels, hence the
            // conversion.
            QCOMPARE(picture.copy(boxes[i]), shown.convertToFormat(QImage::Format_RGB32));
        }
    }

    // A finer picture has the panels whole on the same boxes: their frames are the window's
    // pixels made finer, their digits stand where the window's do, and nothing of them shows

    void printingIsOnePageWithTheCurves() {
        QTemporaryDir folder;
        const QString path = folder.filePath("печать.pdf");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        {
            QPainter painter(&printer);
            PaintPrintedPlot(
                painter,
                QRectF(QPointF(0, 0),
                       printer.pageLayout().paintRectPixels(printer.resolution()).size()),
                {MakeCurve(Family::Parabola, {1, 0, -5}, kRed)});
        }
        QVERIFY(QFileInfo(path).size() > 0);
        const QByteArray pdf = FileBytes(path);
        QCOMPARE(PdfPageCount(pdf), 1);
        // Something is stroked in the curve's red, and more than the axes.
        static const QRegularExpression red(QStringLiteral("(^|\\s)1 0 0 (RG|SC|SCN)\\b"));
        const QString contents = QString::fromLatin1(PdfContents(pdf));
        QVERIFY2(contents.contains(red), qPrintable(contents.left(2000)));
        QVERIFY(contents.count(QRegularExpression(QStringLiteral("\\sl\\n"))) > 50);
    }

    // Printed lines are about 0.4 mm wide on paper whatever the printer's dots: across the flat
    // curve y = 2 at x = -5.
    void printedLinesReadOnPaper_data() {
        QTest::addColumn<int>("dpi");
        QTest::newRow("300 dpi") << 300;
        QTest::newRow("600 dpi") << 600;
    }
    void printedLinesReadOnPaper() {
        QFETCH(int, dpi);
        QImage page(1000, 1300, QImage::Format_RGB32);
        page.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        page.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        page.fill(Qt::white);
        const std::vector<Curve> curves = {MakeCurve(Family::Line, {0, 2, 0}, kRed)};
        {
            QPainter painter(&page);
            PaintPrintedPlot(painter, QRectF(page.rect()), curves);
        }
        const QRectF plot = LayOutSheet(QRectF(page.rect()), page, curves, {}).plot;
        const double per_pixel = plot.width() / PictureSide(labels_);
        const int margin = PictureMargin(labels_);
        const int column = int(plot.left() + (margin + 100.5) * per_pixel);
        const int row = int(plot.top() + (margin + 160.5) * per_pixel);
        double ink = 0;
        for (int y = row - 20; y <= row + 20; ++y) {
            const QRgb pixel = page.pixel(column, y);
            ink += qRed(pixel) > qGreen(pixel) ? (255 - qGreen(pixel)) / 255.0 : 0;
        }
        const double expected = 0.4 / 25.4 * dpi;
        QVERIFY2(std::abs(ink - expected) <= 0.6,
                 qPrintable(QString("%1 dots, not %2").arg(ink).arg(expected)));
    }

    // Many curves make columns; what does not fit under a plot of half the page is left out, and
    // the last line says how much.
    void printedSheetKeepsToThePage() {
        std::vector<Curve> curves;
        for (int k = 0; k < 60; ++k) {
            curves.push_back(MakeCurve(Family::Line, {double(k), 1, 0}, kBlue));
        }
        const PrintedExtras extras{
            .curve_list = true, .study = StudyCurve(curves[5], '.'), .separator = '.'};
        QImage page(600, 600, QImage::Format_RGB32);
        const PrintedSheet whole = LayOutSheet(QRectF(0, 0, 600, 100000), page, curves, extras);
        const PrintedSheet sheet = LayOutSheet(QRectF(page.rect()), page, curves, extras);
        QVERIFY(sheet.plot.width() >= 300);
        QCOMPARE(sheet.plot.top(), 0.0);
        std::set<double> rows;
        for (const SheetText& text : sheet.texts) {
            QVERIFY2(QRectF(page.rect()).contains(text.box), qPrintable(text.text));
            if (!text.swatch.isEmpty()) {
                rows.insert(text.box.top());
            }
        }
        QVERIFY(rows.size() > 1 && rows.size() < 30);
        const qsizetype kept = qsizetype(sheet.texts.size()) - 1;
        QVERIFY(kept > 0 && kept < qsizetype(whole.texts.size()));
        QCOMPARE(sheet.texts.back().text,
                 QString("Не поместилось на лист строк: %1.").arg(whole.texts.size() - kept));
        for (qsizetype i = 0; i < kept; ++i) {
            QCOMPARE(sheet.texts[i].text, whole.texts[i].text);
        }
    }

    // The window prints through the printing module, the document named as the window, with the
    // plot square in the middle of the page; without the module it says so and prints nothing.
    void printingGoesThroughTheModule() {
        RecordingPrinter printer;
        DrawSomeCurves();
        form_->SetPageOutput(&printer);
        Control<QAction>("PrintAction")->trigger();
        QCOMPARE(printer.parent, form_.get());
        QCOMPARE(printer.document, QString("Кривелла"));
        QVERIFY(dialogs_->errors.empty());
        // What it can add under the plot, off at first.
        QCOMPARE(printer.choices_title, QString("Лист"));
        QCOMPARE(printer.offered, QStringList({"Список графиков под рисунком -",
                                               "Исследование выбранного графика -"}));
        const QRect red = Where(printer.page, kRed);
        QVERIFY(!red.isEmpty());
        QVERIFY(QRect(0, 100, 600, 600).contains(red));

        form_->SetPageOutput(nullptr);  // the window's own: not beside the test
        Control<QAction>("PrintAction")->trigger();
        QCOMPARE(dialogs_->errors,
                 std::vector<std::string>{
                     "Не удалось напечатать график: не загружается модуль печати."});
    }

    // Asked for, the page has the list of the shown curves under the plot and the study of the
    // selected one, with its special points' letters while the plot shows them; the choices
    // are offered again as they were printed, also in a later run.
    void printingAddsTheListAndTheStudy_data() {
        QTest::addColumn<bool>("curve_list");
        QTest::addColumn<bool>("study");
        QTest::addColumn<bool>("points");
        QTest::newRow("list") << true << false << false;
        QTest::newRow("study") << false << true << false;
        QTest::newRow("both, with the points") << true << true << true;
    }
    void printingAddsTheListAndTheStudy() {
        QFETCH(bool, curve_list);
        QFETCH(bool, study);
        QFETCH(bool, points);
        DrawSomeCurves();
        Press({1, {"-1", "0", "4"}, kGreen});
        auto* list = Control<QListView>("CurveList");
        QVERIFY(
            list->model()->setData(list->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
        list->setCurrentIndex(list->model()->index(2, 0));
        if (points) {
            Control<QAction>("PointsAction")->trigger();
            // Found on a thread of their own, then shown.
            QTRY_VERIFY(!Where(Control("Image1")->grab().toImage(), kDotColour).isEmpty());
        }
        RecordingPrinter printer;
        printer.answer = {curve_list, study};
        form_->SetPageOutput(&printer);
        Control<QAction>("PrintAction")->trigger();
        QVERIFY(dialogs_->errors.empty());

        // The page the window should have printed, made here from its parts.
        const std::vector<Curve>& curves = form_->PlotState().curves;
        const PlotPoints found(curves, '.');
        PrintedExtras extras{.curve_list = curve_list, .study = std::nullopt, .separator = '.'};
        if (study) {
            extras.study = StudyCurve(curves[2], '.');
            if (points) {
                const std::vector<StudyLine> lettered = PlotPointLines(found, 2);
                QVERIFY(!lettered.empty());
                extras.study->lines.insert(extras.study->lines.end(), lettered.begin(),
                                           lettered.end());
            }
        }
        const PictureOverlays overlays{
            .grid = false, .dots = points ? SpecialDots(found) : std::vector<OverlayDot>{}};
        QImage expected(printer.page.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        {
            QPainter painter(&expected);
            PaintPrintedPlot(painter, QRectF(expected.rect()), curves, overlays, extras);
        }
        QVERIFY(printer.page == expected);

        // The shown curves in their colours, under the plot, the study after them.
        const PrintedSheet sheet = LayOutSheet(QRectF(expected.rect()), expected, curves, extras);
        QStringList texts;
        for (const SheetText& text : sheet.texts) {
            QVERIFY2(QRectF(expected.rect()).contains(text.box), qPrintable(text.text));
            QVERIFY2(text.box.top() > sheet.plot.bottom(), qPrintable(text.text));
            QVERIFY2(!Where(expected, text.colour.rgb(), text.box.toAlignedRect()).isEmpty(),
                     qPrintable(text.text));
            texts << text.text;
        }
        if (curve_list) {
            QCOMPARE(texts.mid(0, 2), QStringList({"y=x+2", "y=-x²+4"}));
            QCOMPARE(sheet.texts[0].colour, QColor::fromRgb(kRed));
            QCOMPARE(sheet.texts[1].colour, QColor::fromRgb(kGreen));
            QVERIFY(!sheet.texts[0].swatch.isEmpty());
        }
        QCOMPARE(texts.contains("Исследование функции y=-x²+4"), study);
        QCOMPARE(!texts.filter(QRegularExpression("^Экстремумы: максимум y = 4")).isEmpty(), study);

        printer.answer = {};
        const std::unique_ptr<TForm1> later = NewWindow();
        later->SetPageOutput(&printer);
        later->findChild<QAction*>("PrintAction")->trigger();
        QCOMPARE(printer.offered,
                 QStringList({QString("Список графиков под рисунком ") + (curve_list ? "+" : "-"),
                              QString("Исследование выбранного графика ") + (study ? "+" : "-")}));
    }

    void windowExportUsesTheChosenSize_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        // Otherwise the factor on PictureSide, the border included.
        QTest::addColumn<int>("scale");  // 0: not pixels
        QTest::newRow("PNG 400") << "PNG 400 × 400 (*.png)"
                                 << "a.png" << 1;
        QTest::newRow("PNG 800") << "PNG 800 × 800 (*.png)"
                                 << "a.png" << 2;
        QTest::newRow("PNG 1600") << "PNG 1600 × 1600 (*.png)"
                                  << "a.png" << 4;
        QTest::newRow("SVG") << "SVG (*.svg)"
                             << "a.svg" << 0;
        QTest::newRow("PDF") << "PDF (*.pdf)"
                             << "a.pdf" << 0;
    }
    void windowExportUsesTheChosenSize() {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(int, scale);
        DrawSomeCurves();
        QTemporaryDir folder;
        // The answers must be ready before the action is triggered, since the window asks for them
        // while it runs.
        files_.save_name = folder.filePath(name);
        files_.filter = filter;
        Control<QAction>("ExportAction")->trigger();
        // The filter has to be a whole entry of the list offered, or the test would choose
        // something the user can't.
        QVERIFY(files_.offered.split(";;").contains(filter));
        QVERIFY(dialogs_->shown.empty());
        const QByteArray bytes = FileBytes(files_.save_name);
        if (scale == 0) {
            QVERIFY(bytes.startsWith(name.endsWith("svg") ? "<?xml" : "%PDF-"));
            return;
        }
        // With the format named, a file of another kind gives a null image, and the size check
        // fails.
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(PictureSide(labels_) * scale, PictureSide(labels_) * scale));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                 PlotImage(form_->PlotState().curves, scale, labels_));
    }

    // The export asks for the line width too, starting from the one chosen last, also in a later
    // run of the program; a cancelled export keeps it.
    void windowExportUsesTheChosenLineWidth_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");  // 0: not pixels
        QTest::newRow("PNG 800") << "PNG 800 × 800 (*.png)"
                                 << "a.png" << 2;
        QTest::newRow("SVG") << "SVG (*.svg)"
                             << "a.svg" << 0;
    }
    void windowExportUsesTheChosenLineWidth() {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(int, scale);
        DrawSomeCurves();
        QTemporaryDir folder;
        files_.save_name = folder.filePath(name);
        files_.filter = filter;
        files_.chosen_line_width = 3;
        Control<QAction>("ExportAction")->trigger();
        QCOMPARE(files_.offered_line_width, 1);
        QVERIFY(dialogs_->shown.empty());
        const QByteArray bytes = FileBytes(files_.save_name);
        if (scale > 0) {
            QCOMPARE(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32),
                     PlotImage(form_->PlotState().curves, scale, labels_,
                               {.dots = {}, .line_width = 3}));
        } else {
            QVERIFY(bytes.contains("stroke-width=\"3\""));
        }

        files_.chosen_line_width = 0;
        files_.save_name.clear();  // cancelled
        const std::unique_ptr<TForm1> later = NewWindow();
        later->SetFileDialogs(&files_);
        QAction* export_action = later->findChild<QAction*>("ExportAction");
        export_action->trigger();
        QCOMPARE(files_.offered_line_width, 3);
        export_action->trigger();
        QCOMPARE(files_.offered_line_width, 3);
    }

    void windowExportFailureIsReported() {
        QTemporaryDir folder;
        QVERIFY(WriteBytes(folder.filePath("file"), "a file"));
        // The path goes through an ordinary file as if it were a folder, so it can't be created
        // whatever rights the user has.
        files_.save_name = folder.filePath("file/рисунок.png");
        files_.filter = "PNG 800 × 800 (*.png)";
        Control<QAction>("ExportAction")->trigger();
        QCOMPARE(dialogs_->errors.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(dialogs_->errors[0]).contains("«рисунок.png»"));
        // The failed export must leave the file in its way as it was.
        QCOMPARE(FileBytes(folder.filePath("file")), QByteArray("a file"));
    }

    void copyPutsTheLargePictureOnTheClipboard() {
        DrawSomeCurves();
        // Otherwise a picture left by an earlier test could pass for this one.
        QGuiApplication::clipboard()->clear();
        Control<QAction>("CopyPictureAction")->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.size(), QSize(2 * PictureSide(labels_), 2 * PictureSide(labels_)));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                 PlotImage(form_->PlotState().curves, 2, labels_));
        // The PNG is offered beside the image and must decode to the same picture.
        QVERIFY(data->hasFormat("image/png"));
        const QImage png = QImage::fromData(data->data("image/png"), "PNG");
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 PlotImage(form_->PlotState().curves, 2, labels_));
    }

    // While the axes' ticks are on the window, the pictures show them, and only then.
    void picturesShowTheTicksWhileTheyAreOn() {
        DrawSomeCurves();
        const std::vector<Curve>& curves = form_->PlotState().curves;
        QTemporaryDir folder;
        files_.save_name = folder.filePath("a.png");
        files_.filter = "PNG 400 × 400 (*.png)";
        for (const bool on : {true, false}) {
            Control<QAction>("TicksAction")->setChecked(on);
            const QImage expected = PlotImage(curves, 2, labels_, {.ticks = on, .dots = {}});
            QGuiApplication::clipboard()->clear();
            Control<QAction>("CopyPictureAction")->trigger();
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            QVERIFY(data && data->hasImage());
            QCOMPARE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
                     expected);
            Control<QAction>("ExportAction")->trigger();
            QCOMPARE(QImage::fromData(FileBytes(files_.save_name), "PNG")
                         .convertToFormat(QImage::Format_RGB32),
                     PlotImage(curves, 1, labels_, {.ticks = on, .dots = {}}));
        }
        QVERIFY(dialogs_->shown.empty());
    }

    // Ctrl+C copies the text selected in a field, and the picture when the field has nothing
    // selected or the focus is on the plot.
    // The special points' dots and letters are the picture's on the window, the six crowded
    // curves' file open: every pixel wholly of their colour is so in both; also once the axes'
    // numbers, which the letters keep clear of, are switched on after the points.
    void dotsAndLettersAreThePictures_data() {
        QTest::addColumn<bool>("ticks");
        QTest::newRow("without ticks") << false;
        QTest::newRow("ticks switched on") << true;
    }
    void dotsAndLettersAreThePictures() {
        QFETCH(bool, ticks);
        std::vector<Curve> curves = CrowdedCurves();
        for (Curve& curve : curves) {
            curve.style.colour = kTeal;
        }
        QTemporaryDir folder;
        const QString path = folder.filePath("шесть.krivella");
        QVERIFY(!WriteGraphsFile(path, curves));
        QVERIFY(form_->OpenGraphsFile(path));
        form_->findChild<QAction*>("PointsAction")->trigger();
        Grab("Image1");
        if (ticks) {
            form_->findChild<QAction*>("TicksAction")->trigger();
        }
        const QImage shown = Grab("Image1");
        form_->findChild<QAction*>("PointsAction")->trigger();
        if (ticks) {
            form_->findChild<QAction*>("TicksAction")->trigger();
        }
        const QImage picture =
            PlotPart(PlotImage(curves, 1, labels_,
                               {.ticks = ticks, .dots = SpecialDots(PlotPoints(curves, '.'))}),
                     labels_, 1);
        QCOMPARE(shown.size(), picture.size());
        const std::vector<QRect> panels = PanelBoxes(1);
        int marked = 0;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (UnderPanel(panels, QRect(column, row, 1, 1))) {
                    continue;
                }
                const bool on_window = shown.pixel(column, row) == kDotColour;
                marked += on_window;
                QVERIFY2(on_window == (picture.pixel(column, row) == kDotColour),
                         qPrintable(QString("pixel %1, %2").arg(column).arg(row)));
            }
        }
        QVERIFY(marked > 0);
    }

    // Ctrl+C copies the text selected in a field, and the picture when the field has nothing
    // selected or the focus is on the plot.
    void ctrlCCopiesSelectionOrPicture_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("select");
        QTest::addColumn<QString>("text");  // empty: the picture
        QTest::newRow("coefficient selected") << 0 << "Edit1" << true << "12.5";
        QTest::newRow("coefficient not selected") << 0 << "Edit1" << false << "";
        QTest::newRow("range field selected") << 0 << "xminlabel" << true << "-10";
        QTest::newRow("range field not selected") << 0 << "xminlabel" << false << "";
        // The text is empty here, but the picture is not expected: the test takes the expected
        // text from the selection it makes.
        QTest::newRow("memo selected") << 7 << "Memo1" << true << "";
        QTest::newRow("memo not selected") << 7 << "Memo1" << false << "";
        QTest::newRow("plot") << 0 << "Image1" << false << "";
    }
    void ctrlCCopiesSelectionOrPicture() {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(bool, select);
        QFETCH(QString, text);
        DrawSomeCurves();
        // Comes after the curves are drawn, because each press opens its own page.
        Open(page);
        ActivateWindow();
        QWidget* widget = Control(field);
        QString expected = text;
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            // A read-only field keeps what it shows, so for such a field the row's text must
            // already be there. An unselected field gets "7", so that there is text it could
            // wrongly copy.
            if (!line->isReadOnly()) {
                line->setText(text.isEmpty() ? "7" : text);
            }
            select ? line->selectAll() : line->deselect();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            // textCursor returns a copy; the selection takes effect only with setTextCursor below.
            // Moving to the start without an anchor drops any earlier selection.
            QTextCursor cursor = memo->textCursor();
            cursor.movePosition(QTextCursor::Start);
            if (select) {
                cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
                expected = cursor.selectedText();
                QVERIFY(!expected.isEmpty());
            }
            memo->setTextCursor(cursor);
        }
        // Focus given this way leaves a line edit's selection alone, whereas focus by Tab would
        // select all of its text.
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        if (expected.isEmpty()) {
            QVERIFY(data->hasImage());
            // The shortcut gives the same double size as the copy action.
            QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(),
                     QSize(2 * PictureSide(labels_), 2 * PictureSide(labels_)));
        } else {
            QVERIFY(!data->hasImage());
            QCOMPARE(data->text(), expected);
        }
    }
};

// Creates the QApplication before the test object, as widgets and the clipboard require.
QTEST_MAIN(PlotPictureTest)
#include "plot_picture_test.moc"
