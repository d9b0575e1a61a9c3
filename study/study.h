// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "plot/curve.h"
#include "study/written_value.h"

// "Исследование функции": the school study of a curve. A family curve is studied exactly: its
// coefficients are the decimals their number texts show, and the values are fractions, square
// roots and multiples of π, with their decimals beside them. A typed expression is studied
// numerically on the plot's segment [-10; 10], and says so.

// One property: "Нули", "x = 1.5".
struct StudyLine {
    std::string label;
    std::string value;
};

enum class PointKind { Zero, Maximum, Minimum, YIntercept };

// A special point of the graph, for a trace point to snap to and a description to read out.
struct StudyPoint {
    PointKind kind;
    WrittenValue x;
    WrittenValue y;
};

struct Study {
    // As the curve list writes it: "y=2x-3".
    std::string formula;
    // Empty for an exact study; "На отрезке [-10; 10], приближённо." for a typed expression, or
    // why it cannot be worked out.
    std::string note;
    // The properties in the school order ("Область определения" to "Асимптоты"); none when the
    // expression cannot be worked out.
    std::vector<StudyLine> lines;
    // Zeros, extrema and the crossing with Oy, ordered by x, then in the order of the kinds. A
    // periodic family gives those on the plot's x range [-10; 10], unless a kind has more than
    // kMostPeriodicPoints of them there.
    std::vector<StudyPoint> points;
    bool exact = true;
};

// More points than this on [-10; 10] are closer together than the window's pixels.
constexpr int kMostPeriodicPoints = 400;

// The formula as the curve list writes it, its numbers with the separator given: "y=0,5x²-6".
std::string StudyFormula(const Curve& curve, char separator);

// Never shows a dialog. Every number, the formula's and a typed expression's too, is written with
// the decimal separator. Minus signs are ASCII '-', so that a script can read the numbers back.
// The values found and written at once: one that writes a study again under another separator
// keeps its values (study/study_values.h) and writes them (study/study_writer.h).
Study StudyCurve(const Curve& curve, char separator);

// The formula, the note when there is one, then a "Label: value" line for each property.
std::string StudyText(const Study& study);
