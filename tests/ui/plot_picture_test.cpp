// The plot's picture in every output: the pixels against the window's layer, finer scales against
// the exact curves, SVG and PDF files, printing, failed exports, and the window's export and copy.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "files/graphs_file.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/ui/window_fixture.h"
#include "ui/file_dialogs.h"
#include "ui/main_window.h"
#include "ui/main_window_layout.h"
#include "ui/plot_picture.h"
#include "ui/plot_printing.h"
#include "ui/widgets/colour_box.h"

namespace {

constexpr Rgb kBlack = MakeRgb(0, 0, 0);
constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kLime = MakeRgb(0, 255, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr Rgb kFuchsia = MakeRgb(255, 0, 255);
constexpr Rgb kGreen = MakeRgb(0, 128, 0);
constexpr Rgb kNavy = MakeRgb(0, 0, 128);
constexpr Rgb kMaroon = MakeRgb(128, 0, 0);
constexpr Rgb kTeal = MakeRgb(0, 128, 128);
constexpr Rgb kPurple = MakeRgb(128, 0, 128);

constexpr int kSide = DrawingLayer::kWidth;

Curve MakeCurve(Family family, Coefficients coefficients, Rgb colour, std::string expression = {}) {
    return {family, coefficients, std::move(expression), colour, true};
}

// Where the plot's corner lies in a picture at that scale: inside the white border.
QPoint PlotCorner(int scale) {
    return {PictureMargin() * scale, PictureMargin() * scale};
}

// The plot in a picture at that scale, without the border.
QImage PlotPart(const QImage& picture, int scale) {
    return picture.copy(QRect(PlotCorner(scale), QSize(kSide * scale, kSide * scale)));
}

// The end value panels at that scale, where nothing but the panel shows: over the plot as the
// window places them, or, moved by the plot's corner, on the picture.
std::vector<QRect> PanelBoxes(int scale, QPoint corner = {}) {
    std::vector<QRect> boxes;
    for (const PanelSpec& panel : kPanels) {
        boxes.emplace_back((panel.box.x - kFormLayout.plot_area.x) * scale + corner.x(),
                           (panel.box.y - kFormLayout.plot_area.y) * scale + corner.y(),
                           panel.box.width * scale, panel.box.height * scale);
    }
    return boxes;
}

// The box around the dark pixels of an area: a panel's digits.
QRect Ink(const QImage& image, const QRect& area) {
    QRect ink;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        for (int column = area.left(); column <= area.right(); ++column) {
            if (qGray(image.pixel(column, row)) < 100) {
                ink |= QRect(column, row, 1, 1);
            }
        }
    }
    return ink;
}

// The two frame rings of a panel's box, as the window draws them.
std::vector<QPoint> FramePixels(const QRect& box) {
    std::vector<QPoint> pixels;
    for (const QRect& ring : {box, box.adjusted(1, 1, -1, -1)}) {
        for (int row = ring.top(); row <= ring.bottom(); ++row) {
            for (int column = ring.left(); column <= ring.right(); ++column) {
                if (row == ring.top() || row == ring.bottom() || column == ring.left() ||
                    column == ring.right()) {
                    pixels.emplace_back(column, row);
                }
            }
        }
    }
    return pixels;
}

bool UnderPanel(const std::vector<QRect>& boxes, const QRect& area) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&area](const QRect& box) { return box.intersects(area); });
}

std::vector<QPoint> PixelsOf(const QImage& image, Rgb colour) {
    std::vector<QPoint> points;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if (image.pixel(column, row) == colour) {
                points.emplace_back(column, row);
            }
        }
    }
    return points;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Page objects, not the page tree ("/Type /Pages").
int PdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int pages = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next()) {
        ++pages;
    }
    return pages;
}

// The deflated streams of the file unpacked, where Qt writes the page's drawing.
QByteArray PdfContents(const QByteArray& pdf) {
    QByteArray all;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        const qsizetype dictionary = pdf.lastIndexOf("<<", at);
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0) {
            break;
        }
        if (pdf.mid(dictionary, at - dictionary).contains("/FlateDecode")) {
            // qUncompress wants the unpacked size first; a guess grows as needed.
            all += qUncompress(QByteArray("\x00\x01\x00\x00", 4) + pdf.mid(at, end - at));
        }
        at = end + 9;
    }
    return all;
}

