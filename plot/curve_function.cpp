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
#include "plot/relation_sides.h"

namespace {

std::shared_ptr<const FunctionTree> TreeOf(const CurveSource& source) {
    const std::string typed = WithDecimalSeparator(source.expression, kKeptDecimalSeparator);
    const std::string text = source.family == Family::Relation ? TracedSide(typed) : typed;
    if (source.read.tree && source.read.tree->text == text &&
        source.read.tree->separator == kKeptDecimalSeparator) {
        return source.read.tree;
    }
    return std::make_shared<const FunctionTree>(ReadCalculatorText(text, kKeptDecimalSeparator));
}

}  // namespace

CurveFunction::CurveFunction(const CurveSource& source)
    : family_(source.family), coefficients_(source.coefficients), parameters_(source.parameters) {
    if (IsTyped(source.family)) {
        tree_ = TreeOf(source);
    }
}

void ReadCurveText(CurveSource& source) {
    if (IsTyped(source.family) && source.expression.size() <= ExpressionCurve::kMaxTextLength) {
        source.read.tree = TreeOf(source);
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
