// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_function.h"

#include <cmath>
#include <limits>
#include <string>

#include "calc/errors.h"
#include "calc/expression_separator.h"
#include "expr/calculator_reading.h"
#include "expr/evaluate.h"
#include "expr/school_reading.h"
#include "plot/curve_kinds.h"
#include "plot/expression_curve.h"
#include "plot/families.h"
#include "plot/relation_sides.h"

namespace {

// A school text that cannot be read has no nodes, so it has no value anywhere; the line and the
// graphs file refuse such a text before it becomes a curve.
FunctionTree SchoolTree(const std::string& text) {
    SchoolReading reading = ReadSchoolText(text, kKeptDecimalSeparator);
    if (reading.tree) {
        return std::move(*reading.tree);
    }
    // The text is recorded even for a failed reading, because TreeOf compares it before reusing a
    // held tree.
    FunctionTree unread;
    unread.text = text;
    unread.rounding = Rounding::Double;
    return unread;
}

// Gives the tree the source already holds when it fits, or a newly read one. The new tree is not
// stored in the source; ReadCurveText does that.
std::shared_ptr<const FunctionTree> TreeOf(const CurveSource& source) {
    const bool school = source.family == Family::Function || source.family == Family::Relation;
    const std::string typed =
        school ? source.expression : WithDecimalSeparator(source.expression, kKeptDecimalSeparator);
    // A relation stands for its border, or its left side.
    const std::string text = source.family == Family::Relation ? TracedSide(typed) : typed;
    const Rounding rounding = school ? Rounding::Double : Rounding::WrittenDigits;
    // All three must match. The rounding tells a school reading from a calculator reading of the
    // same text, and for a relation the text compared is the traced side, not the whole relation.
    if (source.read.tree && source.read.tree->text == text &&
        source.read.tree->separator == kKeptDecimalSeparator &&
        source.read.tree->rounding == rounding) {
        return source.read.tree;
    }
    return std::make_shared<const FunctionTree>(
        school ? SchoolTree(text) : ReadCalculatorText(text, kKeptDecimalSeparator));
}

}  // namespace

// Everything needed is copied or shared, so the object may outlive the source. A null tree_ is
// what sends Value and At to the family formulas.
CurveFunction::CurveFunction(const CurveSource& source)
    : family_(source.family), coefficients_(source.coefficients), parameters_(source.parameters) {
    if (IsTyped(source.family)) {
        tree_ = TreeOf(source);
    }
}

void ReadCurveText(CurveSource& source) {
    // A text over the limit leaves the held tree as it was. Calling this again with an unchanged
    // text keeps the same tree.
    if (IsTyped(source.family) && source.expression.size() <= ExpressionCurve::kMaxTextLength) {
        source.read.tree = TreeOf(source);
    }
}

std::vector<char> SourceParameters(const CurveSource& source) {
    if (source.family == Family::Function) {
        // The temporary CurveFunction lives until the end of this statement, long enough for the
        // list to be copied out of its tree.
        return CurveFunction(source).Tree()->parameters;
    }
    if (source.family == Family::Relation) {
        return RelationParameters(source.expression);
    }
    return source.family == Family::Expression ? UsedParameters(source.expression)
                                               : std::vector<char>{};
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
    // For a hyperbola at x = 0 this answers without the cost of an exception.
    const auto outside = KindOf(family_).outside;
    if (outside != nullptr && outside(coefficients_, x)) {
        return std::nullopt;
    }
    try {
        const Extended y = Value(x);
        // The range is checked before narrowing to double. An exponent with k = 1 at x = 711 gives
        // infinity, and so no value.
        if (std::isfinite(y) && std::fabs(y) <= std::numeric_limits<double>::max()) {
            return static_cast<double>(y);
        }
    } catch (const ProgramError&) {
    }
    return std::nullopt;
}
