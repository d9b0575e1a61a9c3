// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <vector>

#include <gmpxx.h>

#include "plot/curve.h"
#include "study/exact_number.h"
#include "study/written_value.h"

// A point of the plane as the study writes it.
struct PlanePoint {
    WrittenValue x;
    WrittenValue y;
};

// a·x² + b·x + c.
using Quadratic = std::array<mpq_class, 3>;

// The curve as a polynomial of degree two at most: a line, a parabola, or one of the constants
// that sin, cos and exp of 0·x are. Its coefficients are the decimals their number texts show, as
// in the study. Nothing for any other curve.
std::optional<Quadratic> AsQuadratic(const Curve& curve);

// A point of the plane as it was found, to be written later.
struct SurdPoint {
    Surd x;
    Surd y;
};

// Where two such curves meet, exactly: every point, by x, wherever it lies; none where the curves
// are identical or parallel.
std::vector<SurdPoint> ExactMeetings(const Quadratic& p, const Quadratic& q);
// The same points written with the separator.
std::vector<PlanePoint> ExactIntersections(const Quadratic& p, const Quadratic& q, char separator);
