// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/rational_quotient.h"

#include <gtest/gtest.h>

#include <string>

#include "study/interval_method.h"
#include "study/relation.h"

namespace {

// Checks that RationalQuotient brings an expression in x to a single cancelled quotient, and that
// the working of a relation shows this quotient where the text is not one already. The cases read
// a text with ReadSchoolSide, put in the parameters' values and compare what QuotientText writes.
// The last test goes the longer way, through ReadRelation, SolveByIntervals and WorkingLines.
struct QuotientCase {
    const char* name;
    const char* text;
    ParameterValues parameters;
    // Empty where the text is no rational function of x.
    const char* quotient;
};

class RationalQuotientTest : public testing::TestWithParam<QuotientCase> {};

// Each worked out on paper: the sum over the common denominator, cancelled by the common factor.
TEST_P(RationalQuotientTest, BringsToOneQuotient) {
    const std::optional<Quotient> quotient =
        RationalQuotient(ReadSchoolSide(GetParam().text), GetParam().parameters);
    // A missing quotient is compared as an empty text, which is how a case says that none is
    // expected.
    EXPECT_EQ(quotient ? QuotientText(*quotient) : "", GetParam().quotient);
}

constexpr ParameterValues kPlain = kDefaultParameterValues;

// In the cancelled case 1/(x - 1) becomes (x + 1)/(x² - 1), and x - (x + 1) leaves -1 on top. The
// names become parts of the tests' names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, RationalQuotientTest,
    testing::Values(QuotientCase{"difference_with_one", "1/x - 1", kPlain, "(−x + 1)/x"},
                    QuotientCase{"common_factor_cancelled", "x/(x^2 - 1) - 1/(x - 1)", kPlain,
                                 "−1/(x² − 1)"},
                    QuotientCase{"sum_with_x", "x + 1/x - 2", kPlain, "(x² − 2x + 1)/x"},
                    QuotientCase{"fractions_made_whole", "1/x - 1/2", kPlain, "(−x + 2)/(2x)"},
                    QuotientCase{"decimal_numbers", "0.5/x", kPlain, "1/(2x)"},
                    QuotientCase{"whole_power", "(x + 1)^2/x", kPlain, "(x² + 2x + 1)/x"},
                    QuotientCase{"negative_power", "x^(-2)", kPlain, "1/x²"},
                    QuotientCase{"parameter_at_its_value", "a/x + 1", {3, 0, 0, 0}, "(x + 3)/x"},
                    QuotientCase{"polynomial", "x^2 - 2*x", kPlain, "x² − 2x"},
                    QuotientCase{"division_by_zero", "1/(x - x)", kPlain, ""},
                    QuotientCase{"root", "sqrt(x)/x", kPlain, ""},
                    QuotientCase{"fractional_power", "x^(1/2)", kPlain, ""},
                    QuotientCase{"logarithm", "1/ln(x)", kPlain, ""}),
    [](const testing::TestParamInfo<QuotientCase>& info) { return std::string(info.param.name); });

// The working brings a rational relation to one quotient, unless it is written so already.
TEST(RationalWorkingTest, SaysTheQuotientWhereItIsNew) {
    const auto working = [](const char* text) {
        const std::vector<std::string> lines = WorkingLines(
            SolveByIntervals(ReadRelation(text, ReadSchoolSide), kDefaultParameterValues), '.');
        // The quotient, when shown, is the third line; a shorter working gives an empty text
        // instead of a read past the end.
        return lines.size() > 2 ? lines[2] : "";
    };
    EXPECT_EQ(working("1/x <= 1"), "К общему знаменателю: f(x) = (−x + 1)/x");
    EXPECT_EQ(working("x + 1/x >= 2"), "К общему знаменателю: f(x) = (x² − 2x + 1)/x");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // third line begins with the domain.
    EXPECT_EQ(working("(x - 1)/(x + 2) >= 0").rfind("Область определения", 0), 0u);
    EXPECT_EQ(working("x^2 - 4 > 0").rfind("Область определения", 0), 0u);
}

}  // namespace
