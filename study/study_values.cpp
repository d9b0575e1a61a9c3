#include "study/study_values.h"

#include <algorithm>
#include <utility>

#include "plot/curve_formula.h"
#include "study/expression_study.h"
#include "study/family_study.h"

StudyValues StudyValuesOf(const Curve& curve) {
    // The text as the plot draws it, so that the study's values are the plot's.
    StudyValues values = curve.family == Family::Expression
                             ? ExpressionValues(TypedExpression(curve, kKeptDecimalSeparator),
                                                curve.parameters, kKeptDecimalSeparator)
                             : FamilyValues(curve);
    values.curve = curve;
    // By x; at one x, in the order of the kinds.
    std::sort(values.points.begin(), values.points.end(),
              [](const PointValue& a, const PointValue& b) {
                  return std::pair(NumberValue(a.x), a.kind) < std::pair(NumberValue(b.x), b.kind);
              });
    return values;
}
