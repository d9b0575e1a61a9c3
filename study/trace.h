// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>

#include "study/plot_points.h"

// The trace: a point on one visible curve of the plot that the keys walk along it, one pixel
// column at a time (0.05), and that stops on the curve's special points. The window keeps the
// TracePoint and a PlotPoints of the same curves; every call here is a pure function of the two.
// Where the curves change, a new PlotPoints takes the point with TraceAt.
//
// Left and Right put the point on a pixel column. Where such a move passes a special point of the
// curve (PlotPoints::PointsOn) or comes within kSnapColumns of one, it stops on the first of them:
// x becomes the special point's x. A move from a special point goes on from the column it lies
// on, or the one it has just passed in the direction of the move. A click stops on the special
// point nearest to its column within kSnapColumns. Home, End, Up, Down and the start keep the x
// they go to, and are on a special point only where one lies at that x. Where several lie at one
// place the point is on the first in SpecialKind's order.

struct TracePoint {
    // The curve's place in the list.
    std::size_t curve = 0;
    double x = 0;
    // The curve's value at x; nothing where it is not defined there, and the point is hidden.
    std::optional<double> y;
    // The special point it stopped on, as its place in PlotPoints::Points().
    std::optional<std::size_t> special;

    friend bool operator==(const TracePoint&, const TracePoint&) = default;
};

enum class TraceKey {
    Left,  // one pixel column
    Right,
    ShiftLeft,  // kFarColumns, a unit of x
    ShiftRight,
    Home,  // the first column where the curve is defined
    End,   // the last one
    Up,    // the previous visible curve in the list, at the same x
    Down,  // the next one
};

inline constexpr int kFarColumns = 20;
inline constexpr int kSnapColumns = 2;
// A click this near a curve, in pixels, selects it.
inline constexpr double kSelectPixels = 3;

// On the curve at x = 0, or at the column nearest to it where the curve is defined (the right
// one of two as near); at x = 0 without a value when it is defined at none.
TracePoint StartTrace(const PlotPoints& plot, std::size_t curve);

// On the curve at x, on a special point where one lies at x.
TracePoint TraceAt(const PlotPoints& plot, std::size_t curve, double x);

// The point after the key. At the end of the plot, or with no visible curve before or after for
// Up and Down, it stays where it is.
TracePoint MoveTrace(const PlotPoints& plot, const TracePoint& point, TraceKey key);

// The visible curve within kSelectPixels of a position on the plot's 400 x 400 pixels, by the
// segments between its values at the columns around it, so a steep curve is found between two
// columns; the nearest, and of two as near the one drawn later. Two values either side of a pole
// are not joined.
std::optional<std::size_t> CurveNear(const PlotPoints& plot, double column, double row);

// A click there: the curve near it with the point at the clicked column, or on a special point
// within kSnapColumns of it; nothing when no curve is near.
std::optional<TracePoint> TraceAtClick(const PlotPoints& plot, double column, double row);
