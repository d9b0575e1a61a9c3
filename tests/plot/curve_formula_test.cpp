// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_formula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Checks the text CurveFormula writes for a curve, once with a comma and once with a dot as the
// decimal separator. Each case holds a curve and its comma form; the test body derives the dot
// form from that, so a case is written down once and checked twice. The cases run through the
// coefficient families first and then typed expressions, with and without parameters.
constexpr Rgb kRed = MakeRgb(255, 0, 0);

struct FormulaCase {
    const char* name;
    Curve curve;
    // Commas may stand here only as decimal separators, since the test turns each one into a dot
    // for its second check.
    const char* comma;  // with ',' as the separator
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a failing
// case rather than the struct's bytes.
void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << c.name;
}

Curve Of(Family family, Coefficients c) {
    return {{family, c, ""}, {kRed, true}};
}

class FormulaTest : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaTest, WritesTheCoefficientsIn) {
    const FormulaCase& c = GetParam();
    EXPECT_EQ(CurveFormula(c.curve, ','), c.comma);
    // From "y=-x+0,5" this makes "y=-x+0.5"; a text without fractions stays the same, so both
    // separators must then give an identical formula.
    std::string dot = c.comma;
    std::replace(dot.begin(), dot.end(), ',', '.');
    EXPECT_EQ(CurveFormula(c.curve, '.'), dot);
}

// The edge cases are coefficients of 1, -1 and 0: a 1 is left out, a -1 leaves only its sign, and
// a zero term vanishes unless nothing else remains, so -0.0 gives "y=0" without a minus.
// Parameters follow suit: b = -1.5 turns "x-b" into "x+1,5", and c = 0 drops the "+c".
INSTANTIATE_TEST_SUITE_P(
    Families, FormulaTest,
    testing::Values(
        FormulaCase{"Line", Of(Family::Line, {2, 1, 0}), "y=2x+1"},
        FormulaCase{"LineNegativeIntercept", Of(Family::Line, {2, -1, 0}), "y=2x-1"},
        FormulaCase{"LineSlopeOne", Of(Family::Line, {1, 0, 0}), "y=x"},
        FormulaCase{"LineSlopeMinusOne", Of(Family::Line, {-1, 0.5, 0}), "y=-x+0,5"},
        FormulaCase{"LineFlat", Of(Family::Line, {0, -3, 0}), "y=-3"},
        FormulaCase{"LineZero", Of(Family::Line, {-0.0, 0, 0}), "y=0"},
        FormulaCase{"LineTiny", Of(Family::Line, {1e-5, 0, 0}), "y=1E-5x"},
        FormulaCase{"Parabola", Of(Family::Parabola, {0.5, 0, -6}), "y=0,5x²-6"},
        FormulaCase{"ParabolaFull", Of(Family::Parabola, {-1, -2.5, 1}), "y=-x²-2,5x+1"},
        FormulaCase{"ParabolaNoSquare", Of(Family::Parabola, {0, 1, 0}), "y=x"},
        FormulaCase{"Hyperbola", Of(Family::Hyperbola, {-2, 0, 0}), "y=-2/x"},
        FormulaCase{"HyperbolaOne", Of(Family::Hyperbola, {1, 0, 0}), "y=1/x"},
        FormulaCase{"Sine", Of(Family::Sine, {3, 0, 0}), "y=sin(3x)"},
        FormulaCase{"SineOne", Of(Family::Sine, {1, 0, 0}), "y=sin(x)"},
        FormulaCase{"CosineNegative", Of(Family::Cosine, {-1, 0, 0}), "y=cos(-x)"},
        FormulaCase{"CosineZero", Of(Family::Cosine, {0, 0, 0}), "y=cos(0)"},
        FormulaCase{"Logarithm", Of(Family::Logarithm, {2, 0, 0}), "y=ln(2x)"},
        FormulaCase{"Exponent", Of(Family::Exponent, {-0.25, 0, 0}), "y=exp(-0,25x)"},
        FormulaCase{"Expression", Curve{{Family::Expression, {}, "x^2/4-3"}, {kRed, true}},
                    "y=x^2/4-3"},
        FormulaCase{"ExpressionWithFractions",
                    Curve{{Family::Expression, {}, "0.5x^2+1.25"}, {kRed, true}}, "y=0,5x^2+1,25"},
        FormulaCase{"ExpressionWithParameters",
                    Curve{{Family::Expression, {}, "a*(x-b)^2+c", {-1, 2, 3, 1}}, {kRed, true}},
                    "y=-(x-2)^2+3"},
        FormulaCase{"ExpressionWithFractionalParameters",
                    Curve{{Family::Expression, {}, "a(x-b)^2+c", {0.5, -1.5, 0, 1}}, {kRed, true}},
                    "y=0,5(x+1,5)^2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
