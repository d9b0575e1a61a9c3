// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "study/properties.h"
#include "study/study.h"
#include "tests/study/study_lines.h"

namespace {

// Checks the exact study of the coefficient families, from lines to exponents. One table fixes
// written lines under both decimal separators, and each study there must carry these labels in
// this order. A second suite takes the points of a study and puts them back into the function,
// worked out independently by ValueAt, with a tolerance from Scale. Others check which points are
// listed and in what order, that degenerate coefficients give the study of the simpler curve, and
// the full text. No sampling error is allowed for: a zero must have y equal to 0.
constexpr const char* kLabels[] = {"Область определения",
                                   "Область значений",
                                   "Чётность",
                                   "Периодичность",
                                   "Нули",
                                   "Пересечение с осью Oy",
                                   "Знакопостоянство",
                                   "Производная",
                                   "Монотонность",
                                   "Экстремумы",
                                   "Выпуклость",
                                   "Точки перегиба",
                                   "Асимптоты"};

// The name serves only to identify the case in test output; the coefficients are given in the
// order of the formula, so {1, -2, -1} is x² - 2x - 1.
struct FamilyCase {
    const char* name;
    Family family;
    Coefficients coefficients;
    ExpectedLines lines;  // under '.'
};

void PrintTo(const FamilyCase& c, std::ostream* out) {
    *out << c.name;
}

class FamilyLinesTest : public testing::TestWithParam<std::tuple<FamilyCase, char>> {};

TEST_P(FamilyLinesTest, WritesTheExactLines) {
    const auto& [c, separator] = GetParam();
    const Study study = StudyCurve(FamilyCurve(c.family, c.coefficients), separator);
    // Every family writes the same set of lines, with "нет" where there is nothing to say, so even
    // a logarithm with k = 0, defined nowhere, has them all. The check is fatal because the loop
    // indexes kLabels by the study's own length.
    ASSERT_EQ(study.lines.size(), std::size(kLabels));
    for (std::size_t i = 0; i < study.lines.size(); ++i) {
        EXPECT_EQ(study.lines[i].label, kLabels[i]);
    }
    for (const auto& [label, value] : c.lines) {
        // Only the lines named in the case are compared. The expected text is written once with a
        // point and converted, so the two runs cannot drift apart.
        EXPECT_EQ(LineValue(study, label), WithSeparator(value, separator)) << label;
    }
    // This holds even for cases where a value is shown only as "≈ -8.100": a fraction too long to
    // read changes how the value is written, not whether the study is exact.
    EXPECT_TRUE(study.exact);
    EXPECT_EQ(study.note, "");
}

// Coefficients count as the decimals they show. For x² + 0.3x - 1, multiplying by 10 gives 10x² +
// 3x - 10 with discriminant 9 + 400 = 409, hence (-3 ± √409)/20. A short decimal stands alone
// (1.5), a fraction or root gets its decimal in brackets (1/3 (≈ 0.333)), and one too long to read
// leaves just the decimal. Inside intervals the bracketed decimal is dropped. For a sine the
// period is 2π/|k|: k = 0.3 gives 20π/3. A negative k swaps where the maxima and minima lie.
const FamilyCase kLines[] = {
    {"line 2x-3",
     Family::Line,
     {2, -3},
     {{"Нули", "x = 1.5"},
      {"Пересечение с осью Oy", "(0; -3)"},
      {"Монотонность", "возрастает на (-∞; +∞)"},
      {"Экстремумы", "нет"},
      {"Знакопостоянство", "y > 0 при x ∈ (1.5; +∞); y < 0 при x ∈ (-∞; 1.5)"},
      {"Область значений", "y ∈ (-∞; +∞)"},
      {"Чётность", "ни чётная, ни нечётная"},
      {"Периодичность", "нет"},
      {"Асимптоты", "нет"}}},
    {"line 3x-1, a zero with no short decimal",
     Family::Line,
     {3, -1},
     {{"Нули", "x = 1/3 (≈ 0.333)"},
      {"Знакопостоянство", "y > 0 при x ∈ (1/3; +∞); y < 0 при x ∈ (-∞; 1/3)"}}},
    {"line -0.5x",
     Family::Line,
     {-0.5, 0},
     {{"Нули", "x = 0"},
      {"Чётность", "нечётная"},
      {"Монотонность", "убывает на (-∞; +∞)"},
      {"Знакопостоянство", "y > 0 при x ∈ (-∞; 0); y < 0 при x ∈ (0; +∞)"}}},
    {"line k = 0",
     Family::Line,
     {0, 2.5},
     {{"Область значений", "y = 2.5"},
      {"Нули", "нет"},
      {"Чётность", "чётная"},
      {"Периодичность", kAnyPeriod},
      {"Пересечение с осью Oy", "(0; 2.5)"},
      {"Монотонность", "постоянна на (-∞; +∞)"},
      {"Знакопостоянство", "y > 0 при x ∈ (-∞; +∞)"}}},
    {"line y = 0",
     Family::Line,
     {0, 0},
     {{"Нули", "x ∈ (-∞; +∞)"}, {"Чётность", "чётная и нечётная"}, {"Знакопостоянство", "нет"}}},
    {"line with a zero too long to read",
     Family::Line,
     {0.123456789012345, 1},
     {{"Нули", "x ≈ -8.100"},
      {"Знакопостоянство", "y > 0 при x ∈ (≈ -8.100; +∞); y < 0 при x ∈ (-∞; ≈ -8.100)"}}},
    {"parabola x²-2x-1",
     Family::Parabola,
     {1, -2, -1},
     {{"Нули", "x = 1 ± √2 (≈ -0.414; 2.414)"},
      {"Экстремумы", "минимум y = -2 при x = 1"},
      {"Область значений", "y ∈ [-2; +∞)"},
      {"Монотонность", "убывает на (-∞; 1]; возрастает на [1; +∞)"},
      {"Знакопостоянство",
       "y > 0 при x ∈ (-∞; 1 - √2) ∪ (1 + √2; +∞); y < 0 при x ∈ (1 - √2; 1 + √2)"},
      {"Пересечение с осью Oy", "(0; -1)"},
      {"Асимптоты", "нет"}}},
    {"parabola 0.5x²-6",
     Family::Parabola,
     {0.5, 0, -6},
     {{"Нули", "x = ±2√3 (≈ ±3.464)"},
      {"Чётность", "чётная"},
      {"Пересечение с осью Oy", "(0; -6)"}}},
    {"parabola 2x²+3x-1",
     Family::Parabola,
     {2, 3, -1},
     {{"Нули", "x = (-3 ± √17)/4 (≈ -1.781; 0.281)"},
      {"Область значений", "y ∈ [-2.125; +∞)"},
      {"Экстремумы", "минимум y = -2.125 при x = -0.75"}}},
    {"parabola x²-0.5", Family::Parabola, {1, 0, -0.5}, {{"Нули", "x = ±√2/2 (≈ ±0.707)"}}},
    {"parabola x²-7, a root that does not simplify",
     Family::Parabola,
     {1, 0, -7},
     {{"Нули", "x = ±√7 (≈ ±2.646)"}}},
    {"parabola x²+x-1",
     Family::Parabola,
     {1, 1, -1},
     {{"Нули", "x = (-1 ± √5)/2 (≈ -1.618; 0.618)"}}},
    {"parabola x²+0.3x-1",
     Family::Parabola,
     {1, 0.3, -1},
     {{"Нули", "x = (-3 ± √409)/20 (≈ -1.161; 0.861)"},
      {"Экстремумы", "минимум y = -1.0225 при x = -0.15"}}},
    {"parabola 3x²+x",
     Family::Parabola,
     {3, 1, 0},
     {{"Нули", "x = -1/3 (≈ -0.333); x = 0"},
      {"Экстремумы", "минимум y = -1/12 (≈ -0.083) при x = -1/6 (≈ -0.167)"},
      {"Область значений", "y ∈ [-1/12; +∞)"}}},
    {"parabola -x²+4",
     Family::Parabola,
     {-1, 0, 4},
     {{"Нули", "x = -2; x = 2"},
      {"Экстремумы", "максимум y = 4 при x = 0"},
      {"Область значений", "y ∈ (-∞; 4]"},
      {"Монотонность", "возрастает на (-∞; 0]; убывает на [0; +∞)"},
      {"Знакопостоянство", "y > 0 при x ∈ (-2; 2); y < 0 при x ∈ (-∞; -2) ∪ (2; +∞)"}}},
    {"parabola touching the axis",
     Family::Parabola,
     {1, 2, 1},
     {{"Нули", "x = -1"}, {"Знакопостоянство", "y > 0 при x ∈ (-∞; -1) ∪ (-1; +∞)"}}},
    {"parabola above the axis",
     Family::Parabola,
     {1, 1, 1},
     {{"Нули", "нет"},
      {"Знакопостоянство", "y > 0 при x ∈ (-∞; +∞)"},
      {"Экстремумы", "минимум y = 0.75 при x = -0.5"}}},
    {"parabola with roots too long to read",
     Family::Parabola,
     {1, 123456789, 1},
     {{"Нули", "x ≈ -123456789.000; x ≈ -8.1E-9"},
      {"Экстремумы",
       "минимум y = -15241578750190517/4 (≈ -3.81039468754763E15) при x = -61728394.5"}}},
    {"hyperbola 2/x",
     Family::Hyperbola,
     {2},
     {{"Область определения", "x ∈ (-∞; 0) ∪ (0; +∞)"},
      {"Область значений", "y ∈ (-∞; 0) ∪ (0; +∞)"},
      {"Асимптоты", "x = 0, y = 0"},
      {"Чётность", "нечётная"},
      {"Монотонность", "убывает на (-∞; 0) и на (0; +∞)"},
      {"Нули", "нет"},
      {"Пересечение с осью Oy", "нет"},
      {"Знакопостоянство", "y > 0 при x ∈ (0; +∞); y < 0 при x ∈ (-∞; 0)"}}},
    {"hyperbola -3/x",
     Family::Hyperbola,
     {-3},
     {{"Монотонность", "возрастает на (-∞; 0) и на (0; +∞)"},
      {"Знакопостоянство", "y > 0 при x ∈ (-∞; 0); y < 0 при x ∈ (0; +∞)"}}},
    {"hyperbola k = 0",
     Family::Hyperbola,
     {0},
     {{"Область определения", "x ∈ (-∞; 0) ∪ (0; +∞)"},
      {"Область значений", "y = 0"},
      {"Нули", "x ∈ (-∞; 0) ∪ (0; +∞)"},
      {"Пересечение с осью Oy", "нет"},
      {"Монотонность", "постоянна на (-∞; 0) и на (0; +∞)"},
      {"Асимптоты", "нет"}}},
    {"sine 2x",
     Family::Sine,
     {2},
     {{"Периодичность", "T = π"},
      {"Нули", "x = πn/2, n ∈ ℤ"},
      {"Экстремумы", "максимум y = 1 при x = π/4 + πn; минимум y = -1 при x = -π/4 + πn"},
      {"Область значений", "y ∈ [-1; 1]"},
      {"Чётность", "нечётная"},
      {"Пересечение с осью Oy", "(0; 0)"},
      {"Монотонность",
       "возрастает на [-π/4 + πn; π/4 + πn]; убывает на [π/4 + πn; 3π/4 + πn], n ∈ ℤ"},
      {"Знакопостоянство", "y > 0 при x ∈ (πn; π/2 + πn); y < 0 при x ∈ (-π/2 + πn; πn), n ∈ ℤ"}}},
    {"sine -2x",
     Family::Sine,
     {-2},
     {{"Нули", "x = πn/2, n ∈ ℤ"},
      {"Экстремумы", "максимум y = 1 при x = -π/4 + πn; минимум y = -1 при x = π/4 + πn"},
      {"Монотонность",
       "убывает на [-π/4 + πn; π/4 + πn]; возрастает на [π/4 + πn; 3π/4 + πn], n ∈ ℤ"}}},
    {"sine x",
     Family::Sine,
     {1},
     {{"Периодичность", "T = 2π"},
      {"Знакопостоянство", "y > 0 при x ∈ (2πn; π + 2πn); y < 0 при x ∈ (-π + 2πn; 2πn), n ∈ ℤ"}}},
    {"sine 0.3x",
     Family::Sine,
     {0.3},
     {{"Периодичность", "T = 20π/3"}, {"Нули", "x = 10πn/3, n ∈ ℤ"}}},
    {"sine with a period too long to read",
     Family::Sine,
     {0.123456789012345},
     {{"Периодичность", "T ≈ 50.894"}, {"Нули", "x ≈ 25.447n, n ∈ ℤ"}}},
    {"sine k = 0", Family::Sine, {0}, {{"Область значений", "y = 0"}, {"Нули", "x ∈ (-∞; +∞)"}}},
    {"cosine 3x",
     Family::Cosine,
     {3},
     {{"Периодичность", "T = 2π/3"},
      {"Нули", "x = π/6 + πn/3, n ∈ ℤ"},
      {"Экстремумы", "максимум y = 1 при x = 2πn/3; минимум y = -1 при x = -π/3 + 2πn/3"},
      {"Чётность", "чётная"},
      {"Пересечение с осью Oy", "(0; 1)"},
      {"Монотонность",
       "возрастает на [-π/3 + 2πn/3; 2πn/3]; убывает на [2πn/3; π/3 + 2πn/3], n ∈ ℤ"}}},
    {"cosine -x",
     Family::Cosine,
     {-1},
     {{"Нули", "x = π/2 + πn, n ∈ ℤ"},
      {"Экстремумы", "максимум y = 1 при x = 2πn; минимум y = -1 при x = -π + 2πn"}}},
    {"cosine k = 0", Family::Cosine, {0}, {{"Область значений", "y = 1"}, {"Нули", "нет"}}},
    {"logarithm 2x",
     Family::Logarithm,
     {2},
     {{"Область определения", "x ∈ (0; +∞)"},
      {"Нули", "x = 0.5"},
      {"Асимптоты", "x = 0"},
      {"Пересечение с осью Oy", "нет"},
      {"Знакопостоянство", "y > 0 при x ∈ (0.5; +∞); y < 0 при x ∈ (0; 0.5)"},
      {"Монотонность", "возрастает на (0; +∞)"},
      {"Чётность", "ни чётная, ни нечётная"}}},
    {"logarithm 3x", Family::Logarithm, {3}, {{"Нули", "x = 1/3 (≈ 0.333)"}}},
    {"logarithm -3x",
     Family::Logarithm,
     {-3},
     {{"Область определения", "x ∈ (-∞; 0)"},
      {"Знакопостоянство", "y > 0 при x ∈ (-∞; -1/3); y < 0 при x ∈ (-1/3; 0)"},
      {"Монотонность", "убывает на (-∞; 0)"}}},
    {"logarithm k = 0",
     Family::Logarithm,
     {0},
     {{"Область определения", "нет: ln(0·x) не определён ни при каком x"},
      {"Область значений", "нет"},
      {"Нули", "нет"},
      {"Монотонность", "нет"}}},
    {"exponent -x",
     Family::Exponent,
     {-1},
     {{"Область значений", "y ∈ (0; +∞)"},
      {"Монотонность", "убывает на (-∞; +∞)"},
      {"Асимптоты", "y = 0"},
      {"Пересечение с осью Oy", "(0; 1)"},
      {"Нули", "нет"}}},
    {"exponent 0.5x",
     Family::Exponent,
     {0.5},
     {{"Монотонность", "возрастает на (-∞; +∞)"}, {"Знакопостоянство", "y > 0 при x ∈ (-∞; +∞)"}}},
    {"exponent k = 0",
     Family::Exponent,
     {0},
     {{"Область значений", "y = 1"}, {"Периодичность", kAnyPeriod}, {"Асимптоты", "нет"}}},
};

// Combine pairs each case with each separator, so a case added to the table is run under both
// without further work.
INSTANTIATE_TEST_SUITE_P(Families, FamilyLinesTest,
                         testing::Combine(testing::ValuesIn(kLines), testing::Values('.', ',')));

// The curve's own function, in extended precision.
long double ValueAt(const Curve& curve, long double x) {
    const auto& c = curve.source.coefficients;
    // There is no default here, so a compiler that warns about unhandled enumerators will point at
    // this switch when a family is added.
    switch (curve.source.family) {
        case Family::Line:
            return c[0] * x + c[1];
        case Family::Parabola:
            // Nested form: for {1, -2, -1} at x = 1 it is (1 - 2)·1 - 1 = -2, the minimum.
            return (c[0] * x + c[1]) * x + c[2];
        case Family::Hyperbola:
            return c[0] / x;
        case Family::Sine:
            return std::sin(c[0] * x);
        case Family::Cosine:
            return std::cos(c[0] * x);
        case Family::Logarithm:
            return std::log(c[0] * x);
        case Family::Exponent:
            return std::exp(c[0] * x);
        case Family::Expression:
        case Family::Function:
        case Family::Relation:
            break;
    }
    // These families have no formula in their coefficients. NAN makes the comparisons in the test
    // fail, as no comparison of closeness or order with NAN holds, so such a curve cannot pass by
    // accident.
    return NAN;
}

// How large the terms that make the value are, for a tolerance relative to them.
long double Scale(const Curve& curve, long double x) {
    const auto& c = curve.source.coefficients;
    switch (curve.source.family) {
        case Family::Line:
            return std::fabs(c[0] * x) + std::fabs(c[1]);
        case Family::Parabola:
            // The terms are added by size, not by sign, because they can cancel. For {1,
            // 123456789, 1} at its large zero two terms of about 1.5e16 leave almost nothing, and
            // the rounding of x to a double alone moves the sum by more than any fixed small
            // tolerance.
            return std::fabs(c[0] * x * x) + std::fabs(c[1] * x) + std::fabs(c[2]);
        default:
            // For a function of k·x, a relative rounding error in x shifts the argument in
            // proportion to |k·x|. With k = -123.456 and x near 10 the scale is about 1235, so the
            // tolerance grows to about 1.2e-6.
            return 1 + std::fabs(c[0] * x);
    }
}

double Decimal(const std::string& text) {
    // std::stod takes the exponent form too, as in -8.1E-9. It expects a point under the default
    // "C" locale, which is why the points are studied with '.'.
    return std::stod(text);
}

class FamilyPointsTest : public testing::TestWithParam<Curve> {};

// Each exact value agrees with the function: zero at a zero, greatest or least at an extremum,
// and the decimal shown is its value.
TEST_P(FamilyPointsTest, AgreeWithTheFunction) {
    const Curve& curve = GetParam();
    const Study study = StudyCurve(curve, '.');
    for (const StudyPoint& point : study.points) {
        const long double x = point.x.value;
        const long double y = point.y.value;
        // The floor of 1 keeps the tolerance from shrinking to nothing for curves with tiny terms,
        // such as {1e20, 3, 1e-20} near its zeros.
        const long double tolerance = 1e-9L * std::max(1.0L, Scale(curve, x));
        SCOPED_TRACE(ValueText(point.x) + "; " + ValueText(point.y));
        EXPECT_NEAR(double(ValueAt(curve, x)), double(y), double(tolerance));
        // The decimal is rounded to three places, so it may be off by half of the last one: 0.333
        // for 1/3 is off by 0.00033. The relative part covers large values, where a double and its
        // text differ by more.
        EXPECT_NEAR(Decimal(point.x.decimal), double(x), 0.0005 + 1e-9 * std::fabs(double(x)));
        switch (point.kind) {
            case PointKind::Zero:
                // Compared exactly, since a zero's y is to be 0 itself and not the rounded result
                // of putting x into the function.
                EXPECT_EQ(y, 0);
                break;
            case PointKind::YIntercept:
                EXPECT_EQ(x, 0);
                break;
            case PointKind::Maximum:
            case PointKind::Minimum: {
                // Multiplying by -1 turns a minimum into a maximum, so one comparison serves both
                // kinds.
                const long double sign = point.kind == PointKind::Maximum ? 1 : -1;
                for (const long double step : {-1e-3L, 1e-3L}) {
                    // The step grows with x, or it would prove nothing far from 0. For {1,
                    // 123456789, 1} the vertex is at -61728394.5 and the tolerance about 1.1e7; a
                    // step of 0.001 would change y by 1e-6, while the step of about 61728 changes
                    // it by about 3.8e9.
                    const long double h = step * std::max(1.0L, std::fabs(x));
                    // Both neighbours must lie on the proper side of the extremum, with the
                    // tolerance allowing for rounding. Maxima and minima swapped by a wrong sign
                    // of k would show up here.
                    EXPECT_LE(sign * ValueAt(curve, x + h), sign * y + tolerance) << double(h);
                }
                break;
            }
        }
    }
}

// Chosen for awkward arithmetic. {7, -0.35, 0.004375} has the discriminant 0.1225 - 0.1225 = 0 in
// decimals, so it touches the axis at 0.025. {1, 123456789, 1} has one zero near -8.1e-9, the
// difference of two nearly equal numbers. {1e20, 3, 1e-20} mixes sizes, yet its discriminant is 9
// - 4 = 5. Negative k covers the logarithm's left half-axis and the swapped extrema of the sine.
INSTANTIATE_TEST_SUITE_P(
    Points, FamilyPointsTest,
    testing::Values(
        FamilyCurve(Family::Line, {2, -3}), FamilyCurve(Family::Line, {3, -1}),
        FamilyCurve(Family::Line, {-0.7, 0.3}), FamilyCurve(Family::Line, {1e-5, 3}),
        FamilyCurve(Family::Parabola, {1, -2, -1}), FamilyCurve(Family::Parabola, {0.5, 0, -6}),
        FamilyCurve(Family::Parabola, {2, 3, -1}), FamilyCurve(Family::Parabola, {-1.5, 0.2, 7}),
        FamilyCurve(Family::Parabola, {0.001, 5, -3}),
        FamilyCurve(Family::Parabola, {1, 123456789, 1}),
        FamilyCurve(Family::Parabola, {1e20, 3, 1e-20}),
        FamilyCurve(Family::Parabola, {-3, 0.1, 0.7}),
        FamilyCurve(Family::Parabola, {7, -0.35, 0.004375}),
        FamilyCurve(Family::Parabola, {0.123456789012345, 1, -2}), FamilyCurve(Family::Sine, {2}),
        FamilyCurve(Family::Sine, {-2}), FamilyCurve(Family::Sine, {0.3}),
        FamilyCurve(Family::Sine, {-7}), FamilyCurve(Family::Cosine, {1.5}),
        FamilyCurve(Family::Cosine, {-123.456}), FamilyCurve(Family::Logarithm, {2}),
        FamilyCurve(Family::Logarithm, {0.3}), FamilyCurve(Family::Logarithm, {-3}),
        FamilyCurve(Family::Logarithm, {1e-3}), FamilyCurve(Family::Exponent, {0.5})));

// A plain TEST derives from testing::Test and not from the parameterized class of the same name,
// so it has no GetParam and makes its own curve.
TEST(FamilyPointsTest, ListsTheSineOnThePlot) {
    const Study study = StudyCurve(FamilyCurve(Family::Sine, {2}), '.');
    int zeros = 0;
    int maxima = 0;
    for (const StudyPoint& point : study.points) {
        // A sine has endlessly many zeros and extrema; only those within [-10; 10] may be listed.
        EXPECT_LE(std::fabs(point.x.value), 10);
        zeros += point.kind == PointKind::Zero ? 1 : 0;
        maxima += point.kind == PointKind::Maximum ? 1 : 0;
    }
    // 6π/2 ≈ 9.42 is still inside the interval and 7π/2 ≈ 11.00 is not; with 0 that makes 6 + 1 +
    // 6.
    EXPECT_EQ(zeros, 13);  // πn/2 for n from -6 to 6
    // The ends are not symmetric: π/4 - 3π ≈ -8.64 and π/4 + 2π ≈ 7.07 are inside, while π/4 + 3π
    // ≈ 10.21 is outside.
    EXPECT_EQ(maxima, 6);  // π/4 + πn for n from -3 to 2
    // Ordered by x.
    for (std::size_t i = 1; i < study.points.size(); ++i) {
        // Equal x is allowed, because at x = 0 this sine has both a zero and its intercept with
        // Oy.
        EXPECT_LE(study.points[i - 1].x.value, study.points[i].x.value);
    }
}

TEST(FamilyPointsTest, LeavesOutPointsDenserThanThePixels) {
    const Study study = StudyCurve(FamilyCurve(Family::Sine, {1e6}), '.');
    // The zeros of sin(1000000x) are about 3.1e-6 apart, which would be over six million on the
    // interval. They are left out as a whole, the one at 0 included, and the intercept alone
    // remains.
    ASSERT_EQ(study.points.size(), 1u);
    EXPECT_EQ(study.points[0].kind, PointKind::YIntercept);
}

TEST(FamilyPointsTest, WritesAPointForATraceLabel) {
    const Study study = StudyCurve(FamilyCurve(Family::Parabola, {1, -2, -1}), ',');
    // In order of x these are the zero 1 - √2, the intercept at 0, the minimum at 1 and the zero 1
    // + √2, which the indexes below rely on.
    ASSERT_EQ(study.points.size(), 4u);
    // The line of zeros joins the two roots with ±, but each point must carry its own root and its
    // own decimal. Equation is given no separator, so the comma has to follow from the study.
    EXPECT_EQ("нуль " + Equation("x", study.points[3].x), "нуль x = 1 + √2 (≈ 2,414)");
    EXPECT_EQ(study.points[2].kind, PointKind::Minimum);
    EXPECT_EQ("вершина " + PointText(study.points[2].x, study.points[2].y), "вершина (1; -2)");
}

// Two curves that are the same function, the first written with coefficients that make its family
// collapse to a simpler one.
struct SameStudy {
    const char* name;
    Curve degenerate;
    Curve plain;
};

void PrintTo(const SameStudy& c, std::ostream* out) {
    *out << c.name;
}

class DegenerateFamilyTest : public testing::TestWithParam<SameStudy> {};

// A parabola with a = 0 is the line it is; k = 0 gives the constant.
TEST_P(DegenerateFamilyTest, IsStudiedAsTheCurveItIs) {
    const SameStudy& c = GetParam();
    const Study degenerate = StudyCurve(c.degenerate, '.');
    const Study plain = StudyCurve(c.plain, '.');
    // The lines are matched by position, so their number is checked first and stops the test if it
    // differs.
    ASSERT_EQ(degenerate.lines.size(), plain.lines.size());
    for (std::size_t i = 0; i < plain.lines.size(); ++i) {
        // Only the values are compared; the label is printed to tell which line differs. The
        // formulas are not compared.
        EXPECT_EQ(degenerate.lines[i].value, plain.lines[i].value) << plain.lines[i].label;
    }
}

// Each pair follows from putting in the zero: sin 0 = 0, cos 0 = 1 and e⁰ = 1 are constants,
// written as lines with slope 0. A hyperbola or logarithm with k = 0 does not belong here, as the
// first keeps the gap at x = 0 and the second has no domain at all, so neither equals a line.
INSTANTIATE_TEST_SUITE_P(
    Degenerate, DegenerateFamilyTest,
    testing::Values(SameStudy{"parabola a = 0", FamilyCurve(Family::Parabola, {0, 2, 1}),
                              FamilyCurve(Family::Line, {2, 1})},
                    SameStudy{"parabola a = b = 0", FamilyCurve(Family::Parabola, {0, 0, -4}),
                              FamilyCurve(Family::Line, {0, -4})},
                    SameStudy{"sine k = 0", FamilyCurve(Family::Sine, {0}),
                              FamilyCurve(Family::Line, {0, 0})},
                    SameStudy{"cosine k = 0", FamilyCurve(Family::Cosine, {0}),
                              FamilyCurve(Family::Line, {0, 1})},
                    SameStudy{"exponent k = 0", FamilyCurve(Family::Exponent, {0}),
                              FamilyCurve(Family::Line, {0, 1})}));

// The numbers, the formula's too, follow the separator given.
TEST(FamilyStudyTest, WritesWithTheSeparatorGiven) {
    const Curve curve = FamilyCurve(Family::Parabola, {0.5, 0, -6});
    // The domain follows the formula at once, because an exact study has an empty note and no line
    // is written for it. The zeros come from x² = 12, so x = ±2√3, and the derivative 2·0.5x is
    // written simply as x.
    EXPECT_EQ(StudyText(StudyCurve(curve, ',')),
              "y=0,5x²-6\n"
              "Область определения: x ∈ (-∞; +∞)\n"
              "Область значений: y ∈ [-6; +∞)\n"
              "Чётность: чётная\n"
              "Периодичность: нет\n"
              "Нули: x = ±2√3 (≈ ±3,464)\n"
              "Пересечение с осью Oy: (0; -6)\n"
              "Знакопостоянство: y > 0 при x ∈ (-∞; -2√3) ∪ (2√3; +∞); y < 0 при x ∈ "
              "(-2√3; 2√3)\n"
              "Производная: y′ = x\n"
              "Монотонность: убывает на (-∞; 0]; возрастает на [0; +∞)\n"
              "Экстремумы: минимум y = -6 при x = 0\n"
              "Выпуклость: вниз на (-∞; +∞)\n"
              "Точки перегиба: нет\n"
              "Асимптоты: нет\n");
    // The same curve studied with the other separator: the choice belongs to the call and is not
    // kept in the curve.
    EXPECT_EQ(StudyCurve(curve, '.').formula, "y=0.5x²-6");
}

TEST(FamilyStudyTest, RefusesACoefficientThatIsNoNumber) {
    // NAN has no decimal text that could be read as a fraction, so the study throws instead of
    // returning lines built on it.
    EXPECT_THROW(StudyCurve(FamilyCurve(Family::Line, {NAN, 1}), '.'), std::invalid_argument);
}

}  // namespace
