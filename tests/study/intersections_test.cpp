// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "plot/curve_function.h"
#include "study/exact_intersections.h"
#include "study/numeric_intersections.h"
#include "tests/study/study_lines.h"

namespace {

// The point lies on the curve: its value there is the point's y.
void ExpectOnCurve(const Curve& curve, double x, double y) {
    // At gives an optional, so a curve undefined at x fails here with its formula and x in the
    // message instead of being dereferenced. The ASSERT returns from this helper alone; the
    // calling test goes on with its next point.
    const std::optional<double> value = CurveFunction(curve.source).At(x);
    ASSERT_TRUE(value) << CurveFormula(curve, '.') << " at " << x;
    // The tolerance is absolute up to |y| = 1 and relative beyond it: 1e-9 at y = 0.25, but 4e-8
    // at y = 40.
    EXPECT_NEAR(*value, y, 1e-9 * std::max(1.0, std::fabs(y))) << CurveFormula(curve, '.');
}

// A pair of curves with the points where they meet, smaller x first, because results are matched
// by index. An empty list stands both for curves that do not meet and for curves that coincide,
// since neither has separate points to name.
struct ExactCase {
    const char* name;
    Curve a;
    Curve b;
    std::vector<std::string> points;  // PointText under '.'
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ExactCase.
void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << c.name;
}

class ExactIntersectionTest : public testing::TestWithParam<ExactCase> {};

// Checks a pair in two ways: the written text fixes the exact form, such as 2 + √6, and the double
// stored beside it must satisfy both curves. An error in either one shows up.
TEST_P(ExactIntersectionTest, WritesEveryPointExactly) {
    const ExactCase& c = GetParam();
    // Both curves have to reduce to quadratics before the solver can take them. A line counts as
    // one too, and so do sin(0x), cos(0x) and exp(0x), which are constant.
    const std::optional<Quadratic> p = AsQuadratic(c.a);
    const std::optional<Quadratic> q = AsQuadratic(c.b);
    ASSERT_TRUE(p && q);
    const std::vector<PlanePoint> points = ExactIntersections(*p, *q, '.');
    // Has to stop the test: the loop runs to points.size() and indexes c.points, so a surplus
    // result would read past the end of the expected list.
    ASSERT_EQ(points.size(), c.points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(PointText(points[i].x, points[i].y), c.points[i]);
        ExpectOnCurve(c.a, points[i].x.value, points[i].y.value);
        ExpectOnCurve(c.b, points[i].x.value, points[i].y.value);
    }
    // The other way round, the same points.
    EXPECT_EQ(ExactIntersections(*q, *p, '.').size(), points.size());
}

// Coefficients run from the highest power down, so {2, 1} is y = 2x + 1. Against the parabola x² -
// 2x - 1 it gives x² - 4x - 2 = 0, so x = 2 ± √6 and y = 5 ± 2√6. The decimal pair needs its
// coefficients taken as written: 0.1x + 0.2 = 0.3x gives exactly x = 1, whereas in binary doubles
// 0.1 + 0.2 is not 0.3.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ExactIntersectionTest,
    testing::Values(ExactCase{"lines",
                              FamilyCurve(Family::Line, {2, 1}),
                              FamilyCurve(Family::Line, {-1, 4}),
                              {"(1; 3)"}},
                    ExactCase{"lines at a fraction",
                              FamilyCurve(Family::Line, {1, 0}),
                              FamilyCurve(Family::Line, {-2, 1}),
                              {"(1/3 (≈ 0.333); 1/3 (≈ 0.333))"}},
                    ExactCase{"parallel lines",
                              FamilyCurve(Family::Line, {2, 1}),
                              FamilyCurve(Family::Line, {2, -3}),
                              {}},
                    ExactCase{"one line twice",
                              FamilyCurve(Family::Line, {2, 1}),
                              FamilyCurve(Family::Line, {2, 1}),
                              {}},
                    ExactCase{"a line and a parabola with a = 0 that is the line",
                              FamilyCurve(Family::Line, {2, 1}),
                              FamilyCurve(Family::Parabola, {0, 2, 1}),
                              {}},
                    ExactCase{"a line and a parabola at roots",
                              FamilyCurve(Family::Parabola, {1, -2, -1}),
                              FamilyCurve(Family::Line, {2, 1}),
                              {"(2 - √6 (≈ -0.449); 5 - 2√6 (≈ 0.101))",
                               "(2 + √6 (≈ 4.449); 5 + 2√6 (≈ 9.899))"}},
                    ExactCase{"a tangent",
                              FamilyCurve(Family::Parabola, {1, 0, 0}),
                              FamilyCurve(Family::Line, {2, -1}),
                              {"(1; 1)"}},
                    ExactCase{"a line missing a parabola",
                              FamilyCurve(Family::Parabola, {1, 0, 1}),
                              FamilyCurve(Family::Line, {0, 0}),
                              {}},
                    ExactCase{"parabolas at rationals",
                              FamilyCurve(Family::Parabola, {1, 0, 0}),
                              FamilyCurve(Family::Parabola, {-1, 1, 1}),
                              {"(-0.5; 0.25)", "(1; 1)"}},
                    ExactCase{"parabolas at roots",
                              FamilyCurve(Family::Parabola, {1, 0, 0}),
                              FamilyCurve(Family::Parabola, {-1, 2, 1}),
                              {"((1 - √3)/2 (≈ -0.366); (2 - √3)/2 (≈ 0.134))",
                               "((1 + √3)/2 (≈ 1.366); (2 + √3)/2 (≈ 1.866))"}},
                    ExactCase{"parabolas of one a",
                              FamilyCurve(Family::Parabola, {0.5, 1, 0}),
                              FamilyCurve(Family::Parabola, {0.5, -1, 2}),
                              {"(1; 1.5)"}},
                    ExactCase{"shifted parabolas",
                              FamilyCurve(Family::Parabola, {1, 0, 0}),
                              FamilyCurve(Family::Parabola, {1, 0, 1}),
                              {}},
                    ExactCase{"decimal coefficients as their texts show them",
                              FamilyCurve(Family::Line, {0.1, 0.2}),
                              FamilyCurve(Family::Line, {0.3, 0}),
                              {"(1; 0.3)"}},
                    ExactCase{"a point far off the plot",
                              FamilyCurve(Family::Line, {1, 0}),
                              FamilyCurve(Family::Line, {0.5, 20}),
                              {"(40; 40)"}},
                    ExactCase{"sin(0x) is 0",
                              FamilyCurve(Family::Sine, {0}),
                              FamilyCurve(Family::Parabola, {1, 0, -4}),
                              {"(-2; 0)", "(2; 0)"}},
                    ExactCase{"cos(0x) is 1",
                              FamilyCurve(Family::Cosine, {0}),
                              FamilyCurve(Family::Line, {1, 0}),
                              {"(1; 1)"}},
                    ExactCase{"exp(0x) is the line y = 1",
                              FamilyCurve(Family::Exponent, {0}),
                              FamilyCurve(Family::Line, {0, 1}),
                              {}}));

