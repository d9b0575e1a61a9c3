// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

namespace {

// Checks how a double is written as text in two forms, one that keeps trailing zeros and tiny
// values and one that is rounded to three places and drops them. Each value runs under both
// separators.
struct FormatCase {
    double value;
    const char* decimal;
    const char* rounded;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.decimal;
}

class NumberFormatTest : public testing::TestWithParam<std::tuple<FormatCase, char>> {};

TEST_P(NumberFormatTest, WritesWithTheSeparatorGiven) {
    const auto& [c, separator] = GetParam();
    std::string decimal = c.decimal;
    std::string rounded = c.rounded;
    // The expected texts are stored with a point, so it is swapped for the separator under test;
    // with '.' this changes nothing.
    std::replace(decimal.begin(), decimal.end(), '.', separator);
    std::replace(rounded.begin(), rounded.end(), '.', separator);
    EXPECT_EQ(DecimalText(c.value, separator), decimal);
    EXPECT_EQ(RoundedText(c.value, separator), rounded);
}

// The two forms part ways near zero: -0.0004 keeps its digits as a decimal, while rounding to
// three places gives 0 and drops the minus sign.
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

}  // namespace
