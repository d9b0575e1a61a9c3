// SPDX-License-Identifier: GPL-3.0-or-later
// The axes' ticks, numbers and names in the plot's pictures: where the ticks stand at each scale,
// that the numbers are drawn where their boxes say and never under an end value, which numbers
// a font leaves room for, and that the curves stay over all of it.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "picture/axis_ticks.h"
#include "picture/plot_picture.h"
#include "plot/families.h"
#include "tests/support/picture_inspection.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr QRgb kWhitePixel = qRgb(255, 255, 255);
constexpr int kAxis = kPlotSide / 2;

// The end values' panels where the window has them, over the axes' ends, in a font of that size;
// 17 pixels high as the window's, or taller.
EndLabels WindowsPanels(int pixel_size = 11, int height = 17) {
    QFont font;
    font.setPixelSize(pixel_size);
    return {.labels = {{{QRect(184, -3, 33, height), "10"},
                        {QRect(0, 189, 33, height), "-10"},
                        {QRect(368, 189, 33, height), "10"},
                        {QRect(184, 389, 33, height), "-10"}}},
            .font = font,
            .ground = QColor(236, 233, 216),
            .text = Qt::black,
            .light = Qt::white,
            .dark = Qt::gray};
}

std::vector<QRectF> Scaled(const std::vector<QRect>& boxes, int scale) {
    std::vector<QRectF> scaled;
    for (const QRect& box : boxes) {
        scaled.emplace_back(QPointF(box.topLeft()) * scale, QSizeF(box.size()) * scale);
    }
    return scaled;
}

std::vector<QRectF> PanelsAt(const EndLabels& labels, int scale) {
    std::vector<QRect> boxes;
    for (const EndLabel& label : labels.labels) {
        boxes.push_back(label.box);
    }
    return Scaled(boxes, scale);
}

bool Inside(const std::vector<QRectF>& boxes, QPoint pixel) {
    const QPointF middle = QPointF(pixel) + QPointF(0.5, 0.5);
    return std::any_of(boxes.begin(), boxes.end(),
                       [&](const QRectF& box) { return box.contains(middle); });
}

bool Dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

bool HasInk(const QImage& image, const QRectF& box) {
    const QRect pixels = box.toAlignedRect() & image.rect();
    for (int row = pixels.top(); row <= pixels.bottom(); ++row) {
        for (int column = pixels.left(); column <= pixels.right(); ++column) {
            if (Dark(image.pixel(column, row))) {
                return true;
            }
        }
    }
    return false;
}

QString At(QPoint pixel) {
    return QString("%1, %2").arg(pixel.x()).arg(pixel.y());
}

// The numbers by one axis: below the x axis and under their ticks, or left of the y axis and
// level with theirs.
std::set<int> NumbersBy(const std::vector<AxisText>& texts, bool x_axis) {
    std::set<int> numbers;
    for (const AxisText& text : texts) {
        bool number = false;
        const int value = text.text.toInt(&number);
        const QPointF middle = text.ink.center();
        const double tick = kAxis + 20 * (x_axis ? value : -value) + 0.5;
        const bool placed = x_axis ? std::abs(middle.x() - tick) < 1 && middle.y() > kAxis
                                   : std::abs(middle.y() - tick) < 1 && middle.x() < kAxis;
        if (number && placed) {
            numbers.insert(value);
        }
    }
    return numbers;
}

std::set<int> Numbers(int from, int step) {
    std::set<int> numbers;
    for (int number = from; number <= -from; number += step) {
        if (number != 0) {
            numbers.insert(number);
        }
    }
    return numbers;
}

const AxisText* Find(const std::vector<AxisText>& texts, const QString& text) {
    const auto found = std::find_if(texts.begin(), texts.end(),
                                    [&](const AxisText& each) { return each.text == text; });
    return found == texts.end() ? nullptr : &*found;
}

}  // namespace

Q_DECLARE_METATYPE(std::set<int>)

class AxisTicksTest : public QObject {
    Q_OBJECT

  private:
    const EndLabels labels_ = WindowsPanels();

    static void Scales() {
        QTest::addColumn<int>("scale");
        QTest::newRow("400 pixels") << 1;
        QTest::newRow("800 pixels") << 2;
        QTest::newRow("1600 pixels") << 4;
    }

