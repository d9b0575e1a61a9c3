// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Checks exact values held as bracketed prefix code, such as "(+ (* 2 x) -2)". Each case is read
// once, and that one value is then written as school notation, worked out as a number and turned
// back into code. Malformed and too deeply nested codes must give an empty optional.
struct ExactCase {
    const char* code;  // as the worker writes it
    const char* text;  // as a pupil writes it
    double value;      // at x = 2, n = 1
};

void PrintTo(const ExactCase& c, std::ostream* out) {
    *out << c.code;
}

class ExactValueTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactValueTest, ReadsWritesAndWorksOut) {
    const std::optional<Exact> e = ReadExactCode(GetParam().code);
    ASSERT_TRUE(e);
    EXPECT_EQ(ExactText(*e), GetParam().text);
    // For "3x² - 3" the first argument, x = 2, gives 3·4 - 3 = 9; for "π/6 + 2πn" the second, n =
    // 1, gives π/6 + 2π.
    EXPECT_NEAR(ExactNumber(*e, 2, 1), GetParam().value, 1e-12);
    // The code read back is the code written.
    EXPECT_EQ(ExactCode(*e), GetParam().code);
}

constexpr double kPi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(
    Forms, ExactValueTest,
    testing::Values(
        ExactCase{"-3", "-3", -3}, ExactCase{"7/2", "7/2", 3.5},
        ExactCase{"(+ (neg (^ 2 1/2)) 1)", "1 - √2", 1 - std::sqrt(2.0)},
        ExactCase{"(+ (^ 2 1/2) 1)", "1 + √2", 1 + std::sqrt(2.0)},
        ExactCase{"(* (+ (* 12 n pi) pi) (^ 6 -1))", "π/6 + 2πn", kPi / 6 + 2 * kPi},
        ExactCase{"(* (+ (* 12 n pi) (* 5 pi)) (^ 6 -1))", "5π/6 + 2πn", 5 * kPi / 6 + 2 * kPi},
        ExactCase{"(ln 3)", "ln 3", std::log(3.0)}, ExactCase{"(+ (* 3 (^ x 2)) -3)", "3x² - 3", 9},
        ExactCase{"(+ (* 2 x) -2)", "2x - 2", 2},
        ExactCase{"(* -1 (^ 3 1/2) (^ 3 -1))", "-√3/3", -std::sqrt(3.0) / 3},
        ExactCase{"(* 2 pi (^ 3 -1))", "2π/3", 2 * kPi / 3},
        ExactCase{"(^ (+ x -3) -2)", "1/(x - 3)²", 1},
        ExactCase{"(cos (* 2 x))", "cos(2x)", std::cos(4.0)},
        ExactCase{"(* (^ 2 -1) (^ x -1/2))", "1/(2√x)", 0.5 / std::sqrt(2.0)},
        ExactCase{"(abs (+ x -2))", "|x - 2|", 0}, ExactCase{"(exp x)", "e^x", std::exp(2.0)},
        ExactCase{"(^ -8 1/3)", "∛(-8)", -2}));

TEST(ExactValueTest, RefusesWhatIsNoValue) {
    for (const char* code :
         {"", "(", "(+ 1", "(foo 1)", "1/0", "(^ 1)", "y", "(neg 1 2)", "0x10", "1 2", "(+ 1))"}) {
        EXPECT_FALSE(ReadExactCode(code)) << code;
    }
}

TEST(ExactValueTest, RefusesTooDeepAValue) {
    std::string code;
    // The bound is included, so this opens kMostExactDepth + 1 brackets, one level more than is
    // accepted.
    for (int i = 0; i <= kMostExactDepth; ++i) {
        code += "(neg ";
    }
    // As many brackets are closed as were opened, so the code is well formed and only its depth
    // can be the reason for refusing it.
    code += "1" + std::string(std::size_t(kMostExactDepth) + 1, ')');
    EXPECT_FALSE(ReadExactCode(code));
}

}  // namespace
