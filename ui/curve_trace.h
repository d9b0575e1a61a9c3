// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <Qt>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "study/plot_points.h"
#include "study/tangent.h"
#include "study/trace.h"

class QPainter;

// The trace point on the window's plot: where the clicks and keys have put it, the label beside
// it and what a screen reader hears of it. It walks the special points of the curves shown, which
// the window hands it after every change of the list. It is the window's only: no picture has it.
class CurveTrace {
  public:
    bool Active() const { return point_.has_value(); }
    const std::optional<TracePoint>& Point() const { return point_; }
    // The points it walks; null until the window hands it some.
    const PlotPoints* Points() const { return points_.get(); }

    // The curves have changed. The point stays at its x on its curve, found again where the
    // list has moved it, while that curve is visible; a curve changed in place (the list as
    // long as before) keeps it too. Otherwise the trace ends.
    void Follow(std::shared_ptr<const PlotPoints> points);

    // On a visible curve, at x = 0 or the nearest x where it is defined.
    void Start(std::size_t curve);
    // On the visible curve within a few pixels of the plot's pixel, when there is one.
    bool Click(int column, int row);
    // Left and Right (a column, with Shift a unit), Home, End, Up, Down and Escape, which ends
    // the trace; false for any other key, or when there is no trace.
    bool Key(int key, Qt::KeyboardModifiers modifiers);
    // Onto another curve at the same x, as Up and Down go; the trace ends on a hidden one.
    void MoveTo(std::size_t curve);
    void End() { point_.reset(); }

    // Places on the plot that other controls cover, such as the axes' end values: the label
    // keeps clear of them where it can.
    void SetCovered(std::vector<QRectF> covered) { covered_ = std::move(covered); }

    // The point and its label, over the layer in its pixels at 100 %, the label in the
    // painter's typeface.
    void Paint(QPainter& painter) const;
    // The pixels that painting with the typeface covers; none without a trace.
    QRect Bounds(const QFont& font) const;
    QString Label() const;
    // Empty without a trace.
    QString Description() const;

    // "Касательная": the tangent at the point drawn across the plot, its equation in the label.
    void ShowTangent(bool on) { tangent_shown_ = on; }
    bool TangentShown() const { return tangent_shown_; }
    // The tangent at the point while it is shown and the point is on its curve.
    std::optional<Tangent> PointTangent() const;

  private:
    struct Placement {
        QPointF point;
        QRectF label;
        QString text;
        QFont font;
    };

    bool Visible(std::size_t curve) const;
    std::optional<Placement> Place(const QFont& base) const;

    std::shared_ptr<const PlotPoints> points_;
    std::optional<TracePoint> point_;
    std::vector<QRectF> covered_;
    bool tangent_shown_ = false;
    // The tangent last worked out, for the point it was worked out at: a step paints and
    // measures the label more than once.
    struct TangentAt {
        const PlotPoints* points;
        std::size_t curve;
        double x;
        std::optional<Tangent> tangent;
    };
    mutable std::optional<TangentAt> tangent_;
};
