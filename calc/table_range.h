// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>

// The x values of a value table: from `from` by `step` while x does not pass `to`.
struct TableRange {
    double from;
    double to;
    double step;
};

inline constexpr std::size_t kMaxTableRows = 100000;

// How many rows a range gives, or, when it gives none, why not (in Russian, for the pupil).
struct RowPlan {
    std::size_t rows = 0;
    std::string problem;
};

// `to` itself is a row when (to − from) / step is within 1e-9 of a whole number, so that the
// rounding of a step such as 0,1 does not lose it.
RowPlan PlanRows(const TableRange& range);

// from + row · step, except that a sum which ought to be zero is zero: -0,3 + 3 · 0,1 lands a few
// units of the last place away from it, and 5,55E-17 in a pupil's table is no help.
double RowX(const TableRange& range, std::size_t row);
