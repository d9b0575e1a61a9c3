#include "study/curve_values.h"

#include <cmath>
#include <limits>

#include "calc/errors.h"
#include "calc/expression.h"
#include "plot/curve_formula.h"
#include "plot/families.h"

CurveValues::CurveValues(const Curve& curve) : curve_(curve) {}

namespace {

// Where the checked helpers would throw for a logarithm or a hyperbola: asked first, as a curve is
// sampled at thousands of such x, and an exception costs microseconds.
bool OutsideDomain(const Curve& curve, double x) {
    switch (curve.family) {
        case Family::Logarithm:
            return !(Extended(curve.coefficients[0]) * x > 0);
        case Family::Hyperbola:
            return x == 0;
        default:
            return false;
    }
}

}  // namespace

std::optional<double> CurveValues::At(double x) const {
    if (OutsideDomain(curve_, x)) {
        return std::nullopt;
    }
    try {
        if (curve_.family == Family::Expression) {
            // Read as the drawing reads it: the kept text with the kept separator.
            CalculatorState state(kKeptDecimalSeparator);
            return EvaluateExpression(state, curve_.expression, x, curve_.parameters);
        }
        const Extended y = FamilyValue(curve_, x);
        if (std::isfinite(y) && std::fabs(y) <= std::numeric_limits<double>::max()) {
            return static_cast<double>(y);
        }
    } catch (const ProgramError&) {
    }
    return std::nullopt;
}
