// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plot/colour.h"
#include "plot/curve.h"

// Rows of the list that draw the derivative of another row: school functions whose text, formula
// and tree follow their source's.

// The derivative row of curves[row], of order 1 or 2, in the colour given; the source gets an id
// when it has none. Nothing, and no id given, when the source has no derivative formula.
std::optional<Curve> MakeDerivativeRow(std::vector<Curve>& curves, std::size_t row, int order,
                                       Rgb colour);

// Each derivative row brought in step with its source as it is now: its text (the school
// formula of f′ or f″ with the parameters' values), the source's formula, and the tree it is
// drawn from, which keeps to the source's domain, so that (ln x)′ = 1/x has no values at x ≤ 0.
// A row whose source is gone, or has no derivative any more, becomes an ordinary school function
// of its last formula. True when the list changed.
bool FollowSources(std::vector<Curve>& curves);

// For a former derivative row whose source was deleted, what it was: "производная графика
// y = x² − 2x − 1, которого больше нет"; empty for any other curve. It lasts until the list is
// written to a file.
std::string LostSourceNote(const CurveSource& source);

// "(x² − 2x − 1)′" for a derivative row, from the source's formula; empty for any other curve.
std::string DerivativeName(const CurveSource& source);