// A graphs file the window opens: the one way onto the window for an expression curve.
constexpr int kOpenedExpression = -1;

// One press of a family page's build button, or an expression curve opened from a file.
struct Build {
    int page;
    QStringList texts;
    Rgb colour;
    bool clear_before = false;
};

struct CurveSet {
    std::vector<Build> builds;
    std::vector<int> hidden = {};  // rows of the curve list unticked afterwards
};

// The curves the finer pictures are held to, each with its exact y.
struct ExactCurve {
    const char* name;
    Curve curve;
    long double (*y)(long double x);
};

const ExactCurve kExactCurves[] = {
    {"steep line", MakeCurve(Family::Line, {-3, 4, 0}, kRed),
     [](long double x) { return -3 * x + 4; }},
    {"flat line", MakeCurve(Family::Line, {0.25, -2, 0}, kRed),
     [](long double x) { return x / 4 - 2; }},
    {"parabola", MakeCurve(Family::Parabola, {0.5, 1, -6}, kRed),
     [](long double x) { return x * x / 2 + x - 6; }},
    {"hyperbola", MakeCurve(Family::Hyperbola, {2, 0, 0}, kRed),
     [](long double x) { return 2 / x; }},
    {"sine", MakeCurve(Family::Sine, {3, 0, 0}, kRed),
     [](long double x) { return std::sin(3 * x); }},
    {"cosine", MakeCurve(Family::Cosine, {0.5, 0, 0}, kRed),
     [](long double x) { return std::cos(x / 2); }},
    {"logarithm", MakeCurve(Family::Logarithm, {3, 0, 0}, kRed),
     [](long double x) { return std::log(3 * x); }},
    {"exponent", MakeCurve(Family::Exponent, {0.7, 0, 0}, kRed),
     [](long double x) { return std::exp(0.7L * x); }},
    {"expression", MakeCurve(Family::Expression, {}, kRed, "x^3/20-x"),
     [](long double x) { return x * x * x / 20 - x; }},
    {"expression with a pole", MakeCurve(Family::Expression, {}, kRed, "1/(x-2)"),
     [](long double x) { return 1 / (x - 2); }},
};

struct Point {
    long double column;
    long double row;
};

struct Segment {
    Point from;
    Point to;
};

long double Distance(Point p, const Segment& s) {
    const long double dx = s.to.column - s.from.column;
    const long double dy = s.to.row - s.from.row;
    const long double length = dx * dx + dy * dy;
    long double t =
        length == 0 ? 0 : ((p.column - s.from.column) * dx + (p.row - s.from.row) * dy) / length;
    t = std::clamp<long double>(t, 0, 1);
    return std::hypot(p.column - (s.from.column + t * dx), p.row - (s.from.row + t * dy));
}

// The exact samples at a scale, one a pixel column, and the segments the tracer's pen-down rule
// joins: every sample on the plot from the one before it, which may lie off the plot; an
// expression curve also joins one on the plot to the one after it. A point far off is held at a
// distance that keeps the segment's direction on the plot.
struct ExactTrace {
    std::vector<Point> on_plot;
    std::vector<Segment> segments;
};

ExactTrace TraceExactly(const ExactCurve& exact, int scale) {
    const long double per_unit = 20.0L * scale;
    // The logarithm's samples run from 0 and its trace starts at column 150 of 400.
    const bool logarithm = exact.curve.family == Family::Logarithm;
    const long double start = logarithm ? 0 : -10;
    // The line is one segment from edge to edge, the plot's range aside; the traced curves sample
    // from one column on.
    const bool line = exact.curve.family == Family::Line;
    const int first = line ? 0 : 1;
    const int last = (logarithm ? 250 : 400) * scale;
    const bool expression = exact.curve.family == Family::Expression;
    ExactTrace trace;
    bool joined = false;  // whether the sample before may start a segment
    bool before_on_plot = false;
    Point before{};
    for (int j = first; j <= last; ++j) {
        const long double x = start + j / per_unit;
        const long double y = exact.y(x);
        const long double column = kSide / 2 * scale + x * per_unit;
        const Point point{column, kSide / 2 * scale - std::clamp(y, -1e6L, 1e6L) * per_unit};
        if (std::isnan(y)) {
            joined = false;
            continue;
        }
        // The tracer's x is a running sum, so a sample on the edge may fall either side of it.
        const bool on_plot = line || std::abs(y) <= 10 + 1e-9L;
        if (on_plot) {
            trace.on_plot.push_back(point);
        }
        if (joined && (on_plot || (expression && before_on_plot))) {
            trace.segments.push_back({before, point});
        }
        before = point;
        before_on_plot = on_plot;
        joined = true;
    }
    return trace;
}

}  // namespace

