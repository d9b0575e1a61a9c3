// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_formula.h"

#include <vector>

#include "calc/expression_separator.h"
#include "expr/relation_text.h"
#include "expr/school_formula.h"
#include "expr/school_reading.h"
#include "plot/curve_function.h"
#include "plot/curve_kinds.h"
#include "plot/derivative_rows.h"
#include "plot/expression_with_values.h"

namespace {

// Writes a curve's formula for display, by the kind of its source. School functions and relation
// sides are read into trees, WithValues puts the parameters' values in and simplifies, and
// SchoolFormula turns the result into text. Expressions stay text and have their values written
// in, while the other families use the formula function of their row in the kinds table. Kept
// texts use kKeptDecimalSeparator, so they are read with it, and the caller's separator appears
// only in what is written out.
bool IsNumber(const Node& node, double value) {
    return node.kind == NodeKind::Number && node.value == value;
}

// The school function's tree with its parameters' values in place of their letters, as a pupil
// writes it: a factor or a power of 1 left out, one of −1 a sign, a term of 0 (or with a factor
// of 0) dropped. Each node refers to nodes before it, so one is rewritten from those already
// rewritten.
FunctionTree WithValues(const FunctionTree& tree, const ParameterValues& values) {
    // Works on a copy, because the tree passed in may be shared by every copy of the curve.
    FunctionTree written = tree;
    std::vector<Node>& nodes = written.nodes;
    for (Node& node : nodes) {
        if (node.kind == NodeKind::Letter && node.letter != kArgumentLetter) {
            node.kind = NodeKind::Number;
            node.value = values[node.letter];
        }
        if (node.kind != NodeKind::Operation && node.kind != NodeKind::Power) {
            continue;
        }
        // These refer into the vector being rewritten, so no node may be added inside the loop. A
        // simplified node is overwritten in its own place, which keeps the indices of later nodes
        // valid.
        const Node& first = nodes[std::size_t(node.first)];
        const Node& second = nodes[std::size_t(node.second)];
        const auto signed_second = [&] {
            Node negated;
            negated.kind = NodeKind::Negate;
            negated.first = node.second;
            return negated;
        };
        switch (node.kind == NodeKind::Power ? '^' : node.symbol) {
            case '*':
                // The zero tests come before the tests for 1 and −1. With a = 0, a·x + 3 has its
                // product turned into the number 0, and the sum after it then becomes 3.
                node = IsNumber(first, 0)    ? first
                       : IsNumber(second, 0) ? second
                       : IsNumber(first, 1)  ? second
                       : IsNumber(second, 1) ? first
                       : IsNumber(first, -1) ? signed_second()
                                             : node;
                break;
            case '/':
                node = IsNumber(second, 1) ? first : node;
                break;
            case '+':
                node = IsNumber(first, 0) ? second : IsNumber(second, 0) ? first : node;
                break;
            case '-':
                // The second operand is tested first, so 0 − 0 gives 0 rather than a negated zero,
                // while 0 − x becomes −x.
                node = IsNumber(second, 0) ? first : IsNumber(first, 0) ? signed_second() : node;
                break;
            case '^':
                node = IsNumber(second, 1) ? first : node;
                break;
        }
    }
    return written;
}

}  // namespace

std::string CurveFormula(const Curve& curve, char separator) {
    if (curve.source.family == Family::Function) {
        // f has to stay alive while its tree is used, as it may be the sole owner. Tree() is not
        // null here, since Function is a typed family.
        const CurveFunction f(curve.source);
        const std::string derivative = DerivativeName(curve.source);
        return "y = " + (derivative.empty() ? "" : derivative + " = ") +
               SchoolFormula(WithValues(*f.Tree(), curve.source.parameters), separator);
    }
    if (curve.source.family == Family::Relation) {
        // A text that cannot be cut into sides is shown as it is kept.
        std::optional<RelationText> cut = CutRelation(curve.source.expression);
        if (!cut) {
            return curve.source.expression;
        }
        // A side that cannot be read, or the left side when in_y is set, keeps its own text; the
        // others are replaced in cut before RelationLine joins them.
        for (std::string* side : {&cut->left, &cut->right}) {
            if (std::optional<FunctionTree> tree =
                    ReadSchoolText(*side, kKeptDecimalSeparator).tree;
                tree && !(cut->in_y && side == &cut->left)) {
                *side = SchoolFormula(WithValues(*tree, curve.source.parameters), separator);
            }
        }
        return RelationLine(*cut);
    }
    if (curve.source.family == Family::Expression) {
        // The separator is changed first, so that the typed text and the values written into it
        // use the same one.
        return "y=" + ExpressionWithValues(TypedExpression(curve, separator),
                                           curve.source.parameters, separator);
    }
    return "y=" + KindOf(curve.source.family).formula(curve.source.coefficients, separator);
}

std::string TypedExpression(const Curve& curve, char separator) {
    return WithDecimalSeparator(curve.source.expression, separator);
}
