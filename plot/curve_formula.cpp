// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_formula.h"

#include "calc/expression_separator.h"
#include "expr/relation_text.h"
#include "expr/school_formula.h"
#include "expr/school_reading.h"
#include "plot/curve_function.h"
#include "plot/curve_kinds.h"
#include "plot/expression_with_values.h"

namespace {

// The school function's tree with its parameters' values in place of their letters.
FunctionTree WithValues(const FunctionTree& tree, const ParameterValues& values) {
    FunctionTree written = tree;
    for (Node& node : written.nodes) {
        if (node.kind == NodeKind::Letter && node.letter != kArgumentLetter) {
            node.kind = NodeKind::Number;
            node.value = values[node.letter];
        }
    }
    return written;
}

}  // namespace

std::string CurveFormula(const Curve& curve, char separator) {
    if (curve.source.family == Family::Function) {
        const CurveFunction f(curve.source);
        return "y = " + SchoolFormula(WithValues(*f.Tree(), curve.source.parameters), separator);
    }
    if (curve.source.family == Family::Relation) {
        std::optional<RelationText> cut = CutRelation(curve.source.expression);
        if (!cut) {
            return curve.source.expression;
        }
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
        return "y=" + ExpressionWithValues(TypedExpression(curve, separator),
                                           curve.source.parameters, separator);
    }
    return "y=" + KindOf(curve.source.family).formula(curve.source.coefficients, separator);
}

std::string TypedExpression(const Curve& curve, char separator) {
    return WithDecimalSeparator(curve.source.expression, separator);
}
