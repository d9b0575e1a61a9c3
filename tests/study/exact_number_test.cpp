// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct CoefficientCase {
    double value;
    const char* fraction;
};

void PrintTo(const CoefficientCase& c, std::ostream* out) {
    *out << c.fraction;
}

class ExactCoefficientTest : public testing::TestWithParam<CoefficientCase> {};

// The decimal the number text shows, not the binary value the double holds.
TEST_P(ExactCoefficientTest, IsTheDecimalTheNumberTextShows) {
    const CoefficientCase& c = GetParam();
    EXPECT_EQ(ExactCoefficient(c.value), mpq_class(c.fraction));
}

INSTANTIATE_TEST_SUITE_P(
    Coefficients, ExactCoefficientTest,
    testing::Values(CoefficientCase{0.5, "1/2"}, CoefficientCase{0.1, "1/10"},
                    CoefficientCase{-2.25, "-9/4"}, CoefficientCase{0, "0"},
                    CoefficientCase{-7, "-7"}, CoefficientCase{1e20, "100000000000000000000"},
                    CoefficientCase{1.5e-7, "3/20000000"},
                    // Leading zeros in the digits: read as decimal, not octal.
                    CoefficientCase{0.0123456789, "123456789/10000000000"},
                    CoefficientCase{1.0 / 3, "333333333333333/1000000000000000"},
                    CoefficientCase{123456789012345678.0, "123456789012346000"}));

TEST(ExactCoefficientTest, RefusesInfinity) {
    EXPECT_THROW(ExactCoefficient(INFINITY), std::invalid_argument);
}

struct RootCase {
    const char* n;
    const char* outside;
    const char* inside;
};

void PrintTo(const RootCase& c, std::ostream* out) {
    *out << "√" << c.n;
}

class SimplifyRootTest : public testing::TestWithParam<RootCase> {};

TEST_P(SimplifyRootTest, TakesOutSquareFactors) {
    const RootCase& c = GetParam();
    const mpz_class n(c.n);
    const SimplifiedRoot root = SimplifyRoot(n);
    EXPECT_EQ(root.outside, mpz_class(c.outside));
    EXPECT_EQ(root.inside, mpz_class(c.inside));
    EXPECT_EQ(root.outside * root.outside * root.inside, n);
}

INSTANTIATE_TEST_SUITE_P(
    Roots, SimplifyRootTest,
    testing::Values(RootCase{"0", "0", "1"}, RootCase{"1", "1", "1"}, RootCase{"2", "1", "2"},
                    RootCase{"12", "2", "3"}, RootCase{"72", "6", "2"},
                    RootCase{"1000000", "1000", "1"}, RootCase{"2036162", "1009", "2"},
                    // A prime beyond the trial division's bound, squared, found by the
                    // perfect-square test of what is left.
                    RootCase{"300420147", "10007", "3"},
                    // Two primes beyond the bound: nothing to take out.
                    RootCase{"100160063", "1", "100160063"},
                    // Beyond the bound cubed, a square of a large prime stays inside.
                    RootCase{"1002301750441", "1", "1002301750441"},
                    // 123456789² - 4, the discriminant of x² + 123456789x + 1.
                    RootCase{"15241578750190517", "31", "15860123569397"}));

TEST(SquareRootTest, OfAFraction) {
    const Surd half = SquareRoot(mpq_class(1, 2));
    EXPECT_EQ(half.rational, 0);
    EXPECT_EQ(half.coefficient, mpq_class(1, 2));
    EXPECT_EQ(half.radicand, 2);
    const Surd whole = SquareRoot(mpq_class(9, 4));
    EXPECT_EQ(whole.rational, mpq_class(3, 2));
    EXPECT_EQ(whole.coefficient, 0);
}

// The small root of x² + 123456789x + 1 is the difference of two nearly equal numbers; the
// product of the roots is 1.
TEST(SurdValueTest, KeepsTheSmallRootOfAWideQuadratic) {
    const mpq_class centre(-123456789, 2);
    const Surd root = SquareRoot(centre * centre - 1);
    const double small = SurdValue({centre, root.coefficient, root.radicand});
    const double large = SurdValue({centre, -root.coefficient, root.radicand});
    EXPECT_NEAR(small * large, 1, 1e-12);
}

}  // namespace
