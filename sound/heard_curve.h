// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <vector>

#include "plot/curve.h"

// What the sound of a curve follows: its values at the plot's pixel columns (plot/window_plot.h),
// the stretches between them where it runs on the plot, and where it meets the x axis. Worked out
// as the plot works the curve out; a curve the plot does not draw is heard nowhere.
struct HeardCurve {
    // At each column from x = -10 to x = 10; nothing where the curve is not defined or lies off
    // the plot.
    std::vector<std::optional<double>> heights;
    // Between column c and c + 1: the curve runs on the plot from one to the other, with no pole
    // or jump between them.
    std::vector<bool> joined;
    // Where it crosses the x axis between two joined columns, or is 0 at a column where its
    // neighbours are not, from left to right.
    std::vector<double> zeros;
};

// Never throws for a curve that cannot be worked out: it is heard nowhere.
HeardCurve HearCurve(const Curve& curve);
