// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/trace_label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/study/study_lines.h"
#include "tests/study/trace_keys.h"
#include "tests/support/test_name.h"

namespace {

// Checks the texts that name a traced point: its rounded numbers, the short label and the longer
// description. The number suite calls TraceNumber directly. The label suite builds a plot, starts
// a trace on one curve, drives it with PressKeys and asks for both texts of the point reached. Its
// cases therefore rest on how the trace moves and stops as well as on the wording.
struct NumberCase {
    double value;
    const char* text;
};

class TraceNumberTest : public testing::TestWithParam<NumberCase> {};

void PrintTo(const NumberCase& c, std::ostream* out) {
    *out << ShortestText(c.value);
}

TEST_P(TraceNumberTest, RoundsToFourDigitsAfterTheSeparator) {
    // The table holds the ',' form and the '.' form is made from it. Replacing all commas works
    // because thousands aren't grouped, as in 1234,5679.
    std::string with_point = GetParam().text;
    std::replace(with_point.begin(), with_point.end(), ',', '.');
    EXPECT_EQ(TraceNumber(GetParam().value, ','), GetParam().text);
    EXPECT_EQ(TraceNumber(GetParam().value, '.'), with_point);
}

// Trailing zeros are dropped: 0.1 + 0.2 is slightly over 0.3 in binary and comes out as 0,3.
// 0.00006 rounds up to 0,0001 and 0.00004 down to 0; its negative gives 0 without a minus. 1e20
// goes over to exponent form.
INSTANTIATE_TEST_SUITE_P(Numbers, TraceNumberTest,
                         testing::Values(NumberCase{1.5, "1,5"}, NumberCase{3.25, "3,25"},
                                         NumberCase{-7, "-7"}, NumberCase{0.1 + 0.2, "0,3"},
                                         NumberCase{2.41421356, "2,4142"},
                                         NumberCase{1234.56789, "1234,5679"},
                                         NumberCase{0.00006, "0,0001"}, NumberCase{0.00004, "0"},
                                         NumberCase{-0.00004, "0"}, NumberCase{1e20, "1E20"}));

struct LabelCase {
    const char* name;
    std::vector<Curve> curves;
    std::size_t start;
    const char* keys;
    const char* label;
    // Starts with the curve's formula, and says "приблизительно" where the label has ≈.
    const char* description;
};

void PrintTo(const LabelCase& c, std::ostream* out) {
    *out << c.name;
}

class TraceLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(TraceLabelTest, NamesThePoint) {
    const LabelCase& c = GetParam();
    const PlotPoints plot(c.curves, ',');
    // A special point is held as an index into this plot's Points(), so both texts have to be
    // asked of the same plot.
    const TracePoint point = PressKeys(plot, StartTrace(plot, c.start), c.keys);
    EXPECT_EQ(TraceLabel(plot, point), c.label);
    EXPECT_EQ(TraceDescription(plot, point), c.description);
}

// Meets kLine where x² - 2x - 1 = 2x + 1, that is x² - 4x - 2 = 0, so x = 2 ± √6. At the left one
// y = 2(2 - √6) + 1 = 5 - 2√6 ≈ 0.101.
const Curve kParabola = FamilyCurve(Family::Parabola, {1, -2, -1});
const Curve kLine = FamilyCurve(Family::Line, {2, 1});

// r is a unit and R a twentieth of it, so r and ten R reach x = 1.5. A step that passes a special
// point stops on it: on kParabola rrr goes to 1, 2 and then 1 + √2. Where several kinds fall
// together one is named: the vertex before a zero, a zero before the crossing with Oy. Points of a
// typed expression, and meetings with no exact form, carry ≈ alone. The case names have spaces, so
// they are printed on failure but not used as test names.
INSTANTIATE_TEST_SUITE_P(
    Points, TraceLabelTest,
    testing::Values(
        LabelCase{"a point of the curve",
                  {FamilyCurve(Family::Parabola, {1, 0, 1})},
                  0,
                  "rRRRRRRRRRR",
                  "(1,5; 3,25)",
                  "y=x^2+1, (1,5; 3,25)"},
        LabelCase{"a value rounded",
                  {FamilyCurve(Family::Sine, {1})},
                  0,
                  "r",
                  "(1; 0,8415)",
                  "y=sin(x), (1; 0,8415)"},
        LabelCase{"where the curve is not defined",
                  {FamilyCurve(Family::Logarithm, {2})},
                  0,
                  "LL",
                  "не определена при x = -0,05",
                  "y=ln(2x), не определена при x = -0,05"},
        LabelCase{"the crossing with Oy",
                  {kParabola},
                  0,
                  "",
                  "пересечение с Oy (0; -1)",
                  "y=x^2-2x-1, пересечение с Oy (0; -1)"},
        LabelCase{"a zero",
                  {kParabola},
                  0,
                  "rrr",
                  "нуль x = 1 + √2 (≈ 2,414)",
                  "y=x^2-2x-1, нуль x = 1 + √2, приблизительно 2,414"},
        LabelCase{
            "the vertex", {kParabola}, 0, "r", "вершина (1; -2)", "y=x^2-2x-1, вершина (1; -2)"},
        LabelCase{"a vertex that is a zero and the crossing with Oy",
                  {FamilyCurve(Family::Parabola, {-0.5, 0, 0})},
                  0,
                  "",
                  "вершина (0; 0)",
                  "y=-0,5x^2, вершина (0; 0)"},
        LabelCase{"a maximum",
                  {FamilyCurve(Family::Cosine, {1})},
                  0,
                  "",
                  "максимум (0; 1)",
                  "y=cos(x), максимум (0; 1)"},
        LabelCase{"a minimum",
                  {FamilyCurve(Family::Cosine, {1})},
                  0,
                  "rrrr",
                  "минимум (π (≈ 3,142); -1)",
                  "y=cos(x), минимум (π, приблизительно 3,142; -1)"},
        LabelCase{"a zero of a sine at 0, its crossing with Oy too",
                  {FamilyCurve(Family::Sine, {1})},
                  0,
                  "",
                  "нуль x = 0",
                  "y=sin(x), нуль x = 0"},
        LabelCase{"where two curves meet, exactly",
                  {kParabola, kLine},
                  1,
                  "LLLLLLL",
                  "пересечение с y=x²-2x-1: (2 - √6 (≈ -0,449); 5 - 2√6 (≈ 0,101))",
                  "y=2x+1, пересечение с y=x^2-2x-1: (2 - √6, приблизительно -0,449; "
                  "5 - 2√6, приблизительно 0,101)"},
        LabelCase{"the same point from the other curve",
                  {kParabola, kLine},
                  1,
                  "LLLLLLLU",
                  "пересечение с y=2x+1: (2 - √6 (≈ -0,449); 5 - 2√6 (≈ 0,101))",
                  "y=x^2-2x-1, пересечение с y=2x+1: (2 - √6, приблизительно -0,449; "
                  "5 - 2√6, приблизительно 0,101)"},
        LabelCase{"where two curves meet, found numerically",
                  {FamilyCurve(Family::Sine, {1}), FamilyCurve(Family::Line, {0.5, 0})},
                  1,
                  "rr",
                  "пересечение с y=sin(x): (≈ 1,895; ≈ 0,948)",
                  "y=0,5x, пересечение с y=sin(x): (приблизительно 1,895; приблизительно "
                  "0,948)"},
        LabelCase{"a zero of a typed expression",
                  {ExpressionCurveOf("x^2-2")},
                  0,
                  "rr",
                  "нуль x ≈ 1,414",
                  "y=x^2-2, нуль x приблизительно 1,414"}));

}  // namespace
