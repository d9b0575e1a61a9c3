// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "plot/curve_formula.h"
#include "study/study.h"
#include "tests/support/family_curve.h"

// A curve as a test's name shows it; GoogleTest would otherwise print its bytes, padding too.
inline void PrintTo(const Curve& curve, std::ostream* out) {
    *out << CurveFormula(curve, '.');
}

// The value of the study's line with this label, or a note that there is none.
inline std::string LineValue(const Study& study, const std::string& label) {
    for (const StudyLine& line : study.lines) {
        if (line.label == label) {
            return line.value;
        }
    }
    return "<no line " + label + ">";
}

// Hidden from the plot.
inline Curve Hidden(Curve curve) {
    curve.style.visible = false;
    return curve;
}

inline Curve ExpressionCurveOf(const std::string& text) {
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = text;
    return curve;
}

// Lines as written under '.', for the other separator.
inline std::string WithSeparator(std::string text, char separator) {
    for (char& c : text) {
        c = c == '.' ? separator : c;
    }
    return text;
}

using ExpectedLines = std::vector<std::pair<const char*, const char*>>;