  private slots:
    // A tick one pixel wide across each axis at every integer but 0, reaching three pixels of the
    // plot at 100 % to either side, and no further; what an end value covers stays covered.
    void ticksStandAtEveryInteger_data() { Scales(); }
    void ticksStandAtEveryInteger() {
        QFETCH(int, scale);
        const QImage picture =
            PlotPart(PlotImage({}, scale, labels_, {.ticks = true, .dots = {}}), labels_, scale);
        const std::vector<QRectF> panels = PanelsAt(labels_, scale);
        const int side = kPlotSide * scale;
        const int axis = side / 2;
        const int reach = kTickReach * scale;
        int seen = 0;
        for (int k = 1; k < 20; ++k) {
            const int at = 20 * k * scale;
            if (at == axis) {
                continue;
            }
            for (const bool x_axis : {true, false}) {
                // Along the tick, then just past its ends and just beside it.
                const auto pixel = [&](int along, int across) {
                    return x_axis ? QPoint(at + across, along) : QPoint(along, at + across);
                };
                for (int along = axis - reach; along <= axis + reach; ++along) {
                    if (!Inside(panels, pixel(along, 0))) {
                        QVERIFY2(picture.pixel(pixel(along, 0)) == qRgb(0, 0, 0),
                                 qPrintable("no tick at " + At(pixel(along, 0))));
                        ++seen;
                    }
                }
                for (const QPoint past : {pixel(axis - reach - 1, 0), pixel(axis + reach + 1, 0),
                                          pixel(axis - reach, 1), pixel(axis + reach, -1)}) {
                    if (!Inside(panels, past)) {
                        QVERIFY2(picture.pixel(past) == kWhitePixel,
                                 qPrintable("a tick reaches " + At(past)));
                    }
                }
            }
        }
        QVERIFY(seen > 0);
    }

    // Everything the option adds is a tick or inside one of the texts' boxes, each box holds ink,
    // and nothing is drawn where an end value stands.
    void textsStayInTheirBoxesAndOffThePanels_data() { Scales(); }
    void textsStayInTheirBoxesAndOffThePanels() {
        QFETCH(int, scale);
        const QImage plain = PlotImage({}, scale, labels_);
        const QImage ticked = PlotImage({}, scale, labels_, {.ticks = true, .dots = {}});
        const QPoint corner = PlotCorner(labels_, scale);
        const int side = kPlotSide * scale;
        const std::vector<QRectF> ticks = Scaled(TickBoxes(side, 1), 1);
        const std::vector<QRectF> texts = AxisTextBoxes(labels_, scale);
        QVERIFY(!texts.empty());
        const QImage plot = PlotPart(ticked, labels_, scale);
        for (const QRectF& box : texts) {
            QVERIFY2(HasInk(plot, box),
                     qPrintable(QString("no ink in the box at %1, %2").arg(box.x()).arg(box.y())));
        }
        const std::vector<QRectF> panels = PanelsAt(labels_, scale);
        for (int row = 0; row < ticked.height(); ++row) {
            for (int column = 0; column < ticked.width(); ++column) {
                if (ticked.pixel(column, row) == plain.pixel(column, row)) {
                    continue;
                }
                const QPoint pixel = QPoint(column, row) - corner;
                QVERIFY2(!Inside(panels, pixel), qPrintable("drawn on a panel at " + At(pixel)));
                QVERIFY2(Inside(ticks, pixel) || Inside(texts, pixel),
                         qPrintable("drawn out of every box at " + At(pixel)));
            }
        }
    }