// The coefficient matters as well as the family: sin(2x) is refused here, while sin(0x) is
// accepted among the pairs above. 0/x is refused too; it is undefined at x = 0, unlike the line y
// = 0. A typed 2x+1 is refused although it describes a line.
TEST(ExactIntersectionTest, OtherFamiliesAreNoQuadratics) {
    for (const Curve& curve :
         {FamilyCurve(Family::Sine, {2}), FamilyCurve(Family::Cosine, {-1}),
          FamilyCurve(Family::Exponent, {1}), FamilyCurve(Family::Hyperbola, {0}),
          FamilyCurve(Family::Logarithm, {1}), ExpressionCurveOf("2x+1")}) {
        EXPECT_FALSE(AsQuadratic(curve)) << CurveFormula(curve, '.');
    }
}

struct NumericCase {
    const char* name;
    Curve a;
    Curve b;
    std::vector<double> xs;
    // Cases that leave this out are held to the search's own precision. Where curves touch, 1e-7
    // is used: e^x - (x + 1) is about x²/2 near 0, so an x off by 1e-7 changes the difference by
    // just 5e-15, close to the rounding error of doubles around 1.
    double tolerance = kIntersectionPrecision;
};

void PrintTo(const NumericCase& c, std::ostream* out) {
    *out << c.name;
}

