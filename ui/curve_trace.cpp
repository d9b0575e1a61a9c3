#include "ui/curve_trace.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "study/plot_columns.h"
#include "study/trace_label.h"

namespace {

// 7 pixels across at 100 %.
constexpr double kPointRadius = 3.5;
constexpr QRgb kOutline = qRgb(32, 32, 32);
constexpr double kLabelGap = 6;
constexpr int kLabelTextSize = 12;

struct KeyMove {
    int key;
    TraceKey plain;
    TraceKey shifted;
};

constexpr KeyMove kKeyMoves[] = {
    {Qt::Key_Left, TraceKey::Left, TraceKey::ShiftLeft},
    {Qt::Key_Right, TraceKey::Right, TraceKey::ShiftRight},
    {Qt::Key_Home, TraceKey::Home, TraceKey::Home},
    {Qt::Key_End, TraceKey::End, TraceKey::End},
    {Qt::Key_Up, TraceKey::Up, TraceKey::Up},
    {Qt::Key_Down, TraceKey::Down, TraceKey::Down},
};

// Where the curve is now: at its place while the list is as long as before or the place holds
// it still, else the first place that holds it.
std::optional<std::size_t> FoundAgain(const std::vector<Curve>& before,
                                      const std::vector<Curve>& now, std::size_t curve) {
    if (curve < now.size() && (now.size() == before.size() || now[curve] == before[curve])) {
        return curve;
    }
    const auto found = std::find(now.begin(), now.end(), before[curve]);
    if (found == now.end()) {
        return std::nullopt;
    }
    return std::size_t(found - now.begin());
}

}  // namespace

bool CurveTrace::Visible(std::size_t curve) const {
    return points_ && curve < points_->curves().size() && points_->curves()[curve].visible;
}

void CurveTrace::Follow(std::shared_ptr<const PlotPoints> points) {
    std::optional<std::size_t> curve;
    if (point_ && points_) {
        curve = FoundAgain(points_->curves(), points->curves(), point_->curve);
    }
    const double x = point_ ? point_->x : 0;
    points_ = std::move(points);
    if (curve && Visible(*curve)) {
        point_ = TraceAt(*points_, *curve, x);
    } else {
        point_.reset();
    }
}

void CurveTrace::Start(std::size_t curve) {
    if (Visible(curve)) {
        point_ = StartTrace(*points_, curve);
    }
}

bool CurveTrace::Click(int column, int row) {
    if (!points_) {
        return false;
    }
    std::optional<TracePoint> clicked = TraceAtClick(*points_, column, row);
    if (!clicked) {
        return false;
    }
    point_ = std::move(clicked);
    return true;
}

bool CurveTrace::Key(int key, Qt::KeyboardModifiers modifiers) {
    if (!point_) {
        return false;
    }
    if (key == Qt::Key_Escape) {
        End();
        return true;
    }
    const auto* move = std::find_if(std::begin(kKeyMoves), std::end(kKeyMoves),
                                    [key](const KeyMove& entry) { return entry.key == key; });
    if (move == std::end(kKeyMoves)) {
        return false;
    }
    point_ = MoveTrace(*points_, *point_,
                       modifiers.testFlag(Qt::ShiftModifier) ? move->shifted : move->plain);
    return true;
}

void CurveTrace::MoveTo(std::size_t curve) {
    if (!point_ || curve == point_->curve) {
        return;
    }
    if (Visible(curve)) {
        point_ = TraceAt(*points_, curve, point_->x);
    } else {
        End();
    }
}

QString CurveTrace::Label() const {
    return point_ ? QString::fromStdString(TraceLabel(*points_, *point_)) : QString();
}

QString CurveTrace::Description() const {
    return point_ ? QString::fromStdString(TraceDescription(*points_, *point_)) : QString();
}

void CurveTrace::Paint(QPainter& painter) const {
    if (!point_) {
        return;
    }
    painter.save();
    const QRectF plot(0, 0, kPlotColumns, kPlotColumns);
    painter.setClipRect(plot, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // In the middle of the point's pixel; a hidden point keeps its column, on the x axis.
    const QPointF at(ColumnOf(point_->x) + 0.5, RowOf(point_->y.value_or(0)) + 0.5);
    if (point_->y) {
        painter.setPen(QPen(QColor::fromRgb(kOutline), 1));
        painter.setBrush(QColor::fromRgb(QRgb(points_->curves()[point_->curve].colour)));
        painter.drawEllipse(at, kPointRadius, kPointRadius);
    }
    QFont font = painter.font();
    font.setPixelSize(kLabelTextSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // A long formula in the label is cut short rather than run off the plot.
    const QString text = metrics.elidedText(Label(), Qt::ElideMiddle, plot.width() - 8);
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 6, metrics.height() + 2);
    // Up and right of the point, or on whichever side keeps it on the plot, and on it always.
    box.moveBottomLeft(at + QPointF(kLabelGap, -kLabelGap));
    if (box.right() > plot.right()) {
        box.moveRight(at.x() - kLabelGap);
    }
    if (box.top() < plot.top()) {
        box.moveTop(at.y() + kLabelGap);
    }
    box.moveLeft(std::clamp(box.left(), plot.left(), plot.right() - box.width()));
    box.moveTop(std::clamp(box.top(), plot.top(), plot.bottom() - box.height()));
    painter.setPen(QPen(QColor::fromRgb(kOutline), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}
