// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/derivative.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "expr/calculator_reading.h"
#include "expr/evaluate.h"
#include "expr/school_reading.h"
#include "expr/term_text.h"
#include "tests/support/term_builder.h"

namespace {

// Checks Derivative, which gives the derivative of a function's tree as another tree and as a
// simplified formula, or else a refusal. The functions are built from terms through TreeOf or read
// from typed text. The derivative's tree is compared with numeric differences and must have no
// value at certain points; its formula is compared as text written by TermText. The numeric checks
// share one set of parameter values.
const ParameterValues kParameters{1.5, -2, 0.5, 3};

struct DerivativeCase {
    const char* name;
    T function;
    double from, to;  // where it is checked, at many points
};

void PrintTo(const DerivativeCase& c, std::ostream* out) {
    *out << c.name;
}

// Defined ahead of the tables of terms because variables in one file are initialized in the order
// they are written, and those tables build their functions out of x while they are being
// initialized.
const T x = X();

// A range may cross a pole, as quotient does at 1, because the test skips points it cannot
// compare. The range of arcsin stops at 0.95, short of 1, where the slope grows without bound.
const DerivativeCase kDerivatives[] = {
    {"polynomial", Pow(x, 3) - 2 * Pow(x, 2) + x * 5 - 7, -4, 4},
    {"quotient", (x + 1) / (x - 1), -3, 3},
    {"quotient_of_polynomials", (Pow(x, 2) + 1) / (Pow(x, 3) - x * 2), -3, 3},
    {"reciprocal", 1 / x, -3, 3},
    {"negative_power", Pow(x, -3), -2, 2},
    {"fractional_power", Pow(x, Ratio(3, 2)), 0.1, 5},
    {"square_root", Sqrt(x), 0.01, 9},
    {"root_of_polynomial", Sqrt(Pow(x, 2) + 1), -4, 4},
    {"cube_root", Cbrt(x), -8, 8},
    {"cube_root_of_square", Cbrt(Pow(x, 2) - 1), -3, 3},
    {"modulus", Abs(x), -3, 3},
    {"modulus_of_polynomial", Abs(Pow(x, 2) - 4) * x, -4, 4},
    {"ln", Ln(x), 0.05, 10},
    {"ln_of_modulus", Ln(Abs(x)), -5, 5},
    {"lg", Lg(x * 3 + 1), 0, 10},
    {"logarithm_to_base", Log(2, x), 0.1, 16},
    {"logarithm_to_base_of_x", Log(x, 5), 1.2, 9},
    {"logarithm_both_in_x", Log(x + 1, Pow(x, 2) + 3), 0.5, 6},
    {"exp", Exp(-x) * x, -3, 5},
    {"power_of_constant", Pow(2, x), -3, 3},
    {"power_in_both", Pow(x, x), 0.2, 3},
    {"sin", Sin(x), -7, 7},
    {"cos_of_square", Cos(Pow(x, 2)), -2, 2},
    {"tg", Tg(x * 2), -0.7, 0.7},
    {"ctg", Ctg(x), 0.1, 3},
    {"arcsin", Arcsin(x), -0.95, 0.95},
    {"arccos", Arccos(x / 2), -1.9, 1.9},
    {"arctg", Arctg(Pow(x, 2)), -3, 3},
    {"arcctg", Arcctg(x), -3, 3},
    {"composition", Sin(Ln(Pow(x, 2) + 1)) * Exp(Cos(x)), -3, 3},
    {"parameters", Parameter(0) * Pow(x, 2) + Parameter(1) * Sin(Parameter(3) * x), -3, 3},
    {"sqrt_of_quotient", Sqrt(x / (x + 1)), 0.1, 4},
};

class DerivativeAgainstDifferences : public testing::TestWithParam<DerivativeCase> {};

// The derivative's value against the central difference wherever f is defined around the point.
TEST_P(DerivativeAgainstDifferences, AgreesAtManyPoints) {
    const FunctionTree f = TreeOf(GetParam().function);
    const DerivativeTree derivative = Derivative(f);
    ASSERT_TRUE(derivative.tree) << derivative.refusal;
    // Both ends are included, so this makes 98 points. The odd number of intervals keeps the
    // middle of a symmetric range off the grid: from -3 to 3, zero would need i = 48.5, so the
    // corner of |x| is not sampled.
    constexpr int kPoints = 97;
    int checked = 0;
    for (int i = 0; i <= kPoints; ++i) {
        const double point = GetParam().from + (GetParam().to - GetParam().from) * i / kPoints;
        // The step grows with the point, 1e-4 at x = 10, so that it is not lost in the rounding of
        // a large x; the floor of 1 keeps it from shrinking to nothing near zero.
        const double h = 1e-5 * std::max(1.0, std::fabs(point));
        const auto left = ValueAt(f, point - h, kParameters);
        const auto right = ValueAt(f, point + h, kParameters);
        const auto value = ValueAt(*derivative.tree, point, kParameters);
        // The point itself is asked as well as its neighbours, because 1/x has values on both
        // sides of 0 and none at 0.
        if (!left || !right || !ValueAt(f, point, kParameters)) {
            continue;
        }
        const double difference = (*right - *left) / (2 * h);
        // Close to a pole f changes too sharply within h for the difference to be a fair measure
        // of the slope, so very steep points are left out.
        if (!std::isfinite(difference) || std::fabs(difference) > 1e6) {
            continue;
        }
        // By now f is known to have values around the point and a moderate slope, so a derivative
        // without a value is a failure and not a point to skip.
        ASSERT_TRUE(value) << "no value at " << point << ", " << TermText(*derivative.formula);
        // The tolerance is absolute for slopes up to 1 and relative above that: a slope of 500 may
        // be off by 0.05.
        EXPECT_NEAR(*value, difference, 1e-4 * std::max(1.0, std::fabs(difference)))
            << "at " << point << ": " << TermText(*derivative.formula);
        ++checked;
    }
    // Keeps a case from passing because nearly all its points were skipped: 97 / 2 is 48, so at
    // least 49 must have been compared.
    EXPECT_GT(checked, kPoints / 2);
}

INSTANTIATE_TEST_SUITE_P(Functions, DerivativeAgainstDifferences, testing::ValuesIn(kDerivatives),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoValueCase {
    const char* name;
    T function;
    double point;
};

void PrintTo(const NoValueCase& c, std::ostream* out) {
    *out << c.name;
}

// At 2 the inside of |x² − 4| is zero, and the derivative of a modulus divides by that modulus.
// The last case multiplies √x by 0, so its formula could shrink to that of x alone, yet it must
// still have no value at −1, where √x has none.
const NoValueCase kNoValues[] = {
    {"modulus_at_its_corner", Abs(x), 0},
    {"modulus_of_polynomial_at_a_corner", Abs(Pow(x, 2) - 4), 2},
    {"square_root_at_zero", Sqrt(x), 0},
    {"cube_root_at_zero", Cbrt(x), 0},
    {"arcsin_at_one", Arcsin(x), 1},
    // f′ keeps to f's domain: 1/x has a value at −1, ln x has none.
    {"ln_left_of_its_domain", Ln(x), -1},
    {"square_root_left_of_its_domain", Sqrt(x) * 0 + x, -1},
};

class DerivativeWithoutValue : public testing::TestWithParam<NoValueCase> {};

TEST_P(DerivativeWithoutValue, FaultsAtThePoint) {
    const DerivativeTree derivative = Derivative(TreeOf(GetParam().function));
    ASSERT_TRUE(derivative.tree);
    // This tests whether the optional holds anything, so a derivative equal to 0 would count as a
    // value and fail.
    EXPECT_FALSE(ValueAt(*derivative.tree, GetParam().point, kParameters))
        << TermText(*derivative.formula);
}

INSTANTIATE_TEST_SUITE_P(Points, DerivativeWithoutValue, testing::ValuesIn(kNoValues),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    T function;
    // Compared character for character, so it needs the signs TermText writes, such as − for minus
    // and raised digits for whole powers.
    const char* derivative;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// For the quotient the numerator (x − 1) − (x + 1) has to collapse to −2 over (x − 1)², whereas
// the square of a sum comes out multiplied out, as 2x − 2.
const TextCase kTexts[] = {
    {"quadratic", Pow(x, 2) - 2 * x - 1, "2x − 2"},
    {"sin", Sin(x), "cos x"},
    {"cos", Cos(x), "−sin x"},
    {"cubic", Pow(x, 3) - 3 * x, "3x² − 3"},
    {"quartic", Pow(x, 4) - 5 * Pow(x, 2) + 4, "4x³ − 10x"},
    {"square_of_sum", Pow(x - 1, 2), "2x − 2"},
    {"product_of_sums", (x + 1) * (x - 2), "2x − 1"},
    {"fraction_coefficient", Pow(x, 3) / 3 + x / 2, "x² + 1/2"},
    {"reciprocal", 1 / x, "−1/x²"},
    {"quotient", (x + 1) / (x - 1), "−2/(x − 1)²"},
    {"sine_over_x", Sin(x) / x, "(x·cos x − sin x)/x²"},
    {"square_root", Sqrt(x), "1/(2√x)"},
    {"cube_root", Cbrt(x), "1/(3∛x²)"},
    {"modulus", Abs(x), "x/|x|"},
    {"ln", Ln(x), "1/x"},
    {"exp_times_x", x* Exp(-x), "e^(−x) − x·e^(−x)"},
    {"tg", Tg(x), "1/cos²x"},
    {"sin_of_double", Sin(2 * x), "2cos 2x"},
    {"arctg", Arctg(x), "1/(x² + 1)"},
    {"arcsin", Arcsin(x), "1/√(1 − x²)"},
    {"logarithm_to_base", Log(2, x), "1/(x·ln 2)"},
    {"power_of_two", Pow(2, x), "2^x·ln 2"},
    {"parameters", Parameter(0) * Pow(x, 2) + Parameter(1) * x, "2ax + b"},
    {"constant", Sin(Parameter(3)), "0"},
};

class DerivativeFormula : public testing::TestWithParam<TextCase> {};

TEST_P(DerivativeFormula, IsWrittenSimplified) {
    const DerivativeTree derivative = Derivative(TreeOf(GetParam().function));
    ASSERT_TRUE(derivative.formula);
    EXPECT_EQ(TermText(*derivative.formula), GetParam().derivative);
}

INSTANTIATE_TEST_SUITE_P(Functions, DerivativeFormula, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Derivative, OfACalculatorTextIsExact) {
    const DerivativeTree derivative = Derivative(ReadCalculatorText("x^2-2*x-1", '.'));
    ASSERT_TRUE(derivative.formula);
    EXPECT_EQ(TermText(*derivative.formula), "2x − 2");
    const DerivativeTree decimal = Derivative(ReadCalculatorText("0.1*x^2", '.'));
    // The decimal counts as the fraction 1/10, so 2 · 1/10 · x reduces to x/5.
    EXPECT_EQ(TermText(*decimal.formula), "x/5");
}

struct SchoolCase {
    const char* text;
    const char* derivative;
};

void PrintTo(const SchoolCase& c, std::ostream* out) {
    *out << c.text;
}

// A power typed as x^(1/3) stays a power in the answer, 1/(3x^(2/3)), while the cube root above
// keeps its root sign.
const SchoolCase kSchoolTexts[] = {
    {"x³ − 3x", "3x² − 3"},
    {"2sin(x − π/3) + 1", "2cos(x − π/3)"},
    {"e^x", "e^x"},
    {"x·e^(−x)", "e^(−x) − x·e^(−x)"},
    {"|x − 2| − 1", "(x − 2)/|x − 2|"},
    {"√(x + 3)", "1/(2√(x + 3))"},
    {"log_2 x", "1/(x·ln 2)"},
    {"1/x", "−1/x²"},
    {"tg x", "1/cos²x"},
    {"x^(1/3)", "1/(3x^(2/3))"},
};

class SchoolDerivative : public testing::TestWithParam<SchoolCase> {};

// A function as a pupil types it, π and e among its numbers.
TEST_P(SchoolDerivative, IsWrittenSimplified) {
    const SchoolReading reading = ReadSchoolText(GetParam().text, ',');
    // The refusal is read only when there is no tree, since the streamed message is evaluated only
    // on failure.
    ASSERT_TRUE(reading.tree) << reading.refusal->message;
    const DerivativeTree derivative = Derivative(*reading.tree);
    ASSERT_TRUE(derivative.formula) << derivative.refusal;
    EXPECT_EQ(TermText(*derivative.formula), GetParam().derivative);
}

INSTANTIATE_TEST_SUITE_P(Texts, SchoolDerivative, testing::ValuesIn(kSchoolTexts));

// The unclosed bracket still reads to a tree, one that holds the fault, so it is Derivative that
// has to turn it down and give a reason.
TEST(Derivative, IsRefusedForATextWithAFault) {
    const FunctionTree faulty = ReadCalculatorText("x+(2", '.');
    const DerivativeTree derivative = Derivative(faulty);
    EXPECT_FALSE(derivative.tree);
    EXPECT_FALSE(derivative.refusal.empty());
}

}  // namespace
