// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_formula.h"

#include "calc/expression_separator.h"
#include "expr/relation_text.h"
#include "plot/curve_kinds.h"
#include "plot/expression_with_values.h"

std::string CurveFormula(const Curve& curve, char separator) {
    if (curve.source.family == Family::Relation) {
        if (std::optional<RelationText> cut = CutRelation(TypedExpression(curve, separator))) {
            for (std::string* side : {&cut->left, &cut->right}) {
                *side = ExpressionWithValues(*side, curve.source.parameters, separator);
            }
            return RelationLine(*cut);
        }
        return TypedExpression(curve, separator);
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
