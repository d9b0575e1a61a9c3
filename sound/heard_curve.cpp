// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/heard_curve.h"

#include <cmath>

#include "plot/curve_function.h"
#include "plot/expression_curve.h"
#include "plot/window_plot.h"

namespace {

// A sign change between two columns is followed by halving this often, to 0.05/2^12 of x.
constexpr int kRefineLevels = 12;
// Across a zero the values close in as the bracket shrinks (even a cube root's by 2^-4 over the
// halvings); across a pole or a jump they stay apart by more than this part of their first change.
constexpr double kJumpPart = 0.25;

std::optional<double> OnPlotAt(const CurveFunction& values, double x) {
    const std::optional<double> y = values.At(x);
    return y && std::fabs(*y) <= kPlotEnd ? y : std::nullopt;
}

// Between two columns on either side of the axis: the zero between them, or nothing where the
// curve leaves the plot, has a gap or jumps across the axis there.
std::optional<double> ZeroBetween(const CurveFunction& values, double left, double y_left,
                                  double right, double y_right) {
    const double change = std::fabs(y_right - y_left);
    for (int level = 0; level < kRefineLevels; ++level) {
        const double middle = left + (right - left) / 2;
        const std::optional<double> y = OnPlotAt(values, middle);
        if (!y) {
            return std::nullopt;
        }
        if (*y == 0) {
            return middle;
        }
        if ((*y < 0) == (y_left < 0)) {
            left = middle;
            y_left = *y;
        } else {
            right = middle;
            y_right = *y;
        }
    }
    if (std::fabs(y_right - y_left) > kJumpPart * change) {
        return std::nullopt;
    }
    return left + (right - left) / 2;
}

}  // namespace

HeardCurve HearCurve(const Curve& curve) {
    HeardCurve heard;
    heard.heights.resize(kPlotColumns + 1);
    heard.joined.resize(kPlotColumns);
    // Too long a text is not drawn at all.
    if (IsTyped(curve.source.family) &&
        curve.source.expression.size() > ExpressionCurve::kMaxTextLength) {
        return heard;
    }
    const CurveFunction values(curve.source);
    for (int column = 0; column <= kPlotColumns; ++column) {
        heard.heights[std::size_t(column)] = OnPlotAt(values, ColumnX(column));
    }
    const auto height = [&heard](int column) -> std::optional<double> {
        return column >= 0 && column <= kPlotColumns ? heard.heights[std::size_t(column)]
                                                     : std::nullopt;
    };
    const auto zero_at = [&height](int column) {
        const std::optional<double> y = height(column);
        return y.has_value() && *y == 0;
    };
    for (int column = 0; column <= kPlotColumns; ++column) {
        const std::optional<double> y = height(column);
        if (!y) {
            continue;
        }
        // A run of zeros is a stretch along the axis, not a crossing of it.
        if (*y == 0 && !zero_at(column - 1) && !zero_at(column + 1)) {
            heard.zeros.push_back(ColumnX(column));
        }
        const std::optional<double> next = height(column + 1);
        if (!next) {
            continue;
        }
        bool joined = true;
        if ((*y < 0 && *next > 0) || (*y > 0 && *next < 0)) {
            const std::optional<double> zero =
                ZeroBetween(values, ColumnX(column), *y, ColumnX(column + 1), *next);
            if (zero) {
                heard.zeros.push_back(*zero);
            }
            joined = zero.has_value();
        }
        heard.joined[std::size_t(column)] = joined;
    }
    return heard;
}
