// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "plot/curve.h"
#include "tests/support/family_curve.h"

// Six curves of a lesson whose special points crowd each other: two parabolas and a line that
// meet at their zeros, a parabola whose vertex lies a pixel from its zero, a sine whose zeros and
// extrema run by the lines, and a parabola whose vertex sits under the bottom end value.
inline std::vector<Curve> CrowdedCurves() {
    return {
        FamilyCurve(Family::Parabola, {1, 0, -4}),
        FamilyCurve(Family::Line, {1, -2}),
        FamilyCurve(Family::Parabola, {-1, 0, 4}),
        FamilyCurve(Family::Parabola, {1, -0.1, 0}),
        FamilyCurve(Family::Sine, {1}),
        FamilyCurve(Family::Parabola, {0.5, 0, -10}),
    };
}
