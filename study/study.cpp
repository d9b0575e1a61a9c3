// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study.h"

#include "plot/curve_formula.h"
#include "study/derivative_study.h"
#include "study/study_values.h"
#include "study/study_writer.h"

// Joins the steps of a curve's study: values are found and written first, then the derivative
// lines go into that same Study, which can be flattened to text.
std::string StudyFormula(const Curve& curve, char separator) {
    return CurveFormula(curve, separator);
}

Study StudyCurve(const Curve& curve, char separator) {
    Study study = WriteStudy(StudyValuesOf(curve), separator);
    AddDerivativeLines(study, curve, separator);
    return study;
}

std::string StudyText(const Study& study) {
    std::string text = study.formula + "\n";
    // An exact study has no note, and skipping it avoids a blank line.
    if (!study.note.empty()) {
        text += study.note + "\n";
    }
    for (const StudyLine& line : study.lines) {
        text += line.label + ": " + line.value + "\n";
    }
    return text;
}
