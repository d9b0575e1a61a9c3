// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's pictures without a window: the border and the end labels the window hands over,
// finer scales against the exact curves, SVG and PDF files, and exports that fail.
#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "picture/axis_ticks.h"
#include "picture/plot_picture.h"
#include "plot/families.h"
#include "plot/window_plot.h"
#include "study/plot_points.h"
#include "tests/support/crowded_curves.h"
#include "tests/support/picture_inspection.h"
#include "vector_output/page_output.h"

namespace {

constexpr Rgb kBlack = MakeRgb(0, 0, 0);
constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kLime = MakeRgb(0, 255, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr Rgb kFuchsia = MakeRgb(255, 0, 255);

constexpr int kSide = kPlotSide;

// End labels where a window puts them, over the ends of the axes and standing out of the plot by
// up to six pixels, in colours that tell the ground and both frame edges apart.
EndLabels LabelsLikeTheWindows() {
    QFont font;
    font.setPixelSize(11);
    return {.labels = {{{QRect(184, -3, 33, 17), "10"},
                        {QRect(0, 189, 33, 17), "-10"},
                        {QRect(368, 189, 33, 17), "10"},
                        {QRect(184, 389, 33, 17), "-10"}}},
            .font = font,
            .ground = QColor(236, 233, 216),
            .text = QColor(0, 0, 0),
            .light = QColor(255, 255, 255),
            .dark = QColor(128, 128, 128)};
}

// The labels' boxes at that scale: over the plot, or, moved by the plot's corner, on the picture.
std::vector<QRect> PanelBoxes(const EndLabels& labels, int scale, QPoint corner = {}) {
    std::vector<QRect> boxes;
    for (const EndLabel& label : labels.labels) {
        boxes.emplace_back(label.box.topLeft() * scale + corner, label.box.size() * scale);
    }
    return boxes;
}

constexpr const char* kLabelNames[] = {"top", "left", "right", "bottom"};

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

// The pixels of one ring of a frame, one pixel wide.
std::vector<QPoint> RingPixels(const QRect& ring) {
    std::vector<QPoint> pixels;
    for (int row = ring.top(); row <= ring.bottom(); ++row) {
        for (int column = ring.left(); column <= ring.right(); ++column) {
            if (row == ring.top() || row == ring.bottom() || column == ring.left() ||
                column == ring.right()) {
                pixels.emplace_back(column, row);
            }
        }
    }
    return pixels;
}

// The two frame rings of a panel's box.
std::vector<QPoint> FramePixels(const QRect& box) {
    std::vector<QPoint> pixels = RingPixels(box);
    const std::vector<QPoint> inner = RingPixels(box.adjusted(1, 1, -1, -1));
    pixels.insert(pixels.end(), inner.begin(), inner.end());
    return pixels;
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
    const bool logarithm = exact.curve.source.family == Family::Logarithm;
    const long double start = logarithm ? 0 : -10;
    // The line is one segment from edge to edge, the plot's range aside; the traced curves sample
    // from one column on.
    const bool line = exact.curve.source.family == Family::Line;
    const int first = line ? 0 : 1;
    const int last = (logarithm ? 250 : 400) * scale;
    const bool expression = exact.curve.source.family == Family::Expression;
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

class PlotPictureTest : public QObject {
    Q_OBJECT

  private:
    const EndLabels labels_ = LabelsLikeTheWindows();
    // SVG is written by the printing module, loaded from where it was built.
    QPluginLoader print_module_{QStringLiteral(KRIVELLA_PRINT_MODULE_PATH)};
    const PageOutputSource pages_ = [this] {
        return qobject_cast<PageOutput*>(print_module_.instance());
    };

  private slots:
    // The border is as wide as the labels stand out of the plot on its widest side, and holds
    // them on their boxes around the plot.
    void borderHoldsTheLabelsWhole_data() {
        QTest::addColumn<QList<QRect>>("boxes");
        QTest::addColumn<int>("margin");
        const QRect top(184, -3, 33, 17), left(0, 189, 33, 17), right(368, 189, 33, 17),
            bottom(184, 389, 33, 17);
        QTest::newRow("as on the window") << QList<QRect>{top, left, right, bottom} << 6;
        QTest::newRow("inside the plot") << QList<QRect>{{10, 10, 33, 17},
                                                         {10, 300, 33, 17},
                                                         {300, 10, 33, 17},
                                                         {300, 300, 33, 17}}
                                         << 0;
        QTest::newRow("far out above") << QList<QRect>{{184, -9, 33, 17}, left, right, bottom} << 9;
        QTest::newRow("far out to the left")
            << QList<QRect>{top, {-11, 189, 33, 17}, right, bottom} << 11;
        QTest::newRow("far out to the right")
            << QList<QRect>{top, left, {380, 189, 33, 17}, bottom} << 13;
        QTest::newRow("far out below") << QList<QRect>{top, left, right, {184, 395, 33, 17}} << 12;
    }
    void borderHoldsTheLabelsWhole() {
        QFETCH(QList<QRect>, boxes);
        QFETCH(int, margin);
        EndLabels labels = labels_;
        for (std::size_t i = 0; i < labels.labels.size(); ++i) {
            labels.labels[i].box = boxes[qsizetype(i)];
        }
        QCOMPARE(PictureMargin(labels), margin);
        QCOMPARE(PictureSide(labels), kSide + 2 * margin);
        constexpr int kScale = 2;
        const QImage picture = PlotImage({}, kScale, labels);
        QCOMPARE(picture.size(), QSize(PictureSide(labels), PictureSide(labels)) * kScale);
        const QPoint corner = PlotCorner(labels, kScale);
        // The vertical axis, a quarter of the way down the plot.
        QCOMPARE(picture.pixel(corner + QPoint(kSide / 2, kSide / 4) * kScale), kBlack);
        for (const QRect& box : PanelBoxes(labels, kScale, corner)) {
            QVERIFY(picture.rect().contains(box));
            QCOMPARE(picture.pixelColor(box.topLeft() + QPoint(2, 2) * kScale), labels.ground);
        }
    }

    // Each label's frame is two rings one pixel wide: the outer one sunk, shaded above and on
    // the left and lit below and on the right, the inner one raised; the bottom and right edges
    // own the far corners.
    void framesAreSunkOutsideRaisedInside() {
        const QImage picture = PlotImage({}, 1, labels_);
        const std::vector<QRect> boxes = PanelBoxes(labels_, 1, PlotCorner(labels_, 1));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const struct {
                QRect ring;
                QColor top_left;
                QColor bottom_right;
            } rings[] = {{boxes[i], labels_.dark, labels_.light},
                         {boxes[i].adjusted(1, 1, -1, -1), labels_.light, labels_.dark}};
            for (const auto& [ring, top_left, bottom_right] : rings) {
                for (const QPoint& pixel : RingPixels(ring)) {
                    const bool far = pixel.y() == ring.bottom() || pixel.x() == ring.right();
                    const QColor expected = far ? bottom_right : top_left;
                    QVERIFY2(
                        picture.pixelColor(pixel) == expected,
                        qPrintable(QString("%1: frame pixel %2, %3 is %4, not %5")
                                       .arg(kLabelNames[i])
                                       .arg(pixel.x())
                                       .arg(pixel.y())
                                       .arg(picture.pixelColor(pixel).name(), expected.name())));
                }
            }
            QCOMPARE(picture.pixelColor(boxes[i].topLeft() + QPoint(2, 2)), labels_.ground);
        }
    }

    // A finer picture has the panels whole on the same boxes: their frames are the pixels at
    // 100 % made finer, their digits stand where those do, and nothing of them shows
    // outside the boxes to cover a curve there. Around the plot the border is white.
    void panelsStayOnTheirBoxes_data() {
        QTest::addColumn<int>("scale");
        for (int scale : {2, 3, 4}) {
            QTest::addRow("at %d", scale) << scale;
        }
    }
    void panelsStayOnTheirBoxes() {
        QFETCH(int, scale);
        const QImage at_one = PlotImage({}, 1, labels_);
        const QImage picture = PlotImage({}, scale, labels_);
        QCOMPARE(picture.size(), at_one.size() * scale);
        const std::vector<QRect> boxes = PanelBoxes(labels_, scale, PlotCorner(labels_, scale));
        const QRect plot(PlotCorner(labels_, scale), QSize(kSide * scale, kSide * scale));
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
        const std::vector<QRect> boxes_at_one = PanelBoxes(labels_, 1, PlotCorner(labels_, 1));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QVERIFY2(picture.rect().contains(boxes[i]), kLabelNames[i]);
            for (const QPoint& pixel : FramePixels(boxes_at_one[i])) {
                const QRect block(pixel * scale, QSize(scale, scale));
                for (int y = block.top(); y <= block.bottom(); ++y) {
                    for (int x = block.left(); x <= block.right(); ++x) {
                        QVERIFY2(picture.pixel(x, y) == at_one.pixel(pixel),
                                 qPrintable(QString("frame pixel %1, %2 at %3, %4")
                                                .arg(pixel.x())
                                                .arg(pixel.y())
                                                .arg(x)
                                                .arg(y)));
                    }
                }
            }
            const QRect digits = Ink(at_one, boxes_at_one[i].adjusted(2, 2, -2, -2));
            const QRect finer =
                Ink(picture, boxes[i].adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale));
            QVERIFY2(!finer.isEmpty(), kLabelNames[i]);
            const QRect expected(digits.topLeft() * scale, digits.size() * scale);
            for (int apart :
                 {finer.left() - expected.left(), finer.top() - expected.top(),
                  finer.right() - expected.right(), finer.bottom() - expected.bottom()}) {
                QVERIFY2(std::abs(apart) <= 2 * scale,
                         qPrintable(QString("%1: digits at %2, %3 %4 x %5")
                                        .arg(kLabelNames[i])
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
        const QImage picture = PlotPart(PlotImage({exact.curve}, scale, labels_), labels_, scale);
        const ExactTrace trace = TraceExactly(exact, scale);
        const std::vector<QPoint> pixels = PixelsOf(picture, exact.curve.style.colour);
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
                return picture.rect().contains(p) && picture.pixel(p) == exact.curve.style.colour;
            };
            QVERIFY2(!(curve(1, 0) && curve(0, 1) && curve(1, 1)),
                     qPrintable(QString("a block at %1, %2").arg(pixel.x()).arg(pixel.y())));
        }
        // And the curve is all there: every sample well inside the plot has a pixel beside it.
        const std::vector<QRect> panels = PanelBoxes(labels_, scale);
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
                    found =
                        found || picture.pixel(centre + QPoint(dx, dy)) == exact.curve.style.colour;
                }
            }
            QVERIFY2(
                found,
                qPrintable(QString("nothing drawn near %1, %2").arg(centre.x()).arg(centre.y())));
        }
    }

    // The grid lies under the axes and the curves, one pixel wide at every integer of both axes,
    // and changes nothing else.
    void gridLiesUnderAxesAndCurves_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("at 100 %") << 1;
        QTest::newRow("twice as fine") << 2;
    }
    void gridLiesUnderAxesAndCurves() {
        QFETCH(int, scale);
        const std::vector<Curve> curves = {MakeCurve(Family::Line, {0.5, 1, 0}, kRed)};
        const QImage plain = PlotPart(PlotImage(curves, scale, labels_), labels_, scale);
        const QImage grid =
            PlotPart(PlotImage(curves, scale, labels_, {.grid = true, .dots = {}}), labels_, scale);
        const int side = kSide * scale;
        std::vector<bool> on_grid(std::size_t(side), false);
        for (int k = 0; k < 20; ++k) {
            QCOMPARE(GridPixel(k, side), 20 * k * scale);
            on_grid[std::size_t(GridPixel(k, side))] = true;
        }
        const std::vector<QRect> panels = PanelBoxes(labels_, scale);
        int grey = 0;
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const QRgb was = plain.pixel(column, row);
                const QRgb now = grid.pixel(column, row);
                const bool line = on_grid[std::size_t(row)] || on_grid[std::size_t(column)];
                const bool paper = was == qRgb(255, 255, 255);
                if (line && paper && !UnderPanel(panels, QRect(column, row, 1, 1))) {
                    QVERIFY2(now == kGridColour,
                             qPrintable(QString("no grid at %1, %2").arg(column).arg(row)));
                    ++grey;
                } else {
                    QVERIFY2(now == was,
                             qPrintable(QString("changed at %1, %2").arg(column).arg(row)));
                }
            }
        }
        QVERIFY(grey > 30 * side);
        // The axes and the curve stay over it where they cross it.
        QCOMPARE(grid.pixel(side / 2, GridPixel(3, side)), qRgb(0, 0, 0));
        QCOMPARE(grid.pixel(GridPixel(4, side), side / 2), qRgb(0, 0, 0));
    }

    // A special point's dot sits on its pixel over the curves, its letter beside it on the plot
    // even at the plot's edge, and nothing else changes.
    void dotsMarkTheirPointsAndLetters() {
        const std::vector<Curve> curves = {MakeCurve(Family::Parabola, {1, 0, -4}, kRed)};
        const QImage plain = PlotPart(PlotImage(curves, 1, labels_), labels_, 1);
        const std::vector<OverlayDot> dots = {{0, -4, "A"}, {10, 10, "B"}, {-2, 0, "C"}};
        const QImage marked = PlotPart(PlotImage(curves, 1, labels_, {.dots = dots}), labels_, 1);
        QCOMPARE(marked.pixel(200, 280), kDotColour);  // x = 0, y = -4
        QCOMPARE(marked.pixel(160, 200), kDotColour);  // x = -2, y = 0
        // B's letter stays inside: below and left of its dot in the corner.
        QRect changed;
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                if (marked.pixel(column, row) != plain.pixel(column, row)) {
                    changed |= QRect(column, row, 1, 1);
                }
            }
        }
        QVERIFY(!changed.isEmpty());
        QVERIFY2(QRect(140, 0, 261, 300).contains(changed),
                 qPrintable(QString("changed %1, %2 %3 x %4")
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())));
        QCOMPARE(PlotPart(PlotImage(curves, 1, labels_, {.dots = {}}), labels_, 1), plain);
    }

    // The six crowded curves' letters stand where DotLetters puts them at every scale: whatever
    // the dots add lies on a dot or in a letter's box, every box shows its letters, none is under
    // an end label, dots that overlap have one label and a dot with no free place none.
    void dotLettersStandWherePlaced_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("100 %") << 1;
        QTest::newRow("300 %") << 3;
    }
    void dotLettersStandWherePlaced() {
        QFETCH(int, scale);
        std::vector<Curve> curves = CrowdedCurves();
        for (Curve& curve : curves) {
            curve.style.colour = kBlue;
        }
        const PlotPoints points(curves, '.');
        std::vector<OverlayDot> dots;
        for (const LetteredDot& dot : points.Dots()) {
            dots.push_back({dot.x, dot.y, QString::fromStdString(dot.letter)});
        }
        const std::vector<DotLetter> letters = DotLetters(dots, labels_, DotLetterFont(QFont()));
        QStringList texts;
        for (const DotLetter& letter : letters) {
            texts << letter.text;
        }
        // The vertex of y = x² - 0.1x a pixel from the zeros at the origin; the vertex (0; -10)
        // under the bottom end value.
        QVERIFY(texts.contains("H = I = J"));
        QVERIFY(!texts.contains("I") && !texts.contains("F1"));

        const QImage plain = PlotPart(PlotImage(curves, scale, labels_), labels_, scale);
        const QImage marked =
            PlotPart(PlotImage(curves, scale, labels_, {.dots = dots}), labels_, scale);
        const auto at_scale = [scale](const QRectF& box) {
            return QRectF(box.topLeft() * scale, box.size() * scale).toAlignedRect();
        };
        std::vector<QRect> dot_boxes;
        for (const OverlayDot& dot : dots) {
            const QPointF centre(ColumnOf(dot.x) + 0.5, RowOf(dot.y) + 0.5);
            // Its smoothed rim may touch the next pixel.
            dot_boxes.push_back(
                at_scale(QRectF(centre - QPointF(3.5, 3.5), QSizeF(7, 7))).adjusted(-1, -1, 1, 1));
        }
        std::vector<QRect> letter_boxes;
        for (const DotLetter& letter : letters) {
            letter_boxes.push_back(at_scale(letter.box));
        }
        const std::vector<QRect> panels = PanelBoxes(labels_, scale);
        std::vector<int> letter_ink(letters.size(), 0);
        for (int row = 0; row < marked.height(); ++row) {
            for (int column = 0; column < marked.width(); ++column) {
                if (marked.pixel(column, row) == plain.pixel(column, row)) {
                    continue;
                }
                const QRect pixel(column, row, 1, 1);
                if (UnderPanel(dot_boxes, pixel)) {
                    continue;
                }
                const auto in =
                    std::find_if(letter_boxes.begin(), letter_boxes.end(),
                                 [&](const QRect& box) { return box.intersects(pixel); });
                QVERIFY2(
                    in != letter_boxes.end(),
                    qPrintable(QString("ink at %1, %2 beside any letter").arg(column).arg(row)));
                ++letter_ink[std::size_t(in - letter_boxes.begin())];
            }
        }
        for (std::size_t i = 0; i < letters.size(); ++i) {
            QVERIFY2(letter_ink[i] > 0, qPrintable(letters[i].text + " is not shown"));
            QVERIFY2(!UnderPanel(panels, letter_boxes[i]),
                     qPrintable(letters[i].text + " is under an end value"));
        }
    }

    // While the axes' numbers are shown, no letter stands on one of them; without them the same
    // letters take places that the numbers would cover.
    void dotLettersKeepClearOfTheAxesNumbers() {
        const PlotPoints points(CrowdedCurves(), '.');
        std::vector<OverlayDot> dots;
        for (const LetteredDot& dot : points.Dots()) {
            dots.push_back({dot.x, dot.y, QString::fromStdString(dot.letter)});
        }
        const std::vector<QRectF> numbers = AxisTextBoxes(labels_, 1);
        const auto on_numbers = [&](bool ticks) {
            int count = 0;
            for (const DotLetter& letter :
                 DotLetters(dots, labels_, DotLetterFont(QFont()), ticks)) {
                count += int(std::count_if(numbers.begin(), numbers.end(), [&](const QRectF& box) {
                    return box.intersects(letter.box);
                }));
            }
            return count;
        };
        QVERIFY(on_numbers(false) > 0);
        QCOMPARE(on_numbers(true), 0);
    }

    // How heavy a line is across it, in device pixels: the ink of `colour` over white summed along
    // a run of pixels crossing it, from `from` one `step` at a time; a pixel half covered, as
    // a vector line's edge may be, counts half.
    static double InkAcross(const QImage& picture, QRgb colour, QPoint from, QPoint step, int run) {
        double ink = 0;
        for (int i = 0; i < run; ++i) {
            const QColor seen = picture.pixelColor(from + i * step);
            // On white, a pixel's missing share of a channel the colour lacks is its coverage.
            const int lacking = qRed(colour) == 0 ? seen.red() : seen.green();
            const bool near_colour =
                qRed(colour) == 0 ? seen.blue() <= seen.red() + 8 : seen.red() >= seen.green();
            ink += near_colour ? (255 - lacking) / 255.0 : 0;
        }
        return ink;
    }

    // The curves and the axes of every picture as wide as asked: the finest line at width 1, one
    // device pixel of a PNG at any scale as pictures have always been; N pixels at 100 % and N·s
    // at scale s.
    void linesAreAsWideAsAsked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("scale");  // of the PNG, or of the vector file's rendering
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("pixels");  // across a line
        QTest::newRow("PNG, width 1") << "a.png" << 1 << 1 << 1;
        QTest::newRow("PNG at 4, width 1") << "a.png" << 4 << 1 << 1;
        QTest::newRow("PNG, width 3") << "a.png" << 1 << 3 << 3;
        QTest::newRow("PNG at 2, width 2") << "a.png" << 2 << 2 << 4;
        QTest::newRow("PNG at 4, width 8") << "a.png" << 4 << 8 << 32;
        QTest::newRow("SVG, width 1") << "a.svg" << 1 << 1 << 1;
        QTest::newRow("SVG, width 4") << "a.svg" << 1 << 4 << 4;
        QTest::newRow("SVG drawn at 3, width 2") << "a.svg" << 3 << 2 << 6;
    }
    void linesAreAsWideAsAsked() {
        QFETCH(QString, name);
        QFETCH(int, scale);
        QFETCH(int, width);
        QFETCH(int, pixels);
        // A flat red line at y = 2 and, across the axes, nothing else.
        const std::vector<Curve> curves = {MakeCurve(Family::Line, {0, 2, 0}, kRed)};
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        const PictureOverlays overlays{.dots = {}, .line_width = double(width)};
        const bool png = name.endsWith("png");
        QCOMPARE(ExportPlot(path, pages_, curves, png ? scale : 1, labels_, overlays),
                 std::nullopt);
        const int side = PictureSide(labels_) * scale;
        QImage picture(side, side, QImage::Format_RGB32);
        if (png) {
            picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        } else {
            picture.fill(Qt::white);
            QSvgRenderer renderer(path);
            QPainter painter(&picture);
            renderer.render(&painter);
        }
        QCOMPARE(picture.size(), QSize(side, side));
        const int margin = PictureMargin(labels_) * scale;
        // At x = -5 down across the curve and the x axis; at y = 5 across the y axis.
        const int column = margin + 100 * scale;
        const int curve_row = margin + 160 * scale;
        const int axis = margin + 200 * scale;
        const int reach = pixels + 3;
        const double tolerance = png ? 0 : 0.4;
        const double curve =
            InkAcross(picture, qRgb(255, 0, 0), {column, curve_row - reach}, {0, 1}, 2 * reach);
        QVERIFY2(std::abs(curve - pixels) <= tolerance, qPrintable(QString::number(curve)));
        const double x_axis =
            InkAcross(picture, qRgb(0, 0, 0), {column, axis - reach}, {0, 1}, 2 * reach);
        QVERIFY2(std::abs(x_axis - pixels) <= tolerance, qPrintable(QString::number(x_axis)));
        const double y_axis = InkAcross(picture, qRgb(0, 0, 0),
                                        {axis - reach, margin + 100 * scale}, {1, 0}, 2 * reach);
        QVERIFY2(std::abs(y_axis - pixels) <= tolerance, qPrintable(QString::number(y_axis)));
        if (png) {
            // Whole pixels, centred on the line's own row.
            QCOMPARE(picture.pixel(column, curve_row), qRgb(255, 0, 0));
            QCOMPARE(picture.pixel(column, curve_row - (pixels - 1) / 2), qRgb(255, 0, 0));
            QCOMPARE(picture.pixel(column, curve_row + pixels / 2), qRgb(255, 0, 0));
            QCOMPARE(picture.pixel(axis - (pixels - 1) / 2, margin + 100 * scale), qRgb(0, 0, 0));
            QCOMPARE(picture.pixel(axis + pixels / 2, margin + 100 * scale), qRgb(0, 0, 0));
        }
    }

    // A PDF's curves and axes are stroked as wide as asked, in the picture's pixels at 100 %.
    void pdfLinesAreAsWideAsAsked_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("width 1") << 1;
        QTest::newRow("width 3") << 3;
        QTest::newRow("width 8") << 8;
    }
    void pdfLinesAreAsWideAsAsked() {
        QFETCH(int, width);
        QTemporaryDir folder;
        const QString path = folder.filePath("рисунок.pdf");
        QCOMPARE(ExportPlot(path, pages_, {MakeCurve(Family::Line, {0, 2, 0}, kRed)}, 1, labels_,
                            {.dots = {}, .line_width = double(width)}),
                 std::nullopt);
        const QString contents = QString::fromLatin1(PdfContents(FileBytes(path)));
        // The pen set in red for the curve, and in black before the y axis's path from the top.
        static const QRegularExpression curve(QStringLiteral("\\n1 0 0 SCN\\n(\\S+) w "));
        static const QRegularExpression axes(
            QStringLiteral("\\n0 0 0 SCN\\n(\\S+) w [^\\n]*\\n200\\.5\\d* 0 m\\n"));
        const QRegularExpressionMatch curve_pen = curve.match(contents);
        const QRegularExpressionMatch axes_pen = axes.match(contents);
        QVERIFY2(curve_pen.hasMatch() && axes_pen.hasMatch(), qPrintable(contents.left(1500)));
        QCOMPARE(curve_pen.captured(1).toDouble(), double(width));
        QCOMPARE(axes_pen.captured(1).toDouble(), double(width));
    }

    // In vector files the grid is there too, in its colour, and only when asked for.
    void svgShowsTheGridWhenAsked() {
        for (const bool asked : {false, true}) {
            QBuffer svg_bytes;
            svg_bytes.open(QIODevice::WriteOnly);
            {
                QSvgGenerator svg;
                svg.setOutputDevice(&svg_bytes);
                QPainter painter(&svg);
                PaintPlotLines(painter, QRectF(0, 0, 412, 412), {}, labels_,
                               {.grid = asked, .dots = {}});
            }
            QCOMPARE(svg_bytes.data().contains(QColor::fromRgb(kGridColour).name().toLatin1()),
                     asked);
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
        QCOMPARE(ExportPlot(path, pages_, curves, 1, labels_), std::nullopt);
        QSvgRenderer renderer(path);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBox(), QRect(0, 0, PictureSide(labels_), PictureSide(labels_)));
        QImage rendered(PictureSide(labels_), PictureSide(labels_),
                        QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::white);
        QPainter painter(&rendered);
        renderer.render(&painter);
        painter.end();

        const QImage png = PlotImage(curves, 1, labels_);
        for (const Curve& curve : curves) {
            const int hue = QColor::fromRgb(curve.style.colour).hsvHue();
            const auto same_hue = [&](QPoint p) {
                if (!rendered.rect().contains(p)) {
                    return false;
                }
                const QColor colour = rendered.pixelColor(p);
                const int apart = std::abs(colour.hsvHue() - hue);
                return colour.hsvSaturation() > 40 && std::min(apart, 360 - apart) <= 25;
            };
            const std::vector<QPoint> pixels = PixelsOf(png, curve.style.colour);
            QVERIFY(pixels.size() > 100);
            for (const QPoint& pixel : pixels) {
                bool found = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        found = found || same_hue(pixel + QPoint(dx, dy));
                    }
                }
                QVERIFY2(found, qPrintable(QString("the SVG has no %1 near %2, %3")
                                               .arg(curve.style.colour, 8, 16)
                                               .arg(pixel.x())
                                               .arg(pixel.y())));
            }
        }
    }

    // What the vector files and the printer show of the end values: the panels whole, frames and
    // digits, where the pixel picture has them.
    void vectorPicturesShowTheEndValuesWhole_data() {
        QTest::addColumn<bool>("svg");
        QTest::newRow("SVG file") << true;
        QTest::newRow("PDF and printing") << false;
    }
    void vectorPicturesShowTheEndValuesWhole() {
        QFETCH(bool, svg);
        const int side = PictureSide(labels_);
        QImage drawn(side, side, QImage::Format_RGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        QTemporaryDir folder;
        if (svg) {
            const QString path = folder.filePath("рисунок.svg");
            QCOMPARE(ExportPlot(path, pages_, {}, 1, labels_), std::nullopt);
            QSvgRenderer renderer(path);
            QCOMPARE(renderer.viewBox(), QRect(0, 0, side, side));
            renderer.render(&painter);
        } else {
            PaintPlotLines(painter, QRectF(0, 0, side, side), {}, labels_);
        }
        painter.end();
        const QImage png = PlotImage({}, 1, labels_);
        const std::vector<QRect> boxes = PanelBoxes(labels_, 1, PlotCorner(labels_, 1));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            QVERIFY2(drawn.rect().contains(boxes[i]), kLabelNames[i]);
            for (const QPoint& pixel : FramePixels(boxes[i])) {
                const QColor seen = drawn.pixelColor(pixel);
                const QColor expected = png.pixelColor(pixel);
                const int apart = std::max({std::abs(seen.red() - expected.red()),
                                            std::abs(seen.green() - expected.green()),
                                            std::abs(seen.blue() - expected.blue())});
                QVERIFY2(apart <= 8, qPrintable(QString("%1: frame pixel %2, %3 is %4, not %5")
                                                    .arg(kLabelNames[i])
                                                    .arg(pixel.x())
                                                    .arg(pixel.y())
                                                    .arg(seen.name(), expected.name())));
            }
            QVERIFY2(!Ink(drawn, boxes[i].adjusted(2, 2, -2, -2)).isEmpty(), kLabelNames[i]);
        }
    }

    void pdfIsOnePageThePicturesSize() {
        QTemporaryDir folder;
        const QString path = folder.filePath("рисунок.pdf");
        QCOMPARE(ExportPlot(path, pages_, {MakeCurve(Family::Sine, {1, 0, 0}, kRed)}, 1, labels_),
                 std::nullopt);
        const QByteArray pdf = FileBytes(path);
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(PdfPageCount(pdf), 1);
        // The picture's pixels, border and all, at 96 dots an inch.
        static const QRegularExpression media(
            QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"));
        const QRegularExpressionMatch box = media.match(QString::fromLatin1(pdf));
        QVERIFY(box.hasMatch());
        QCOMPARE(box.captured(1).toDouble(), PictureSide(labels_) * 72.0 / 96.0);
        QCOMPARE(box.captured(2).toDouble(), PictureSide(labels_) * 72.0 / 96.0);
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
        QCOMPARE(ExportPlot(path, pages_, {MakeCurve(Family::Line, {1, 0, 0}, kRed)}, 1, labels_),
                 std::nullopt);
        QVERIFY(FileBytes(path).startsWith(start));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{name});
    }

    void failedExportNamesTheFileAndTouchesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("module");  // whether the printing module can be loaded
        QTest::newRow("folder is a file") << "file/рисунок.png"
                                          << "" << true;
        QTest::newRow("no such folder") << "нет/рисунок.svg"
                                        << "" << true;
        QTest::newRow("unknown extension") << "старый.gif"
                                           << "расширение должно быть .png, .svg или .pdf" << true;
        QTest::newRow("no extension") << "старый"
                                      << "расширение должно быть .png, .svg или .pdf" << true;
        QTest::newRow("SVG without the printing module") << "рисунок.svg"
                                                         << "не загружается модуль печати" << false;
    }
    void failedExportNamesTheFileAndTouchesNothing() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QFETCH(bool, module);
        QTemporaryDir folder;
        const QByteArray png = [this] {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            PlotImage({}, 1, labels_).save(&buffer, "PNG");
            return bytes;
        }();
        // An ordinary file, a valid picture under the names the unknown extensions use, and one
        // beside them.
        QVERIFY(WriteBytes(folder.filePath("file"), "a file"));
        QVERIFY(WriteBytes(folder.filePath("старый.gif"), png));
        QVERIFY(WriteBytes(folder.filePath("старый"), png));
        QVERIFY(WriteBytes(folder.filePath("другой.png"), png));
        const QStringList before = QDir(folder.path()).entryList(QDir::Files);

        const PageOutputSource no_module = [] { return nullptr; };
        const std::optional<QString> failure =
            ExportPlot(folder.filePath(name), module ? pages_ : no_module,
                       {MakeCurve(Family::Line, {1, 0, 0}, kRed)}, 2, labels_);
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
};

QTEST_MAIN(PlotPictureTest)
#include "plot_picture_test.moc"
