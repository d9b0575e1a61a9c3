#include "study/exact_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "study/number_format.h"
#include "study/written_value.h"
#include "tests/support/separator_guard.h"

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
    for (const char separator : {'.', ','}) {
        const SeparatorGuard guard(separator);
        EXPECT_EQ(ExactCoefficient(c.value), mpq_class(c.fraction)) << separator;
    }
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

struct FormatCase {
    double value;
    const char* decimal;
    const char* rounded;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.decimal;
}

class NumberFormatTest : public testing::TestWithParam<std::tuple<FormatCase, char>> {};

// Written with the separator given, whatever the calculator's is.
TEST_P(NumberFormatTest, WritesWithTheSeparatorGiven) {
    const auto& [c, separator] = GetParam();
    const SeparatorGuard guard(separator == '.' ? ',' : '.');
    std::string decimal = c.decimal;
    std::string rounded = c.rounded;
    std::replace(decimal.begin(), decimal.end(), '.', separator);
    std::replace(rounded.begin(), rounded.end(), '.', separator);
    EXPECT_EQ(DecimalText(c.value, separator), decimal);
    EXPECT_EQ(RoundedText(c.value, separator), rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberFormatTest,
    testing::Combine(testing::Values(FormatCase{std::sqrt(2.0) + 1, "2.414", "2.414"},
                                     FormatCase{0.5, "0.500", "0.5"}, FormatCase{2, "2.000", "2"},
                                     FormatCase{-1.0 / 3, "-0.333", "-0.333"},
                                     FormatCase{1234.56789, "1234.568", "1234.568"},
                                     FormatCase{-8.1e-9, "-8.1E-9", "0"},
                                     FormatCase{-0.0004, "-0.0004", "0"},
                                     FormatCase{3.81039468754763e15, "3.81039468754763E15",
                                                "3.81039468754763E15"}),
                     testing::Values('.', ',')));

struct WrittenCase {
    WrittenValue value;
    const char* text;  // as ValueText writes it
};

void PrintTo(const WrittenCase& c, std::ostream* out) {
    *out << c.text;
}

class WrittenValueTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenValueTest, InSchoolNotation) {
    EXPECT_EQ(ValueText(GetParam().value), GetParam().text);
}

Surd MakeSurd(const char* rational, const char* coefficient, int radicand) {
    return {mpq_class(rational), mpq_class(coefficient), radicand};
}

INSTANTIATE_TEST_SUITE_P(
    Values, WrittenValueTest,
    testing::Values(
        WrittenCase{WriteRational(mpq_class(3, 2), '.'), "1.5"},
        WrittenCase{WriteRational(mpq_class(3, 2), ','), "1,5"},
        WrittenCase{WriteRational(mpq_class(-7, 3), ','), "-7/3 (≈ -2,333)"},
        WrittenCase{WriteRational(mpq_class("100000000000000000000"), '.'), "1E20"},
        WrittenCase{WriteRational(mpq_class("123456789012345678"), '.'), "123456789012345678"},
        WrittenCase{WriteRational(mpq_class("1000000000000000/123456789012345"), '.'), "≈ 8.100"},
        WrittenCase{WriteSurd(MakeSurd("1", "1", 2), '.'), "1 + √2 (≈ 2.414)"},
        WrittenCase{WriteSurd(MakeSurd("0", "-1/2", 2), '.'), "-√2/2 (≈ -0.707)"},
        WrittenCase{WriteSurd(MakeSurd("0", "2", 3), '.'), "2√3 (≈ 3.464)"},
        WrittenCase{WriteSurd(MakeSurd("-3/4", "-1/4", 17), '.'), "(-3 - √17)/4 (≈ -1.781)"},
        WrittenCase{WriteSurd(MakeSurd("1/2", "1", 3), '.'), "(1 + 2√3)/2 (≈ 2.232)"},
        WrittenCase{WritePiMultiple(mpq_class(1), '.'), "π (≈ 3.142)"},
        WrittenCase{WritePiMultiple(mpq_class(-1, 4), '.'), "-π/4 (≈ -0.785)"},
        WrittenCase{WritePiMultiple(mpq_class(2, 3), '.'), "2π/3 (≈ 2.094)"},
        WrittenCase{WritePiMultiple(mpq_class(0), '.'), "0"},
        WrittenCase{WritePiFamily(mpq_class(0), mpq_class(1, 2), '.'), "πn/2"},
        WrittenCase{WritePiFamily(mpq_class(-1, 4), mpq_class(2, 3), '.'), "-π/4 + 2πn/3"},
        WrittenCase{WritePiFamily(mpq_class(1, 4), mpq_class("8100000000000000/1"), '.'),
                    "π/4 + 8100000000000000πn"},
        WrittenCase{WritePiFamily(mpq_class(1, 4), mpq_class("81000000000000000000000000/1"), '.'),
                    "≈ 0.785 + 2.54469004940773E26n"}));

TEST(WrittenValueTest, EquationsAndEnds) {
    const WrittenValue third = WriteRational(mpq_class(1, 3), '.');
    EXPECT_EQ(Equation("x", third), "x = 1/3 (≈ 0.333)");
    EXPECT_EQ(EndText(third), "1/3");
    const WrittenValue unreadable =
        WriteRational(mpq_class("1000000000000000/123456789012345"), '.');
    EXPECT_EQ(Equation("x", unreadable), "x ≈ 8.100");
    EXPECT_EQ(EndText(unreadable), "≈ 8.100");
}

struct PairCase {
    const char* centre;
    const char* offset;
    const char* radicand;
    const char* text;
};

void PrintTo(const PairCase& c, std::ostream* out) {
    *out << c.text;
}

class RootPairTest : public testing::TestWithParam<PairCase> {};

TEST_P(RootPairTest, WritesBothRootsAtOnce) {
    const PairCase& c = GetParam();
    EXPECT_EQ(
        RootPairEquation("x", mpq_class(c.centre), mpq_class(c.offset), mpz_class(c.radicand), '.'),
        c.text);
}

INSTANTIATE_TEST_SUITE_P(Pairs, RootPairTest,
                         testing::Values(PairCase{"1", "1", "2", "x = 1 ± √2 (≈ -0.414; 2.414)"},
                                         PairCase{"0", "2", "3", "x = ±2√3 (≈ ±3.464)"},
                                         PairCase{"0", "1/2", "2", "x = ±√2/2 (≈ ±0.707)"},
                                         PairCase{"-3/4", "1/4", "17",
                                                  "x = (-3 ± √17)/4 (≈ -1.781; 0.281)"},
                                         // (-1 ± √123456789012345678901)/2 is too long to read.
                                         PairCase{"-1/2", "1/2", "123456789012345678901",
                                                  "x ≈ -5555555531.056; x ≈ 5555555530.056"}));

}  // namespace
