#pragma once

#include "plot/curve.h"

// A visible curve of a family with these coefficients, in the default colour.
inline Curve FamilyCurve(Family family, Coefficients coefficients) {
    Curve curve;
    curve.family = family;
    curve.coefficients = coefficients;
    return curve;
}
