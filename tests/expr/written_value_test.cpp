// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/written_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace {

// What the calculator's own text gives: an infinity where reading it back overflows.
double ThroughText(double value) {
    try {
        return TextToNumber(NumberToText(value, ','), ',');
    } catch (const EOverflow&) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

void ExpectSameAsText(double value) {
    const double expected = ThroughText(value);
    const double got = WrittenValue(value);
    EXPECT_EQ(got, expected) << std::hexfloat << value << " written " << NumberToText(value, ',');
}

class WrittenValueCase : public ::testing::TestWithParam<double> {};

TEST_P(WrittenValueCase, ReadsBackAsItsText) {
    ExpectSameAsText(GetParam());
    ExpectSameAsText(-GetParam());
}

// The ends of the quick way, a carry into a sixteenth digit, the largest doubles whose text
// reads back beyond the range, what no text of 15 digits holds.
INSTANTIATE_TEST_SUITE_P(Values, WrittenValueCase,
                         ::testing::Values(0.0, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 10.0 / 3, 0.05 * 3,
                                           1e-13, std::nextafter(1e-13, 0.0), 1e42,
                                           std::nextafter(1e42, 0.0), 1e14, 1e15, 999999999999999.5,
                                           999999999999999.4, 99999999999999.95, 0.0001, 0.00001,
                                           123456789012345678.0, 1.0000000000000004995, 2.5e-320,
                                           DBL_MIN, DBL_MAX, 1.7976931348623e308,
                                           1.79769313486231e308, 1.797693134862315e308,
                                           std::nextafter(1.797693134862315e308, 0.0)));

// Doubles of every magnitude, and values whose 16th and 17th digits lie next to the rounding
// threshold, where the quick way hands over to the text.
TEST(WrittenValue, ReadsBackAsItsTextOverTheRange) {
    std::mt19937_64 random(20270104);
    std::uniform_int_distribution<int> exponent(-1074, 1023);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t(1) << 52) - 1);
    for (int i = 0; i < 100000; ++i) {
        const double value =
            std::ldexp(1.0 + std::ldexp(double(mantissa(random)), -52), exponent(random));
        ExpectSameAsText(value);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    std::uniform_int_distribution<long long> digits(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> decade(-40, 40);
    const char* tails[] = {"4995", "4994", "4996", "49949", "50000", "49999"};
    for (int i = 0; i < 20000; ++i) {
        const std::string text = std::to_string(digits(random)) + tails[i % std::size(tails)] +
                                 "e" + std::to_string(decade(random));
        ExpectSameAsText(std::strtod(text.c_str(), nullptr));
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
}

// The samples a curve takes: a step of 1/20 added up from -10, with the last bits it gathers.
TEST(WrittenValue, ReadsBackAsItsTextAtTheSamples) {
    double x = -10;
    for (int column = 0; column < 4000; ++column) {
        x = double(x + 1 / 20.0L);
        ExpectSameAsText(x);
        ExpectSameAsText(x * x * x - 2 * x);
    }
}

}  // namespace