    // A number at every integer but 0 along both axes while they have room, at every second one
    // in a font too large for that, none where an end value's panel stands; in any font the texts
    // keep apart, off the panels, on the plot.
    void numbersWhereThereIsRoom_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height");  // of the panels
        QTest::addColumn<bool>("looked_at");
        QTest::addColumn<std::set<int>>("x_numbers");
        QTest::addColumn<std::set<int>>("y_numbers");
        const std::set<int> every = Numbers(-9, 1);
        const std::set<int> second = Numbers(-8, 2);
        std::set<int> but_nines = every;
        but_nines.erase(-9);
        but_nines.erase(9);
        std::set<int> but_top = every;
        but_top.erase(9);
        QTest::newRow("the window's font") << 11 << 17 << true << every << every;
        QTest::newRow("small") << 8 << 17 << true << every << every;
        QTest::newRow("large") << 24 << 17 << true << second << second;
        QTest::newRow("huge") << 40 << 17 << false << every << every;
        QTest::newRow("taller panels") << 11 << 25 << true << but_nines << but_top;
    }
    void numbersWhereThereIsRoom() {
        QFETCH(int, size);
        QFETCH(int, height);
        QFETCH(bool, looked_at);
        QFETCH(std::set<int>, x_numbers);
        QFETCH(std::set<int>, y_numbers);
        const EndLabels labels = WindowsPanels(size, height);
        const std::vector<AxisText> texts = AxisTexts(labels);
        if (looked_at) {
            QCOMPARE(NumbersBy(texts, true), x_numbers);
            QCOMPARE(NumbersBy(texts, false), y_numbers);
        }
        const QRectF plot(0, 0, kPlotSide, kPlotSide);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            QVERIFY2(plot.contains(texts[i].ink), qPrintable(texts[i].text));
            for (const EndLabel& label : labels.labels) {
                QVERIFY2(!texts[i].ink.intersects(QRectF(label.box)), qPrintable(texts[i].text));
            }
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                QVERIFY2(!texts[i].ink.intersects(texts[j].ink),
                         qPrintable(texts[i].text + " meets " + texts[j].text));
            }
        }
    }

    // x above the x axis by its far end, y right of the y axis by its top, each beside the end
    // value there or, without one, by the plot's edge; O below and left of the origin.
    void namesStandAtTheAxesEnds_data() {
        QTest::addColumn<bool>("panels");
        QTest::newRow("beside the end values") << true;
        QTest::newRow("without end values at the ends") << false;
    }
    void namesStandAtTheAxesEnds() {
        QFETCH(bool, panels);
        EndLabels labels = labels_;
        if (!panels) {
            for (EndLabel& label : labels.labels) {
                label.box = QRect(-100, -100, 10, 10);
            }
        }
        const std::vector<AxisText> texts = AxisTexts(labels);
        const AxisText* x = Find(texts, "x");
        const AxisText* y = Find(texts, "y");
        const AxisText* origin = Find(texts, "O");
        QVERIFY(x && y && origin);
        const double x_end = panels ? labels.labels[2].box.left() : kPlotSide;
        QVERIFY(x->ink.right() < x_end && x->ink.right() > x_end - 10);
        QVERIFY(x->ink.bottom() < kAxis - kTickReach && x->ink.bottom() > kAxis - 12);
        const double y_end = panels ? QRectF(labels.labels[0].box).bottom() : 0;
        QVERIFY(y->ink.top() > y_end && y->ink.top() < y_end + 10);
        QVERIFY(y->ink.left() > kAxis + 1 + kTickReach && y->ink.left() < kAxis + 12);
        QVERIFY(origin->ink.right() < kAxis && origin->ink.right() > kAxis - 5);
        QVERIFY(origin->ink.top() > kAxis + 1 && origin->ink.top() < kAxis + 5);
    }

    // The curves are drawn over the ticks and the numbers, pixel for pixel as without them: a line
    // along the ticks and one through the numbers below the x axis.
    void curvesStayOverTicksAndNumbers_data() { Scales(); }
    void curvesStayOverTicksAndNumbers() {
        QFETCH(int, scale);
        const std::vector<Curve> curves = {MakeCurve(Family::Line, {0, 0.1, 0}, kRed),
                                           MakeCurve(Family::Line, {0, -0.55, 0}, kRed)};
        const QImage plain = PlotImage(curves, scale, labels_);
        const QImage ticked = PlotImage(curves, scale, labels_, {.ticks = true, .dots = {}});
        int red = 0;
        for (int row = 0; row < plain.height(); ++row) {
            for (int column = 0; column < plain.width(); ++column) {
                if (plain.pixel(column, row) == kRed) {
                    QVERIFY2(ticked.pixel(column, row) == kRed,
                             qPrintable("the curve is covered at " + At({column, row})));
                    ++red;
                }
            }
        }
        QVERIFY(red > 0);
        QVERIFY(plain != ticked);
    }

    // The vector pictures (SVG, PDF, printing) have the ticks where the pixels have them and ink
    // in every text's box.
    void vectorPicturesShowTheTicks() {
        constexpr int kScale = 2;
        const int side = PictureSide(labels_) * kScale;
        QImage drawn(side, side, QImage::Format_RGB32);
        QPainter painter(&drawn);
        PaintPlotLines(painter, QRectF(0, 0, side, side), {}, labels_, {.ticks = true, .dots = {}});
        painter.end();
        const QImage plot = PlotPart(drawn, labels_, kScale);
        const std::vector<QRectF> panels = PanelsAt(labels_, kScale);
        const std::vector<QRect> ticks = TickBoxes(kPlotSide * kScale, kScale);
        for (const QRect& tick : ticks) {
            // Its two ends, off the axis.
            for (const QPoint end : {tick.topLeft(), tick.bottomRight()}) {
                if (!Inside(panels, end)) {
                    QVERIFY2(Dark(plot.pixel(end)), qPrintable("no tick at " + At(end)));
                }
            }
        }
        for (const QRectF& box : AxisTextBoxes(labels_, kScale)) {
            QVERIFY(HasInk(plot, box));
        }
        QImage plain(side, side, QImage::Format_RGB32);
        painter.begin(&plain);
        PaintPlotLines(painter, QRectF(0, 0, side, side), {}, labels_);
        painter.end();
        QVERIFY(!Dark(PlotPart(plain, labels_, kScale).pixel(ticks.front().topLeft())));
    }
};

QTEST_MAIN(AxisTicksTest)
#include "axis_ticks_test.moc"
