// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/trace.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plot/window_plot.h"

namespace {

// A fraction of a column this small is a rounding error: x lies on the column.
constexpr double kOnColumn = 1e-6;
// Rows far beyond the plot are all alike for a click, and stay finite when squared.
constexpr double kFarRow = 1e6;

// Takes an index into the plot's whole list of points. PointsOn(curve) holds such indices, so a
// position in that list must be looked up there first.
const SpecialPoint& PointAt(const PlotPoints& plot, std::size_t special) {
    return plot.Points()[special];
}

// The value is empty where the curve is undefined at x, and the empty last field says that the
// trace is on no special point.
TracePoint Unsnapped(const PlotPoints& plot, std::size_t curve, double x) {
    return {curve, x, plot.ValueAt(curve, x), std::nullopt};
}

// On the special point at on[i], or on the one named first at its place.
TracePoint OnSpecial(const PlotPoints& plot, std::size_t curve, std::size_t i) {
    const std::vector<std::size_t>& on = plot.PointsOn(curve);
    const double x = PointAt(plot, on[i]).x.value;
    // Points sharing a place are compared with the x of on[i], not with the current best, so the
    // group cannot drift along the curve. The lowest kind wins, and among equal kinds the one
    // already held stays.
    std::size_t best = on[i];
    for (const std::size_t special : on) {
        const SpecialPoint& p = PointAt(plot, special);
        if (std::fabs(p.x.value - x) <= kSamePlace && p.kind < PointAt(plot, best).kind) {
            best = special;
        }
    }
    const SpecialPoint& p = PointAt(plot, best);
    return {curve, p.x.value, p.y.value, best};
}

// At x, or on the special point nearest to it within `reach`.
TracePoint Place(const PlotPoints& plot, std::size_t curve, double x, double reach = kSamePlace) {
    const std::vector<std::size_t>& on = plot.PointsOn(curve);
    std::optional<std::size_t> nearest;
    double distance = reach;
    for (std::size_t i = 0; i < on.size(); ++i) {
        const double d = std::fabs(PointAt(plot, on[i]).x.value - x);
        // The limit itself still counts for the first candidate; after that only a strictly nearer
        // point replaces it, so the earlier of two equally near points is kept.
        if (d <= distance && (!nearest || d < distance)) {
            nearest = i;
            distance = d;
        }
    }
    return nearest ? OnSpecial(plot, curve, *nearest) : Unsnapped(plot, curve, x);
}

// By `columns` columns towards `direction` (1 or -1), stopping on the first special point passed
// or within kSnapColumns beyond where it lands.
TracePoint Step(const PlotPoints& plot, const TracePoint& from, int columns, int direction) {
    const double at = ColumnOf(from.x);
    // Between columns, the nearer column in the direction of travel counts as one step: from 10.3,
    // one step right gives 11 and one step left gives 10. The tolerance keeps a column stored as
    // 9.9999999 from being taken as 9, which would make a step right land on 10 again.
    const int column = std::clamp(direction > 0 ? int(std::floor(at + kOnColumn)) + columns
                                                : int(std::ceil(at - kOnColumn)) - columns,
                                  0, kPlotColumns);
    const double x = ColumnX(column);
    // The farthest x at which a special point still catches the trace, measured past the landing
    // column in the direction of travel.
    const double reach = x + direction * (kSnapColumns + kOnColumn) * kColumnWidth;
    const std::vector<std::size_t>& on = plot.PointsOn(from.curve);
    // The points by x, so the first one ahead is the first reached.
    for (std::size_t k = 0; k < on.size(); ++k) {
        // Moving left reads the list from its end, so the points are met in order of travel either
        // way.
        const std::size_t i = direction > 0 ? k : on.size() - 1 - k;
        const double special = PointAt(plot, on[i]).x.value;
        const double ahead = direction * (special - from.x);
        // Points behind or at the present place are skipped, which lets the trace leave a special
        // point it stands on. The first one ahead settles the result: if it is out of reach, so
        // are those after it.
        if (ahead > kSamePlace) {
            return direction * (special - reach) <= 0 ? OnSpecial(plot, from.curve, i)
                                                      : Unsnapped(plot, from.curve, x);
        }
    }
    return Unsnapped(plot, from.curve, x);
}

// The first or last column where the curve is defined.
std::optional<int> DefinedColumn(const PlotPoints& plot, std::size_t curve, bool first) {
    // Both edge columns are included, and a curve with no value at any column gives nothing.
    for (int k = 0; k <= kPlotColumns; ++k) {
        const int column = first ? k : kPlotColumns - k;
        if (plot.ValueAt(curve, ColumnX(column))) {
            return column;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> VisibleCurve(const PlotPoints& plot, std::size_t from, int direction) {
    const std::vector<Curve>& curves = plot.curves();
    // The index is signed so that going below 0 ends the loop instead of wrapping round. The
    // search starts beside the given curve and does not continue from the other end.
    for (auto i = std::ptrdiff_t(from) + direction; i >= 0 && i < std::ptrdiff_t(curves.size());
         i += direction) {
        if (curves[std::size_t(i)].style.visible) {
            return std::size_t(i);
        }
    }
    return std::nullopt;
}

// A position in plot columns and rows; both are real numbers, so a click may fall between columns.
struct Pixel {
    double column;
    double row;
};

double Distance(Pixel p, Pixel a, Pixel b) {
    const double dc = b.column - a.column;
    const double dr = b.row - a.row;
    const double length = dc * dc + dr * dr;
    // The projection of p onto the segment, held to its ends: for a = (0, 0), b = (10, 0) and p =
    // (12, 0), t is cut from 1.2 to 1 and the distance is 2. Equal ends would divide by zero, so
    // they give the distance to that single point.
    const double t =
        length == 0
            ? 0
            : std::clamp(((p.column - a.column) * dc + (p.row - a.row) * dr) / length, 0.0, 1.0);
    return std::hypot(p.column - (a.column + t * dc), p.row - (a.row + t * dr));
}

std::optional<Pixel> CurvePixel(const PlotPoints& plot, std::size_t curve, int column) {
    const std::optional<double> y = plot.ValueAt(curve, ColumnX(column));
    if (!y) {
        return std::nullopt;
    }
    return Pixel{double(column), std::clamp(RowOf(*y), -kFarRow, kFarRow)};
}

// Whether the curve runs from a to b, at neighbouring columns: a long way is checked halfway,
// where a pole between them would put the value outside the two.
bool Joined(const PlotPoints& plot, std::size_t curve, Pixel a, Pixel b) {
    if (std::fabs(b.row - a.row) <= 2 * kSelectPixels) {
        return true;
    }
    const double halfway = (ColumnX(int(a.column)) + ColumnX(int(b.column))) / 2;
    // For rows 0 and 100, a halfway row of 50 joins them, while one of −400 means that the curve
    // left the span between them. No value halfway also counts as a break.
    const std::optional<double> y = plot.ValueAt(curve, halfway);
    if (!y) {
        return false;
    }
    const double row = RowOf(*y);
    return row >= std::min(a.row, b.row) && row <= std::max(a.row, b.row);
}

// How near the curve comes to the pixel, by its values at the columns within kSelectPixels.
std::optional<double> DistanceTo(const PlotPoints& plot, std::size_t curve, Pixel p) {
    // Cut to the plot's columns; for a click too far to the side the range is empty and the result
    // is nothing.
    const int first = std::max(0, int(std::floor(p.column - kSelectPixels)));
    const int last = std::min(kPlotColumns, int(std::ceil(p.column + kSelectPixels)));
    std::optional<double> nearest;
    std::optional<Pixel> previous;
    for (int column = first; column <= last; ++column) {
        const std::optional<Pixel> here = CurvePixel(plot, curve, column);
        if (here) {
            // Measuring to the segment finds a steep curve passing between two columns. Without a
            // joined neighbour only the point itself is measured, so a click beside a pole does
            // not match a line that is not there.
            const double d = previous && Joined(plot, curve, *previous, *here)
                                 ? Distance(p, *previous, *here)
                                 : Distance(p, *here, *here);
            nearest = std::min(nearest.value_or(d), d);
        }
        // Also stored when empty, so that no segment is laid across a gap in the domain.
        previous = here;
    }
    return nearest;
}

}  // namespace

TracePoint StartTrace(const PlotPoints& plot, std::size_t curve) {
    const int centre = kPlotColumns / 2;
    // Searches outwards from the middle, trying the right column before the left one at equal
    // distance, and stops at the first with a value.
    for (int d = 0; d <= centre; ++d) {
        for (const int column : {centre + d, centre - d}) {
            if (plot.ValueAt(curve, ColumnX(column))) {
                return Place(plot, curve, ColumnX(column));
            }
        }
    }
    // None of the columns tried has a value, so the trace starts at x = 0 without looking for a
    // special point.
    return Unsnapped(plot, curve, 0);
}

TracePoint TraceAt(const PlotPoints& plot, std::size_t curve, double x) {
    return Place(plot, curve, x);
}

// A key that leads nowhere, such as Up with no visible curve before this one, returns the point
// unchanged.
TracePoint MoveTrace(const PlotPoints& plot, const TracePoint& point, TraceKey key) {
    switch (key) {
        case TraceKey::Left:
            return Step(plot, point, 1, -1);
        case TraceKey::Right:
            return Step(plot, point, 1, 1);
        case TraceKey::ShiftLeft:
            return Step(plot, point, kFarColumns, -1);
        case TraceKey::ShiftRight:
            return Step(plot, point, kFarColumns, 1);
        case TraceKey::Home:
        case TraceKey::End: {
            const std::optional<int> column =
                DefinedColumn(plot, point.curve, key == TraceKey::Home);
            return column ? Place(plot, point.curve, ColumnX(*column)) : point;
        }
        case TraceKey::Up:
        case TraceKey::Down: {
            const std::optional<std::size_t> curve =
                VisibleCurve(plot, point.curve, key == TraceKey::Up ? -1 : 1);
            // The x is kept when changing curves, even where the new curve has no value, and a
            // special point at that x is picked up.
            return curve ? Place(plot, *curve, point.x) : point;
        }
    }
    return point;
}

std::optional<std::size_t> CurveNear(const PlotPoints& plot, double column, double row) {
    std::optional<std::size_t> nearest;
    double distance = kSelectPixels;
    for (std::size_t curve = 0; curve < plot.curves().size(); ++curve) {
        if (!plot.curves()[curve].style.visible) {
            continue;
        }
        const std::optional<double> d = DistanceTo(plot, curve, {column, row});
        // The limit counts as near, and at equal distance the later curve replaces the earlier
        // one.
        if (d && *d <= distance) {
            nearest = curve;
            distance = *d;
        }
    }
    return nearest;
}

std::optional<TracePoint> TraceAtClick(const PlotPoints& plot, double column, double row) {
    const std::optional<std::size_t> curve = CurveNear(plot, column, row);
    if (!curve) {
        return std::nullopt;
    }
    const int clicked = std::clamp(int(std::lround(column)), 0, kPlotColumns);
    // A click snaps from up to kSnapColumns columns away, far wider than the default used for a
    // given x, since a pointer rarely hits the exact column.
    return Place(plot, *curve, ColumnX(clicked), (kSnapColumns + kOnColumn) * kColumnWidth);
}
