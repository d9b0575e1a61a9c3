// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/curve_trace.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "expr/point_reading.h"
#include "plot/window_plot.h"
#include "study/trace_label.h"

namespace {

// 7 pixels across at 100 %.
constexpr double kPointRadius = 3.5;
constexpr QRgb kOutline = qRgb(32, 32, 32);
constexpr QRgb kTangentLine = qRgb(80, 80, 80);
// From the point's centre to the near edges of the label, in pixels.
constexpr double kLabelGap = 6;
constexpr int kLabelTextSize = 12;

// What a key does without and with Shift; the keys for which Shift makes no difference name the
// same move twice.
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
    // Equal lengths are taken as a change in place, so the curve there may differ from the old
    // one. Otherwise it is searched for: with A, B, C and the point on C (2), removing A leaves B,
    // C, where 2 is out of range and the search gives 1. `curve` must be a valid place in
    // `before`.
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

// Checks the points and the range too, so a curve that passes can be indexed at once.
bool CurveTrace::Visible(std::size_t curve) const {
    return points_ && curve < points_->curves().size() && points_->curves()[curve].style.visible;
}

void CurveTrace::Follow(std::shared_ptr<const PlotPoints> points) {
    std::optional<std::size_t> curve;
    // Has to come before `points_` is replaced: the old list is needed to recognise the curve.
    if (point_ && points_ && points) {
        curve = FoundAgain(points_->curves(), points->curves(), point_->curve);
    }
    const double x = point_ ? point_->x : 0;
    points_ = std::move(points);
    if (curve && Visible(*curve)) {
        // Worked out anew rather than kept, since the point's y and its index of a special point
        // belong to the old points.
        point_ = TraceAt(*points_, *curve, x);
    } else {
        point_.reset();
    }
}

void CurveTrace::Start(std::size_t curve) {
    // For a hidden or missing curve nothing happens, and a trace already running goes on.
    if (Visible(curve)) {
        point_ = StartTrace(*points_, curve);
    }
}

bool CurveTrace::Click(int column, int row) {
    if (!points_) {
        return false;
    }
    std::optional<TracePoint> clicked = TraceAtClick(*points_, column, row);
    // A click away from the curves leaves the present point where it is.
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
    // False leaves the key to the caller; a key of the table counts as handled even if the point
    // could not move.
    if (move == std::end(kKeyMoves)) {
        return false;
    }
    // `points_` is not null here: a point is only ever set from it, and Follow drops the point
    // when handed null.
    point_ = MoveTrace(*points_, *point_,
                       modifiers.testFlag(Qt::ShiftModifier) ? move->shifted : move->plain);
    return true;
}

void CurveTrace::MoveTo(std::size_t curve) {
    if (!point_ || curve == point_->curve) {
        return;
    }
    if (Visible(curve)) {
        // Only x is carried over; y is found on the new curve and may be absent there.
        point_ = TraceAt(*points_, curve, point_->x);
    } else {
        End();
    }
}

QString CurveTrace::Label() const {
    if (!point_) {
        return {};
    }
    QString label = QString::fromStdString(TraceLabel(*points_, *point_));
    if (const std::optional<Tangent> tangent = PointTangent()) {
        // With no tangent, the text in `equation` stands alone, without the word for a tangent
        // before it.
        const bool none = tangent->kind == TangentKind::None;
        label += QStringLiteral(", ") + (none ? QString() : QStringLiteral("касательная ")) +
                 QString::fromStdString(tangent->equation);
    }
    return label;
}

std::optional<Tangent> CurveTrace::PointTangent() const {
    if (!tangent_shown_ || !point_ || !point_->y || !points_) {
        return std::nullopt;
    }
    // Comparing x exactly is right, as it is a copy of the same stored number. A result without a
    // tangent is kept too, so it is not worked out again at every call.
    if (!tangent_ || tangent_->points != points_.get() || tangent_->curve != point_->curve ||
        tangent_->x != point_->x) {
        const Curve& curve = points_->curves()[point_->curve];
        // On a special point whose x is known exactly, the tangent is worked out exactly there.
        TangentPoint at{point_->x, {}};
        if (point_->special) {
            const std::string& exact = points_->Points()[*point_->special].x.exact;
            if (!exact.empty()) {
                at.exact = ReadPointText(exact, points_->separator());
            }
        }
        // The leading :: picks the free function; the bare name means the struct of this class.
        tangent_ = TangentAt{points_.get(), point_->curve, point_->x,
                             ::TangentAt(curve.source, at, points_->separator())};
    }
    return tangent_->tangent;
}

QString CurveTrace::Description() const {
    return point_ ? QString::fromStdString(TraceDescription(*points_, *point_)) : QString();
}

// Paint and Bounds both take their geometry from here, so the area to repaint agrees with what is
// drawn.
std::optional<CurveTrace::Placement> CurveTrace::Place(const QFont& base) const {
    if (!point_) {
        return std::nullopt;
    }
    Placement placed;
    // In the middle of the point's pixel; a hidden point keeps its column, on the x axis.
    placed.point = QPointF(ColumnOf(point_->x) + 0.5, RowOf(point_->y.value_or(0)) + 0.5);
    placed.font = base;
    placed.font.setPixelSize(kLabelTextSize);
    const QRectF plot(0, 0, kPlotColumns, kPlotColumns);
    const QFontMetricsF metrics(placed.font);
    // A long formula in the label is cut short rather than run off the plot.
    placed.text = metrics.elidedText(Label(), Qt::ElideMiddle, plot.width() - 8);
    QRectF& box = placed.label;
    box = QRectF(0, 0, metrics.horizontalAdvance(placed.text) + 6, metrics.height() + 2);
    // Up and right of the point, else on another side, whichever first keeps it whole on the
    // plot and clear of the controls over it; on the plot always.
    const QPointF at = placed.point;
    const QSizeF size = box.size();
    const auto clear = [&](const QRectF& place) {
        return plot.contains(place) &&
               std::none_of(covered_.begin(), covered_.end(),
                            [&](const QRectF& control) { return control.intersects(place); });
    };
    // Tried in this order: up right, up left, down right, down left. For a point at y = 5 and a
    // label 16 high, both upper places start at 5 - 6 - 16 = -17, off the plot, so the first that
    // can fit is down right, at y = 11.
    const QRectF sides[] = {
        QRectF(at + QPointF(kLabelGap, -kLabelGap - size.height()), size),
        QRectF(at + QPointF(-kLabelGap - size.width(), -kLabelGap - size.height()), size),
        QRectF(at + QPointF(kLabelGap, kLabelGap), size),
        QRectF(at + QPointF(-kLabelGap - size.width(), kLabelGap), size),
    };
    const auto side = std::find_if(std::begin(sides), std::end(sides), clear);
    // When no side is clear, the first is taken and the clamps push it onto the plot, where it may
    // cover a control. A clear side is within the plot already and is not moved.
    box = side != std::end(sides) ? *side : sides[0];
    box.moveLeft(std::clamp(box.left(), plot.left(), plot.right() - box.width()));
    box.moveTop(std::clamp(box.top(), plot.top(), plot.bottom() - box.height()));
    return placed;
}

QRect CurveTrace::Bounds(const QFont& font) const {
    const std::optional<Placement> placed = Place(font);
    if (!placed) {
        return {};
    }
    // A tangent of kind None draws no line and adds only to the label, so the small area is enough
    // for it.
    if (const std::optional<Tangent> tangent = PointTangent();
        tangent && tangent->kind != TangentKind::None) {
        return QRect(0, 0, kPlotColumns, kPlotColumns);  // the line runs across the plot
    }
    // The radius and one pixel for the outline: 4.5 to each side of the centre, a square of 9.
    const QRectF point(placed->point - QPointF(kPointRadius + 1, kPointRadius + 1),
                       QSizeF(2 * kPointRadius + 2, 2 * kPointRadius + 2));
    // A pixel more all round for the antialiased edges.
    return (point.toAlignedRect() | placed->label.toAlignedRect()).adjusted(-1, -1, 1, 1);
}

void CurveTrace::Paint(QPainter& painter) const {
    const std::optional<Placement> placed = Place(painter.font());
    if (!placed) {
        return;
    }
    painter.save();
    // Intersected with the caller's clip, so a partial repaint stays within its own area.
    painter.setClipRect(QRectF(0, 0, kPlotColumns, kPlotColumns), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<Tangent> tangent = PointTangent()) {
        painter.setPen(QPen(QColor::fromRgb(kTangentLine), 1.5));
        if (tangent->kind == TangentKind::Line) {
            // The part of the line over the plot and a unit beyond, so that no coordinate is
            // far out of the painter's range however steep it is.
            constexpr double kEdge = kPlotEnd + 1;
            double from = -kEdge;
            double to = kEdge;
            // A level line has no crossing with the upper and lower edges, and dividing by its
            // slope would fail. For others x is narrowed to where y stays within the edges: were
            // kEdge 11, k = 2 and b = 1 would give -6 and 5. The min and max put the crossings in
            // order for a falling line.
            if (tangent->k != 0) {
                const double a = (-kEdge - tangent->b) / tangent->k;
                const double b = (kEdge - tangent->b) / tangent->k;
                from = std::max(from, std::min(a, b));
                to = std::min(to, std::max(a, b));
            }
            const auto at = [&](double x) {
                return QPointF(ColumnOf(x) + 0.5, RowOf(tangent->k * x + tangent->b) + 0.5);
            };
            // The range is empty when a sloping line misses the area: were kEdge 11, k = 0.1 and b
            // = 20 would give from = -11 and to = -90.
            if (from < to) {
                painter.drawLine(at(from), at(to));
            }
        } else if (tangent->kind == TangentKind::Vertical) {
            // A vertical line has no slope to work with, so it is drawn down the point's own
            // column.
            const double column = ColumnOf(point_->x) + 0.5;
            painter.drawLine(QPointF(column, 0), QPointF(column, kPlotColumns));
        }
    }
    painter.setPen(QPen(QColor::fromRgb(kOutline), 1));
    // Where the curve has no y, the circle is left out but the label is still drawn.
    if (point_->y) {
        painter.setBrush(QColor::fromRgb(QRgb(points_->curves()[point_->curve].style.colour)));
        painter.drawEllipse(placed->point, kPointRadius, kPointRadius);
    }
    painter.setFont(placed->font);
    painter.setBrush(QColor(255, 255, 255, 230));
    // Half a pixel inwards on each side, so that the one-pixel outline stays inside the label's
    // box, which Bounds relies on.
    painter.drawRect(placed->label.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.drawText(placed->label, Qt::AlignCenter, placed->text);
    painter.restore();
}
