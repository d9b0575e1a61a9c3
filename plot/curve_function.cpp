#include "plot/curve_function.h"

#include <cmath>
#include <limits>

#include "calc/errors.h"
#include "calc/expression_separator.h"
#include "expr/calculator_reading.h"
#include "expr/evaluate.h"
#include "plot/curve_kinds.h"
#include "plot/families.h"

CurveFunction::CurveFunction(const Curve& curve)
    : family_(curve.family), coefficients_(curve.coefficients), parameters_(curve.parameters) {
    if (curve.family == Family::Expression) {
        tree_ = std::make_shared<const FunctionTree>(ReadCalculatorText(
            WithDecimalSeparator(curve.expression, kKeptDecimalSeparator), kKeptDecimalSeparator));
    }
}

Extended CurveFunction::Value(double x) const {
    if (tree_) {
        return Evaluate(*tree_, x, parameters_);
    }
    return FamilyValue(family_, coefficients_, x);
}

std::optional<double> CurveFunction::At(double x) const {
    if (tree_) {
        return ValueAt(*tree_, x, parameters_);
    }
    const auto outside = KindOf(family_).outside;
    if (outside != nullptr && outside(coefficients_, x)) {
        return std::nullopt;
    }
    try {
        const Extended y = Value(x);
        if (std::isfinite(y) && std::fabs(y) <= std::numeric_limits<double>::max()) {
            return static_cast<double>(y);
        }
    } catch (const ProgramError&) {
    }
    return std::nullopt;
}
