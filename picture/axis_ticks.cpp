// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/axis_ticks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "picture/plot_picture.h"

namespace {

constexpr double kAxis = kPlotSide / 2;
constexpr double kUnit = double(kPlotSide) / kGridLines;
// Room between a tick's end and a text, and between an axis and the origin's O.
constexpr double kTextGap = 3;
constexpr double kOriginGap = 2;
// The least room between two numbers along their axis; with less, every second one is left out.
constexpr double kNumberRoom = 4;
// The room a text keeps from a panel and from another text.
constexpr double kClearance = 1;

// The text with its letters' edge or middle, as `align` says, at `anchor`.
AxisText Placed(const QFontMetricsF& metrics, const QString& text, QPointF anchor,
                Qt::Alignment align) {
    // The tight rectangle is measured from the start of the baseline, so its top is usually
    // negative. The code places the letters' rectangle first and derives the baseline from it
    // afterwards.
    const QRectF tight = metrics.tightBoundingRect(text);
    QRectF ink(QPointF(), tight.size());
    if (align & Qt::AlignHCenter) {
        ink.moveLeft(anchor.x() - ink.width() / 2);
    } else if (align & Qt::AlignRight) {
        ink.moveRight(anchor.x());
    } else {
        ink.moveLeft(anchor.x());
    }
    if (align & Qt::AlignVCenter) {
        ink.moveTop(anchor.y() - ink.height() / 2);
    } else if (align & Qt::AlignBottom) {
        ink.moveBottom(anchor.y());
    } else {
        ink.moveTop(anchor.y());
    }
    // Taking off the tight rectangle's own offset gives the baseline start that puts the letters
    // on `ink`: with ink top 207 and tight top -9, the baseline lies at 216.
    return {text, ink.topLeft() - tight.topLeft(), ink};
}

// The panel over the point, if one is.
const EndLabel* PanelAt(const EndLabels& labels, QPointF point) {
    // The box is turned into a QRectF so that a point in the middle of a pixel can be tested
    // against it.
    const auto found =
        std::find_if(labels.labels.begin(), labels.labels.end(),
                     [&](const EndLabel& label) { return QRectF(label.box).contains(point); });
    // The pointer leads into `labels`, so it must not outlive them; null means that no panel
    // covers the point.
    return found == labels.labels.end() ? nullptr : &*found;
}

// The numbers along one axis, -9 to 9 but 0, from the left or the top.
std::vector<int> AxisNumbers(bool x_axis) {
    std::vector<int> numbers;
    for (int k = 1; k < kGridLines; ++k) {
        // Rows grow downwards while y grows upwards, so the sign turns: k = 1 gives -9 on the x
        // axis and 9 on the y axis.
        const int number = x_axis ? k - kGridLines / 2 : kGridLines / 2 - k;
        if (number != 0) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

}  // namespace

std::vector<QRect> TickBoxes(int side, int line_width) {
    const int axis = side / 2;
    // The reach grows with the plot and is rounded to whole pixels: 3 at side 400, 6 at side 800.
    const int reach = int(std::lround(double(kTickReach) * side / kPlotSide));
    std::vector<QRect> boxes;
    for (int k = 1; k < kGridLines; ++k) {
        const int at = GridPixel(k, side);
        if (at != axis) {
            // The length counts the reach on both sides and the axis's own width, so with reach 3
            // and width 1 a tick is 7 pixels long, centred on the axis.
            boxes.emplace_back(at, axis - reach, line_width, 2 * reach + line_width);
            boxes.emplace_back(axis - reach, at, 2 * reach + line_width, line_width);
        }
    }
    return boxes;
}

void PaintTicks(QPainter& painter, int side, int line_width, double pixel) {
    for (const QRect& box : TickBoxes(side, line_width)) {
        // Corner and size become floating-point before the multiplication, because QPoint and
        // QSize would round the products to integers.
        painter.fillRect(QRectF(QPointF(box.topLeft()) * pixel, QSizeF(box.size()) * pixel),
                         Qt::black);
    }
}

// Earlier texts win their place over later ones, so the order of the calls to `keep` is a ranking:
// O, x, y, the x axis's numbers, then the y axis's.
std::vector<AxisText> AxisTexts(const EndLabels& labels) {
    const QFontMetricsF metrics(labels.font);
    std::vector<QRectF> taken;
    for (const EndLabel& label : labels.labels) {
        taken.emplace_back(label.box);
    }
    std::vector<AxisText> texts;
    const QRectF plot(0, 0, kPlotSide, kPlotSide);
    const auto keep = [&](const AxisText& text) {
        // Only the new text is widened, and its bare ink is what gets stored, so the clearance
        // between two texts counts once.
        const QRectF room = text.ink.adjusted(-kClearance, -kClearance, kClearance, kClearance);
        if (plot.contains(text.ink) &&
            std::none_of(taken.begin(), taken.end(),
                         [&](const QRectF& box) { return box.intersects(room); })) {
            taken.push_back(text.ink);
            texts.push_back(text);
        }
    };
    // The axes' lines take the pixel after the middle; the ticks reach beyond them.
    const double below = kAxis + 1 + kTickReach + kTextGap;
    const double left = kAxis - kTickReach - kTextGap;
    keep(Placed(metrics, QStringLiteral("O"), {kAxis - kOriginGap, kAxis + 1 + kOriginGap},
                Qt::AlignRight | Qt::AlignTop));
    // The probe is the middle of the last pixel on the axis's row; a panel found there pushes the
    // x to its left.
    const EndLabel* right_end = PanelAt(labels, {kPlotSide - 0.5, kAxis + 0.5});
    keep(Placed(
        metrics, QStringLiteral("x"),
        {(right_end ? right_end->box.left() : kPlotSide) - kTextGap, kAxis - kTickReach - kTextGap},
        Qt::AlignRight | Qt::AlignBottom));
    const EndLabel* top_end = PanelAt(labels, {kAxis + 0.5, 0.5});
    // QRectF gives the panel's true lower edge, while QRect's bottom() would be one pixel less.
    keep(Placed(metrics, QStringLiteral("y"),
                {kAxis + 1 + kTickReach + kTextGap,
                 (top_end ? QRectF(top_end->box).bottom() : 0) + kTextGap},
                Qt::AlignLeft | Qt::AlignTop));
    for (const bool x_axis : {true, false}) {
        const std::vector<int> numbers = AxisNumbers(x_axis);
        double widest = 0;
        for (const int number : numbers) {
            const QRectF ink = metrics.tightBoundingRect(QString::number(number));
            // Crowding is judged along the axis, by width on the x axis and by height on the y
            // axis.
            widest = std::max(widest, x_axis ? ink.width() : ink.height());
        }
        // With a unit of 20 pixels, a widest number of 16 still fits (16 + 4 = 20), but 17 leaves
        // only the even numbers.
        const int step = widest + kNumberRoom > kUnit ? 2 : 1;
        for (const int number : numbers) {
            if (number % step != 0) {
                continue;
            }
            // In the middle of the tick's pixel.
            const double at = kAxis + (x_axis ? number : -number) * kUnit + 0.5;
            keep(x_axis ? Placed(metrics, QString::number(number), {at, below},
                                 Qt::AlignHCenter | Qt::AlignTop)
                        : Placed(metrics, QString::number(number), {left, at},
                                 Qt::AlignRight | Qt::AlignVCenter));
        }
    }
    return texts;
}

std::vector<QRectF> AxisTextBoxes(const EndLabels& labels, double scale) {
    std::vector<QRectF> boxes;
    for (const AxisText& text : AxisTexts(labels)) {
        // The margin is added before scaling, so it grows with the plot: 2 pixels at scale 2.
        const QRectF room = text.ink.adjusted(-kClearance, -kClearance, kClearance, kClearance);
        boxes.emplace_back(room.topLeft() * scale, room.size() * scale);
    }
    return boxes;
}

void PaintAxisTexts(QPainter& painter, const EndLabels& labels) {
    painter.save();
    // This must be the font AxisTexts measured with, or the letters would miss the boxes worked
    // out for them.
    painter.setFont(labels.font);
    painter.setPen(Qt::black);
    for (const AxisText& text : AxisTexts(labels)) {
        painter.drawText(text.baseline, text.text);
    }
    painter.restore();
}
