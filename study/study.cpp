/*
 * Sends a curve to the numeric study when it is a typed expression and to the exact one otherwise,
 * then gives either result its formula and a fixed order of points, and can flatten it into text.
 */
#include "study/study.h"

#include <algorithm>
#include <utility>

#include "plot/curve_formula.h"
#include "study/expression_study.h"
#include "study/family_study.h"

std::string StudyFormula(const Curve& curve, char separator) {
    return CurveFormula(curve, separator);
}

Study StudyCurve(const Curve& curve, char separator) {
    Study study =
        curve.family == Family::Expression
            ? StudyExpression(TypedExpression(curve, separator), curve.parameters, separator)
            : StudyFamily(curve, separator);
    study.formula = StudyFormula(curve, separator);
    // By x; at one x, in the order of the kinds.
    std::sort(study.points.begin(), study.points.end(),
              [](const StudyPoint& a, const StudyPoint& b) {
                  // The pair looks at the kind only when the two doubles are equal: a zero and the
                  // crossing with Oy, both at 0, come out in that order.
                  return std::pair(a.x.value, a.kind) < std::pair(b.x.value, b.kind);
              });
    return study;
}

std::string StudyText(const Study& study) {
    std::string text = study.formula + "\n";
    if (!study.note.empty()) {
        text += study.note + "\n";
    }
    for (const StudyLine& line : study.lines) {
        text += line.label + ": " + line.value + "\n";
    }
    return text;
}