Q_DECLARE_METATYPE(CurveSet)

class PlotPictureTest : public WindowFixture {
    Q_OBJECT

  private:
    ScriptedFileDialogs files_;

    void Press(const Build& build) {
        if (build.page == kOpenedExpression) {
            QTemporaryDir folder;
            const QString path = folder.filePath("expression.krivella");
            QVERIFY(!WriteGraphsFile(path, {MakeCurve(Family::Expression, {}, build.colour,
                                                      build.texts[0].toStdString())}));
            QVERIFY(form_->OpenGraphsFile(path));
            return;
        }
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
        Control<QAbstractButton>(kClearBoxes[build.page])->setChecked(build.clear_before);
        QTest::mouseClick(Control<QAbstractButton>(kButtons[build.page]), Qt::LeftButton);
    }

    void DrawSomeCurves() {
        Press({0, {"1", "2"}, kRed});
        Press({3, {"2"}, kBlue});
        QCOMPARE(form_->PlotState().curves.size(), std::size_t(2));
    }

    // Shortcuts reach only the active window.
    void ActivateWindow() {
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

  private slots:
    void init() {
        files_ = {};
        ForgetSession();
        OpenWindow('.', &files_);
    }
    void cleanup() { CloseWindow(); }

    void pictureAtOneIsTheWindowsPlot_data() {
        QTest::addColumn<CurveSet>("set");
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
        QTest::newRow("expression with a pole")
            << CurveSet{{{kOpenedExpression, {"1/(x-2)"}, kBlue}, {2, {"1"}, kRed}}};
        // White is the layer's see-through colour: the axes stay, and a white curve drawn over
        // another takes its pixels away.
        QTest::newRow("white curves") << CurveSet{{{0, {"0", "0"}, kWhite},
                                                   {1, {"1", "0", "0"}, kWhite},
                                                   {0, {"1", "0"}, kRed},
                                                   {0, {"-1", "0.1"}, kWhite}}};
        QTest::newRow("hidden curves") << CurveSet{{{0, {"0", "5"}, kRed},
                                                    {3, {"1"}, kBlue},
                                                    {1, {"-1", "0", "4"}, kGreen},
                                                    {6, {"1"}, kMaroon}},
                                                   {0, 2}};
        QTest::newRow("clear before") << CurveSet{{{0, {"0", "5"}, kRed},
                                                   {2, {"2"}, kBlue},
                                                   {4, {"1"}, kGreen, true},
                                                   {5, {"0.5"}, kNavy}}};
    }
    void pictureAtOneIsTheWindowsPlot() {
        QFETCH(CurveSet, set);
        for (const Build& build : set.builds) {
            Press(build);
        }
        auto* list = Control<QListView>("CurveList");
        for (int row : set.hidden) {
            QVERIFY(list->model()->setData(list->model()->index(row, 0), Qt::Unchecked,
                                           Qt::CheckStateRole));
        }
        QVERIFY(dialogs_->shown.empty());
        const Plot& plot = form_->PlotState();
        const QImage whole = PlotImage(plot.curves, 1);
        QCOMPARE(whole.size(), QSize(PictureSide(), PictureSide()));
        const QImage picture = PlotPart(whole, 1);
        const std::vector<QRect> panels = PanelBoxes(1);
        int curve_pixels = 0;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (UnderPanel(panels, QRect(column, row, 1, 1))) {
                    continue;
                }
                const Rgb drawn = plot.layer.Pixel(column, row);
                curve_pixels += drawn != kWhite;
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
        QVERIFY(curve_pixels > 0);
    }

    // The end values are the window's panels, pixel for pixel and whole: they stand out of the
    // plot into the picture's border as out of the plot area on the window.
    void endValuesAreTheWindowsPanels() {
        const QImage picture = PlotImage({}, 1);
        const std::vector<QRect> boxes = PanelBoxes(1, PlotCorner(1));
        for (std::size_t i = 0; i < kPanels.size(); ++i) {
            const QImage shown = Control(kPanels[i].name)->grab().toImage();
            QCOMPARE(shown.size(), boxes[i].size());
            QVERIFY2(picture.rect().contains(boxes[i]), kPanels[i].name);
            QCOMPARE(picture.copy(boxes[i]), shown.convertToFormat(QImage::Format_RGB32));
        }
    }

    // A finer picture has the panels whole on the same boxes: their frames are the window's
    // pixels made finer, their digits stand where the window's do, and nothing of them shows
    // outside the boxes to cover a curve there. Around the plot the border is white.
    void panelsStayOnTheirBoxes_data() {
        QTest::addColumn<int>("scale");
        for (int scale : {2, 3, 4}) {
            QTest::addRow("at %d", scale) << scale;
        }
    }
    void panelsStayOnTheirBoxes() {
        QFETCH(int, scale);
        const QImage window = PlotImage({}, 1);
        const QImage picture = PlotImage({}, scale);
        QCOMPARE(picture.size(), window.size() * scale);
        const std::vector<QRect> boxes = PanelBoxes(scale, PlotCorner(scale));
        const QRect plot(PlotCorner(scale), QSize(kSide * scale, kSide * scale));
        for (int row = 0; row < picture.height(); ++row) {
            for (int column = 0; column < picture.width(); ++column) {
                if (UnderPanel(boxes, QRect(column, row, 1, 1))) {
                    continue;
                }
                const QPoint at = QPoint(column, row) - plot.topLeft();
                const bool axis = plot.contains(column, row) &&
                                  (at.x() == kSide / 2 * scale || at.y() == kSide / 2 * scale);
                QVERIFY2(
                    picture.pixel(column, row) == (axis ? kBlack : kWhite),
                    qPrintable(QString("pixel %1, %2 outside the panels").arg(column).arg(row)));
            }
        }
        const std::vector<QRect> window_boxes = PanelBoxes(1, PlotCorner(1));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QVERIFY2(picture.rect().contains(boxes[i]), kPanels[i].name);
            for (const QPoint& pixel : FramePixels(window_boxes[i])) {
                const QRect block(pixel * scale, QSize(scale, scale));
                for (int y = block.top(); y <= block.bottom(); ++y) {
                    for (int x = block.left(); x <= block.right(); ++x) {
                        QVERIFY2(picture.pixel(x, y) == window.pixel(pixel),
                                 qPrintable(QString("frame pixel %1, %2 at %3, %4")
                                                .arg(pixel.x())
                                                .arg(pixel.y())
                                                .arg(x)
                                                .arg(y)));
                    }
                }
            }
            const QRect digits = Ink(window, window_boxes[i].adjusted(2, 2, -2, -2));
            const QRect finer =
                Ink(picture, boxes[i].adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale));
            QVERIFY2(!finer.isEmpty(), kPanels[i].name);
            const QRect expected(digits.topLeft() * scale, digits.size() * scale);
            for (int apart :
                 {finer.left() - expected.left(), finer.top() - expected.top(),
                  finer.right() - expected.right(), finer.bottom() - expected.bottom()}) {
                QVERIFY2(std::abs(apart) <= 2 * scale,
                         qPrintable(QString("%1: digits at %2, %3 %4 x %5")
                                        .arg(kPanels[i].name)
                                        .arg(finer.x())
                                        .arg(finer.y())
                                        .arg(finer.width())
                                        .arg(finer.height())));
            }
        }
    }

    void finerPicturesFollowTheExactCurve_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("scale");
        for (int scale : {2, 4}) {
            for (std::size_t i = 0; i < std::size(kExactCurves); ++i) {
                QTest::addRow("%s at %d", kExactCurves[i].name, scale) << int(i) << scale;
            }
        }
    }
    void finerPicturesFollowTheExactCurve() {
        QFETCH(int, index);
        QFETCH(int, scale);
        const ExactCurve& exact = kExactCurves[index];
        const QImage picture = PlotPart(PlotImage({exact.curve}, scale), scale);
        const ExactTrace trace = TraceExactly(exact, scale);
        const std::vector<QPoint> pixels = PixelsOf(picture, exact.curve.colour);
        QVERIFY(!pixels.empty());
        for (const QPoint& pixel : pixels) {
            const Point at{pixel.x() + 0.0L, pixel.y() + 0.0L};
            long double nearest = 1e30L;
            for (const Segment& segment : trace.segments) {
                nearest = std::min(nearest, Distance(at, segment));
            }
            QVERIFY2(nearest <= 1.0L + 1e-9L,
                     qPrintable(QString("pixel %1, %2 is %3 pixels off the curve")
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(double(nearest))));
            // One device pixel wide: no 2 x 2 block anywhere along it.
            const auto curve = [&](int dx, int dy) {
                const QPoint p = pixel + QPoint(dx, dy);
                return picture.rect().contains(p) && picture.pixel(p) == exact.curve.colour;
            };
            QVERIFY2(!(curve(1, 0) && curve(0, 1) && curve(1, 1)),
                     qPrintable(QString("a block at %1, %2").arg(pixel.x()).arg(pixel.y())));
        }
        // And the curve is all there: every sample well inside the plot has a pixel beside it.
        const std::vector<QRect> panels = PanelBoxes(scale);
        for (const Point& sample : trace.on_plot) {
            const QPoint centre(int(std::lround(sample.column)), int(std::lround(sample.row)));
            const QRect near(centre - QPoint(1, 1), QSize(3, 3));
            if (!picture.rect().contains(near) || UnderPanel(panels, near) ||
                std::abs(sample.row - kSide / 2 * scale) > 9.5L * 20 * scale) {
                continue;
            }
            bool found = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    found = found || picture.pixel(centre + QPoint(dx, dy)) == exact.curve.colour;
                }
            }
            QVERIFY2(
                found,
                qPrintable(QString("nothing drawn near %1, %2").arg(centre.x()).arg(centre.y())));
        }
    }

    void svgShowsTheCurvesWhereThePngDoes() {
        const std::vector<Curve> curves = {
            MakeCurve(Family::Line, {-2, 3, 0}, kRed),
            MakeCurve(Family::Parabola, {0.25, 0, -5}, kBlue),
            MakeCurve(Family::Sine, {2, 0, 0}, kLime),
            MakeCurve(Family::Expression, {}, kFuchsia, "1/(x+3)"),
        };
        QTemporaryDir folder;
        const QString path = folder.filePath("рисунок.svg");
        QCOMPARE(ExportPlot(path, curves, 1), std::nullopt);
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, PictureSide(), PictureSide()));
        QImage rendered(PictureSide(), PictureSide(), QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        renderer.render(&painter);
        painter.end();

        const QImage png = PlotImage(curves, 1);
        for (const Curve& curve : curves) {
            const int hue = QColor::fromRgb(curve.colour).hsvHue();
            const auto same_hue = [&](QPoint p) {
                if (!rendered.rect().contains(p)) {
                    return false;
                }
                const QColor colour = rendered.pixelColor(p);
                const int apart = std::abs(colour.hsvHue() - hue);
                return colour.hsvSaturation() > 40 && std::min(apart, 360 - apart) <= 25;
            };
            const std::vector<QPoint> pixels = PixelsOf(png, curve.colour);
            QVERIFY(pixels.size() > 100);
            for (const QPoint& pixel : pixels) {
                bool found = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        found = found || same_hue(pixel + QPoint(dx, dy));
                    }
                }
                QVERIFY2(found, qPrintable(QString("the SVG has no %1 near %2, %3")
                                               .arg(curve.colour, 8, 16)
                                               .arg(pixel.x())
                                               .arg(pixel.y())));
            }
        }
    }

    // What the vector files and the printer show of the end values: the panels whole, frames and
    // digits, where the pixel picture (the window's) has them.
    void vectorPicturesShowTheEndValuesWhole_data() {
        QTest::addColumn<bool>("svg");
        QTest::newRow("SVG file") << true;
        QTest::newRow("PDF and printing") << false;
    }
    void vectorPicturesShowTheEndValuesWhole() {
        QFETCH(bool, svg);
        const int side = PictureSide();
        QImage drawn(side, side, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        QTemporaryDir folder;
        if (svg) {
            const QString path = folder.filePath("рисунок.svg");
            QCOMPARE(ExportPlot(path, {}, 1), std::nullopt);
            QSvgRenderer renderer(path);
            QCOMPARE(renderer.viewBox(), QRect(0, 0, side, side));
            renderer.render(&painter);
        } else {
            PaintPlotLines(painter, QRectF(0, 0, side, side), {});
        }
        painter.end();
        const QImage png = PlotImage({}, 1);
        const std::vector<QRect> boxes = PanelBoxes(1, PlotCorner(1));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QVERIFY2(drawn.rect().contains(boxes[i]), kPanels[i].name);
            for (const QPoint& pixel : FramePixels(boxes[i])) {
                const QColor seen = drawn.pixelColor(pixel);
                const QColor expected = png.pixelColor(pixel);
                const int apart = std::max({std::abs(seen.red() - expected.red()),
                                            std::abs(seen.green() - expected.green()),
                                            std::abs(seen.blue() - expected.blue())});
                QVERIFY2(apart <= 8, qPrintable(QString("%1: frame pixel %2, %3 is %4, not %5")
                                                    .arg(kPanels[i].name)
                                                    .arg(pixel.x())
                                                    .arg(pixel.y())
                                                    .arg(seen.name(), expected.name())));
            }
            QVERIFY2(!Ink(drawn, boxes[i].adjusted(2, 2, -2, -2)).isEmpty(), kPanels[i].name);
        }
    }

    void pdfIsOnePageThePicturesSize() {
        QTemporaryDir folder;
        const QString path = folder.filePath("рисунок.pdf");
        QCOMPARE(ExportPlot(path, {MakeCurve(Family::Sine, {1, 0, 0}, kRed)}, 1), std::nullopt);
        const QByteArray pdf = FileBytes(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(PdfPageCount(pdf), 1);
        // The picture's pixels, border and all, at 96 dots an inch.
        static const QRegularExpression media(
            QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
        const QRegularExpressionMatch box = media.match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QCOMPARE(box.captured(1).toDouble(), PictureSide() * 72.0 / 96.0);
        QCOMPARE(box.captured(2).toDouble(), PictureSide() * 72.0 / 96.0);
    }

    void exportWritesTheKindItsNameSays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("png") << "a.png" << QByteArray("\x89PNG");
        QTest::newRow("capital PNG") << "a.PNG" << QByteArray("\x89PNG");
        QTest::newRow("svg") << "a.svg" << QByteArray("<?xml");
        QTest::newRow("pdf") << "a.Pdf" << QByteArray("%PDF-");
    }
    void exportWritesTheKindItsNameSays() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        // Over an old file, which it replaces.
        QVERIFY(WriteBytes(path, "old"));
        QCOMPARE(ExportPlot(path, {MakeCurve(Family::Line, {1, 0, 0}, kRed)}, 1), std::nullopt);
        QVERIFY(FileBytes(path).startsWith(start));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
    }

    void failedExportNamesTheFileAndTouchesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder is a file") << "file/рисунок.png"
                                          << "";
        QTest::newRow("no such folder") << "нет/рисунок.svg"
                                        << "";
        QTest::newRow("unknown extension") << "старый.gif"
                                           << "расширение должно быть .png, .svg или .pdf";
        QTest::newRow("no extension") << "старый"
                                      << "расширение должно быть .png, .svg или .pdf";
    }
    void failedExportNamesTheFileAndTouchesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QByteArray png = [] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            PlotImage({}, 1).save(&buffer, "PNG");
            return bytes;
        }();
        // An ordinary file, a valid picture under the names the unknown extensions use, and one
        // beside them.
        QVERIFY(WriteBytes(folder.filePath("file"), "a file"));
        QVERIFY(WriteBytes(folder.filePath("старый.gif"), png));
        QVERIFY(WriteBytes(folder.filePath("старый"), png));
        QVERIFY(WriteBytes(folder.filePath("другой.png"), png));
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);

        const std::optional<QString> failure =
            ExportPlot(folder.filePath(name), {MakeCurve(Family::Line, {1, 0, 0}, kRed)}, 2);
        QVERIFY(failure);
        QVERIFY2(failure->startsWith(
                     QString("Не удалось записать рисунок «%1»: ").arg(name.section('/', -1))),
                 qPrintable(*failure));
        QVERIFY2(failure->endsWith(reason + "."), qPrintable(*failure));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), before);
        QCOMPARE(FileBytes(folder.filePath("file")), QByteArray("a file"));
        QCOMPARE(FileBytes(folder.filePath("старый.gif")), png);
        QCOMPARE(FileBytes(folder.filePath("старый")), png);
        QCOMPARE(FileBytes(folder.filePath("другой.png")), png);
    }

    void printingIsOnePageWithTheCurves() {
        QTemporaryDir folder;
        const QString path = folder.filePath("печать.pdf");
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        PrintPlot(printer, {MakeCurve(Family::Parabola, {1, 0, -5}, kRed)});
        QVERIFY(QFileInfo(path).size() > 0);
        const QByteArray pdf = FileBytes(path);
        QCOMPARE(PdfPageCount(pdf), 1);
        // Something is stroked in the curve's red, and more than the axes.
        static const QRegularExpression red(QStringLiteral("(^|\\s)1 0 0 (RG|SC|SCN)\\b"));
        const QString contents = QString::fromLatin1(PdfContents(pdf));
        QVERIFY2(contents.contains(red), qPrintable(contents.left(2000)));
        QVERIFY(contents.count(QRegularExpression(QStringLiteral("\\sl\\n"))) > 50);
    }

    void windowExportUsesTheChosenSize_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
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
        files_.save_name = folder.filePath(name);
        files_.filter = filter;
        Control<QAction>("ExportAction")->trigger();
        QVERIFY(files_.offered.split(";;").contains(filter));
        QVERIFY(dialogs_->shown.empty());
        const QByteArray bytes = FileBytes(files_.save_name);
        if (scale == 0) {
            QVERIFY(bytes.startsWith(name.endsWith("svg") ? "<?xml" : "%PDF-"));
            return;
        }
        const QImage image = QImage::fromData(bytes, "PNG");
        QCOMPARE(image.size(), QSize(PictureSide() * scale, PictureSide() * scale));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                 PlotImage(form_->PlotState().curves, scale));
    }

    void windowExportFailureIsReported() {
        QTemporaryDir folder;
        QVERIFY(WriteBytes(folder.filePath("file"), "a file"));
        files_.save_name = folder.filePath("file/рисунок.png");
        files_.filter = "PNG 800 × 800 (*.png)";
        Control<QAction>("ExportAction")->trigger();
        QCOMPARE(dialogs_->errors.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(dialogs_->errors[0]).contains("«рисунок.png»"));
        QCOMPARE(FileBytes(folder.filePath("file")), QByteArray("a file"));
    }

    void copyPutsTheLargePictureOnTheClipboard() {
        DrawSomeCurves();
        QGuiApplication::clipboard()->clear();
        Control<QAction>("CopyPictureAction")->trigger();
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data && data->hasImage());
        const QImage image = qvariant_cast<QImage>(data->imageData());
        QCOMPARE(image.size(), QSize(2 * PictureSide(), 2 * PictureSide()));
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
                 PlotImage(form_->PlotState().curves, 2));
        QVERIFY(data->hasFormat("image/png"));
        const QImage png = QImage::fromData(data->data("image/png"), "PNG");
        QCOMPARE(png.convertToFormat(QImage::Format_RGB32),
                 PlotImage(form_->PlotState().curves, 2));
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
        Open(page);
        ActivateWindow();
        QWidget* widget = Control(field);
        QString expected = text;
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (!line->isReadOnly()) {
                line->setText(text.isEmpty() ? "7" : text);
            }
            select ? line->selectAll() : line->deselect();
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            QTextCursor cursor = memo->textCursor();
            cursor.movePosition(QTextCursor::Start);
            if (select) {
                cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
                expected = cursor.selectedText();
                QVERIFY(!expected.isEmpty());
            }
            memo->setTextCursor(cursor);
        }
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        if (expected.isEmpty()) {
            QVERIFY(data->hasImage());
            QCOMPARE(qvariant_cast<QImage>(data->imageData()).size(),
                     QSize(2 * PictureSide(), 2 * PictureSide()));
        } else {
            QVERIFY(!data->hasImage());
            QCOMPARE(data->text(), expected);
        }
    }
};

QTEST_MAIN(PlotPictureTest)
#include "plot_picture_test.moc"
