// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_function.h"

#include <cmath>
#include <limits>
#include <string>

#include "calc/errors.h"
#include "calc/expression_separator.h"
#include "expr/calculator_reading.h"
#include "expr/evaluate.h"
#include "plot/curve_kinds.h"
#include "plot/expression_curve.h"
#include "plot/families.h"

namespace {

std::shared_ptr<const FunctionTree> TreeOf(const Curve& curve) {
    const std::string text = WithDecimalSeparator(curve.expression, kKeptDecimalSeparator);
    if (curve.read.tree && curve.read.tree->text == text &&
        curve.read.tree->separator == kKeptDecimalSeparator) {
        return curve.read.tree;
    }
    return std::make_shared<const FunctionTree>(ReadCalculatorText(text, kKeptDecimalSeparator));
}

}  // namespace

CurveFunction::CurveFunction(const Curve& curve)
    : family_(curve.family), coefficients_(curve.coefficients), parameters_(curve.parameters) {
    if (curve.family == Family::Expression) {
        tree_ = TreeOf(curve);
    }
}

void ReadCurveText(Curve& curve) {
    if (curve.family == Family::Expression &&
        curve.expression.size() <= ExpressionCurve::kMaxTextLength) {
        curve.read.tree = TreeOf(curve);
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
