// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "plot/curve.h"

// A visible curve of a family with these coefficients, in the default colour.
inline Curve FamilyCurve(Family family, Coefficients coefficients) {
    Curve curve;
    curve.source.family = family;
    curve.source.coefficients = coefficients;
    return curve;
}

// A visible curve of a typed function, its text kept as given, in the default colour.
inline Curve TypedCurve(std::string text) {
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = std::move(text);
    return curve;
}
