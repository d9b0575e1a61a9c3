// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/tangent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "expr/point_reading.h"
#include "plot/curve_function.h"
#include "tests/support/term_builder.h"

namespace {

// Checks tangent lines: the school working, the closing equation, and what is said where no
// ordinary tangent exists. Functions are built as terms from the shared x, turned into a curve by
// SourceOf and passed to TangentAt with a point. A point read from text leads to exact working, a
// bare number to rounded decimals. x has to stay above the tables that use it, as these objects
// are initialised from top to bottom.
const T x = X();

struct TangentCase {
    const char* name;
    T function;
    const char* point;  // as typed
    // The last line is also the expected equation, so the list can't be empty.
    std::vector<std::string> working;
};

void PrintTo(const TangentCase& c, std::ostream* out) {
    *out << c.name;
}

// Pairs the exact reading with its double value: "π/4" comes with about 0.785. The text must be
// readable as a point, since the result is dereferenced straight away.
TangentPoint PointOf(const char* text) {
    const auto exact = ReadPointText(text, '.');
    return {double(TermValue(**exact, 0, {})), exact};
}

// First case: f(2) = 4 - 4 - 1 = -1, the slope is 2·2 - 2 = 2, and -1 + 2(x - 2) = 2x - 5. Where
// the derivative doesn't exist, the one-sided slopes tell the cases apart: ∛x has +∞ on both sides
// and √x on its one side, hence the vertical x = 0; |x| has -1 and 1, and ∛(x²) has -∞ and +∞,
// hence no tangent. The expected texts use the sign −, typed points a hyphen.
const TangentCase kTangents[] = {
    {"parabola_at_one",
     Pow(x, 2) - 2 * x - 1,
     "2",
     {"f(x₀) = f(2) = −1", "f′(x) = 2x − 2", "f′(2) = 2",
      "y = f(x₀) + f′(x₀)(x − x₀) = −1 + 2·(x − 2)", "y = 2x − 5"}},
    {"square_at_a_negative_point",
     Pow(x, 2),
     "-1",
     {"f(x₀) = f(−1) = 1", "f′(x) = 2x", "f′(−1) = −2",
      "y = f(x₀) + f′(x₀)(x − x₀) = 1 − 2·(x + 1)", "y = −2x − 1"}},
    {"sine_at_a_quarter_of_pi",
     Sin(x),
     "π/4",
     {"f(x₀) = f(π/4) = √2/2", "f′(x) = cos x", "f′(π/4) = √2/2",
      "y = f(x₀) + f′(x₀)(x − x₀) = √2/2 + √2/2·(x − π/4)", "y = √2·x/2 + √2/2 − √2·π/8"}},
    {"cubic_at_a_third",
     Pow(x, 3),
     "1/3",
     {"f(x₀) = f(1/3) = 1/27", "f′(x) = 3x²", "f′(1/3) = 1/3",
      "y = f(x₀) + f′(x₀)(x − x₀) = 1/27 + 1/3·(x − 1/3)", "y = x/3 − 2/27"}},
    {"root_at_two",
     Sqrt(x),
     "2",
     {"f(x₀) = f(2) = √2", "f′(x) = 1/(2√x)", "f′(2) = √2/4",
      "y = f(x₀) + f′(x₀)(x − x₀) = √2 + √2/4·(x − 2)", "y = √2·x/4 + √2/2"}},
    {"square_at_root_of_two",
     Pow(x, 2),
     "√2",
     {"f(x₀) = f(√2) = 2", "f′(x) = 2x", "f′(√2) = 2√2",
      "y = f(x₀) + f′(x₀)(x − x₀) = 2 + 2√2·(x − √2)", "y = 2√2·x − 2"}},
    {"parabola_at_root_of_two",
     Pow(x, 2) - 2 * x - 1,
     "√2",
     {"f(x₀) = f(√2) = 1 − 2√2", "f′(x) = 2x − 2", "f′(√2) = 2√2 − 2",
      "y = f(x₀) + f′(x₀)(x − x₀) = 1 − 2√2 + (2√2 − 2)·(x − √2)", "y = (2√2 − 2)x − 3"}},
    {"parabola_at_its_zero",
     Pow(x, 2) - 2 * x - 1,
     "1 + √2",
     {"f(x₀) = f(√2 + 1) = 0", "f′(x) = 2x − 2", "f′(√2 + 1) = 2√2",
      "y = f(x₀) + f′(x₀)(x − x₀) = 2√2·(x − (√2 + 1))", "y = 2√2·x − 2√2 − 4"}},
    {"sine_at_two_thirds_of_pi",
     Sin(x),
     "2π/3",
     {"f(x₀) = f(2π/3) = √3/2", "f′(x) = cos x", "f′(2π/3) = −1/2",
      "y = f(x₀) + f′(x₀)(x − x₀) = √3/2 − 1/2·(x − 2π/3)", "y = −x/2 + π/3 + √3/2"}},
    {"horizontal_at_the_vertex",
     Pow(x, 2) + 1,
     "0",
     {"f(x₀) = f(0) = 1", "f′(x) = 2x", "f′(0) = 0", "y = f(x₀) + f′(x₀)(x − x₀) = 1", "y = 1"}},
    {"cube_root_is_vertical_at_zero",
     Cbrt(x),
     "0",
     {"f(x₀) = f(0) = 0", "f′(x) = 1/(3∛x²)",
      "f′(0) не существует: f′(x) → ∞, касательная вертикальна", "x = 0"}},
    {"square_root_is_vertical_at_its_end",
     Sqrt(x),
     "0",
     {"f(x₀) = f(0) = 0", "f′(x) = 1/(2√x)",
      "f′(0) не существует: f′(x) → ∞, касательная вертикальна", "x = 0"}},
    {"modulus_has_a_corner",
     Abs(x),
     "0",
     {"f(x₀) = f(0) = 0", "f′(x) = x/|x|", "f′(0) не существует", "касательной нет"}},
    {"cusp_has_none",
     Cbrt(Pow(x, 2)),
     "0",
     {"f(x₀) = f(0) = 0", "f′(x) = 2x/(3∛(x²)²)", "f′(0) не существует", "касательной нет"}},
    {"outside_the_domain",
     Ln(x),
     "-1",
     {"f(x₀) = f(−1): функция не определена в этой точке", "касательной нет"}},
};

class TangentWorking : public testing::TestWithParam<TangentCase> {};

TEST_P(TangentWorking, WritesTheSchoolLines) {
    const auto tangent = TangentAt(SourceOf(GetParam().function), PointOf(GetParam().point), '.');
    // Holds for the cases without a tangent too: there a result is still expected, with the
    // verdict as its last line.
    ASSERT_TRUE(tangent);
    EXPECT_EQ(tangent->working, GetParam().working);
    EXPECT_EQ(tangent->equation, GetParam().working.back());
}

INSTANTIATE_TEST_SUITE_P(Points, TangentWorking, testing::ValuesIn(kTangents),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecimalCase {
    const char* name;
    T function;
    double point;
    const char* equation;
};

void PrintTo(const DecimalCase& c, std::ostream* out) {
    *out << c.name;
}

// Rounded to three places, trailing zeros dropped: for the sine at 1, k = cos 1 ≈ 0.5403 and b =
// sin 1 - cos 1 ≈ 0.3012, written 0.54x + 0.301. For 3x the free term is 0 and isn't written.
const DecimalCase kDecimals[] = {
    {"sine_at_one", Sin(x), 1, "y = 0.54x + 0.301"},
    {"exponent_at_a_traced_point", Exp(x), 0.5, "y = 1.649x + 0.824"},
    {"line_through_the_origin", 3 * x, 1.25, "y = 3x"},
    {"falling", 1 / x, 2, "y = −0.25x + 1"},
};

class DecimalTangent : public testing::TestWithParam<DecimalCase> {};

// A point given only as a value, as a trace gives it.
TEST_P(DecimalTangent, IsWrittenInDecimals) {
    // The empty braces leave out the exact reading, so even the point 2 gives decimals here.
    const auto tangent = TangentAt(SourceOf(GetParam().function), {GetParam().point, {}}, '.');
    ASSERT_TRUE(tangent);
    EXPECT_FALSE(tangent->exact);
    EXPECT_EQ(tangent->equation, GetParam().equation);
}

INSTANTIATE_TEST_SUITE_P(Points, DecimalTangent, testing::ValuesIn(kDecimals),
                         [](const auto& info) { return std::string(info.param.name); });

// The line touches: it meets the curve at x₀ with the curve's slope, for the families too.
TEST(Tangent, OfAFamilyCurveTouchesIt) {
    CurveSource parabola;
    parabola.family = Family::Parabola;
    // y = 0.5x² - x + 2: at 3 the value is 4.5 - 3 + 2 = 3.5 and the slope 3 - 1 = 2, so b = 3.5 -
    // 6 = -5/2.
    parabola.coefficients = {0.5, -1, 2};
    const auto tangent = TangentAt(parabola, PointOf("3"), ',');
    ASSERT_TRUE(tangent);
    EXPECT_TRUE(tangent->exact);
    EXPECT_EQ(tangent->equation, "y = 2x − 5/2");
    const CurveFunction f(parabola);
    EXPECT_NEAR(tangent->k * 3 + tangent->b, *f.At(3), 1e-12);
}

TEST(Tangent, OneSidedSlopesTellACornerFromAVerticalTangent) {
    const CurveSource modulus = SourceOf(Abs(x));
    // The last argument picks the side, 1 for right and -1 for left. The slope is dy/dx on either
    // side, whatever the direction of approach, so |x| gives -1 on the left.
    EXPECT_DOUBLE_EQ(*OneSidedSlope(modulus, 0, 1), 1);
    EXPECT_DOUBLE_EQ(*OneSidedSlope(modulus, 0, -1), -1);
    const CurveSource root = SourceOf(Cbrt(x));
    EXPECT_EQ(*OneSidedSlope(root, 0, 1), INFINITY);
    EXPECT_EQ(*OneSidedSlope(root, 0, -1), INFINITY);
    // √x has no values left of 0, so the result is empty, not 0 or infinity.
    EXPECT_FALSE(OneSidedSlope(SourceOf(Sqrt(x)), 0, -1));
}

}  // namespace