class NumericIntersectionTest : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericIntersectionTest, FindsEveryPointOnBothCurves) {
    const NumericCase& c = GetParam();
    // Curves may meet endlessly often, yet the result is a finite list: sin x = 1 is expected at
    // -3π/2, π/2 and 5π/2, while the next maxima, near -11 and 14.1, are not in it.
    const std::vector<MeetingPoint> points =
        NumericIntersections(SampledCurve(c.a), SampledCurve(c.b));
    ASSERT_EQ(points.size(), c.xs.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, c.xs[i], c.tolerance);
        ExpectOnCurve(c.a, points[i].x, points[i].y);
        // The first curve must reproduce y to the tight tolerance of ExpectOnCurve; the second
        // gets more room. At x = -0.01, for example, 1/x has slope -10000, so an error of 1e-11 in
        // x already moves y by 1e-7.
        const std::optional<double> b = CurveFunction(c.b.source).At(points[i].x);
        ASSERT_TRUE(b);
        // Off by the slope times the error in x at most.
        EXPECT_NEAR(*b, points[i].y, 1e-6) << points[i].x;
    }
}

constexpr double kHalfPi = std::numbers::pi / 2;
// Where sin x = 0.9999 either side of a maximum: two points closer than a sample step.
const double kNearTop = std::acos(0.9999);

// acos(0.9999) is about 0.01414, so the two points around a maximum lie about 0.028 apart, and
// comparing signs at the samples alone could miss both. A pole is the opposite trap: 1/x - x
// changes sign at 0 without being zero there. With the pole at 0.025, 1/(x - 0.025) = x becomes x²
// - 0.025x - 1 = 0, hence x ≈ -0.98758 and 1.01258.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NumericIntersectionTest,
    testing::Values(
        NumericCase{"sine and line",
                    FamilyCurve(Family::Sine, {1}),
                    FamilyCurve(Family::Line, {0.5, 0}),
                    {-1.895494267033981, 0, 1.895494267033981}},
        NumericCase{"cosine and line",
                    FamilyCurve(Family::Cosine, {1}),
                    FamilyCurve(Family::Line, {1, 0}),
                    {0.7390851332151607}},
        NumericCase{"sine and a level line, two points a maximum apart",
                    FamilyCurve(Family::Sine, {1}),
                    FamilyCurve(Family::Line, {0, 0.9999}),
                    {-3 * kHalfPi - kNearTop, -3 * kHalfPi + kNearTop, kHalfPi - kNearTop,
                     kHalfPi + kNearTop, 5 * kHalfPi - kNearTop, 5 * kHalfPi + kNearTop}},
        NumericCase{"exponent touching its tangent",
                    FamilyCurve(Family::Exponent, {1}),
                    FamilyCurve(Family::Line, {1, 1}),
                    {0},
                    1e-7},
        NumericCase{"sine touching the line y = 1",
                    FamilyCurve(Family::Sine, {1}),
                    FamilyCurve(Family::Line, {0, 1}),
                    {-3 * kHalfPi, kHalfPi, 5 * kHalfPi},
                    1e-7},
        NumericCase{"hyperbola and line, none at the pole",
                    FamilyCurve(Family::Hyperbola, {1}),
                    FamilyCurve(Family::Line, {1, 0}),
                    {-1, 1}},
        NumericCase{"hyperbola and line next to the pole",
                    FamilyCurve(Family::Hyperbola, {1}),
                    FamilyCurve(Family::Line, {0, -100}),
                    {-0.01}},
        NumericCase{"logarithm and line next to where it begins",
                    FamilyCurve(Family::Logarithm, {1}),
                    FamilyCurve(Family::Line, {0, -5}),
                    {0.006737946999085467}},
        NumericCase{"expression and sine",
                    ExpressionCurveOf("x^2/4-3"),
                    FamilyCurve(Family::Sine, {1}),
                    {-3.801673831134212, 3.345277591757828}},
        NumericCase{"expression with a pole between samples and a line",
                    ExpressionCurveOf("1/(x-0.025)"),
                    FamilyCurve(Family::Line, {1, 0}),
                    {-0.9875781219484807, 1.0125781219484806}},
        NumericCase{"expression equal to a line",
                    ExpressionCurveOf("2x+1"),
                    FamilyCurve(Family::Line, {2, 1}),
                    {}},
        NumericCase{"expression equal to a parabola",
                    ExpressionCurveOf("x^2-2x-1"),
                    FamilyCurve(Family::Parabola, {1, -2, -1}),
                    {}},
        NumericCase{
            "one sine twice", FamilyCurve(Family::Sine, {2}), FamilyCurve(Family::Sine, {2}), {}}));

}  // namespace
