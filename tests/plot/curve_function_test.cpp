// SPDX-License-Identifier: GPL-3.0-or-later
// A curve's one function of x (plot/curve_function.h): where it has a value, and the tree a typed
// curve holds used only for the text it was read from.
#include "plot/curve_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "plot/families.h"

namespace {

// Checks that CurveFunction gives a curve's value at x, or no value where the curve has none. The
// table of cases covers At for families and typed texts, with an empty optional standing for no
// value. The separate tests cover Value, which throws instead, and the tree a typed curve keeps
// from its last reading, which must neither outlive a change of the text nor affect equality.
struct ValueCase {
    const char* name;
    Curve curve;
    double x;
    std::optional<double> value;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << c.name;
}

Curve Family1(Family family, double k) {
    Curve curve;
    curve.source.family = family;
    curve.source.coefficients = {k, 0, 0};
    return curve;
}

// Sets only the first parameter, the one a text calls a; the others keep the defaults of Curve.
Curve Typed(const char* text, double a = 1) {
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = text;
    curve.source.parameters[0] = a;
    return curve;
}

class CurveFunctionValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CurveFunctionValueTest, HasAValueWhereTheCurveIsDefined) {
    EXPECT_EQ(CurveFunction(GetParam().curve.source).At(GetParam().x), GetParam().value);
}

// Values are compared exactly, so the cases use numbers a double holds without error, such as
// 3*2+1 = 7. The exponent at 800 is past the double range, which ends near e^709, and must count
// as no value rather than infinity.
const ValueCase kValues[] = {
    {"Line", Curve{{Family::Line, {2, 1, 0}, ""}, {}}, 3, 7},
    {"LogarithmLeftOfItsDomain", Family1(Family::Logarithm, 2), -1, std::nullopt},
    {"LogarithmAtZero", Family1(Family::Logarithm, 2), 0, std::nullopt},
    {"HyperbolaAtZero", Family1(Family::Hyperbola, 2), 0, std::nullopt},
    {"ExponentBeyondTheDoubleRange", Family1(Family::Exponent, 1), 800, std::nullopt},
    {"TypedWithItsParameter", Typed("a*x+1", 3), 2, 7},
    {"TypedAtItsPole", Typed("1/x"), 0, std::nullopt},
    {"TypedBracketsUnpaired", Typed("(x+1"), 1, std::nullopt},
    {"TypedWithTheOtherSeparator", Typed("x*0,5"), 3, 1.5},
};

INSTANTIATE_TEST_SUITE_P(Curves, CurveFunctionValueTest, ::testing::ValuesIn(kValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurveFunctionTest, AFamilyValueThrowsWhereItHasNone) {
    EXPECT_ANY_THROW(CurveFunction(Family1(Family::Hyperbola, 1).source).Value(0));
    // A zero coefficient is no failure: sin(0*5) is 0, so Value returns normally.
    EXPECT_EQ(CurveFunction(Family1(Family::Sine, 0).source).Value(5), 0);
}

TEST(CurveFunctionTest, ATreeReadFromAnotherTextIsNotUsed) {
    Plot plot = MakePlot();
    BuildExpression(plot, "x+1", '.', false, kWhite);
    Curve curve = plot.curves.back();
    // Without a tree at this point the check after the text changes would prove nothing.
    ASSERT_TRUE(curve.source.read.tree);
    EXPECT_EQ(CurveFunction(curve.source).At(1), 2);
    // Only the text changes, so the tree still stands for x+1. At 1 that tree would give 2, while
    // the new text gives 3.
    curve.source.expression = "x+2";
    EXPECT_EQ(CurveFunction(curve.source).At(1), 3);
}

TEST(CurveFunctionTest, TheTreeTakesNoPartInComparisons) {
    Curve read = Typed("x^2");
    // One side is read and the other is not, so equality has to rest on the text and the other
    // settings.
    ReadCurveText(read.source);
    EXPECT_EQ(read, Typed("x^2"));
    EXPECT_NE(read, Typed("x^3"));
}

}  // namespace
