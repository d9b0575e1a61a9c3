// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <locale.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>

#include "calc/errors.h"
#include "tests/support/test_name.h"

namespace {

// Checks the conversion between number texts and doubles in both directions. Reading is tested as
// two separate questions: whether a text is a number at all, and whether its value fits a double.
// Writing is tested by examples that fix the rounding, the dropped zeros and the switch to the
// exponent form. Two tests with fixed random seeds then join the parts: one reads written texts
// back, the other compares the extended value ParseNumberText gives with the C library's.
struct ReadCase {
    const char* text;
    bool is_number;
    double value;
};

// Without it GoogleTest prints the case's bytes, padding included, which valgrind reports as a
// read of uninitialised memory.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ReadWithComma : public ::testing::TestWithParam<ReadCase> {};

// IsNumberText and TextToNumber have to agree on every row: a text the first refuses must make the
// second throw EConvertError. The value field of a refused row is not looked at.
TEST_P(ReadWithComma, AcceptsExactlyTheNumberTexts) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(IsNumberText(c.text, ','), c.is_number) << '"' << c.text << '"';
    if (c.is_number) {
        // An exact comparison, so "0,1" must give the very double that the literal 0.1 gives.
        // Zeros of either sign compare equal, so the row "-," does not fix the sign of its zero.
        EXPECT_EQ(TextToNumber(c.text, ','), c.value) << '"' << c.text << '"';
    } else {
        EXPECT_THROW(TextToNumber(c.text, ','), EConvertError) << '"' << c.text << '"';
    }
}

// Digits may be missing around the separator, so "," is 0, and after the exponent letter, so "1E-"
// is 1, but a sign alone or "E5" is refused. The exponent limits are not symmetric: "1E-4999" is a
// number that stores as 0, while "1E4999" and "1E-5000" are none. Leading zeros in the exponent do
// not count towards its size. Blanks around the number are accepted, a tab is not.
INSTANTIATE_TEST_SUITE_P(
    Grammar, ReadWithComma,
    ::testing::Values(
        ReadCase{"2", true, 2}, ReadCase{" 2 ", true, 2}, ReadCase{"+2", true, 2},
        ReadCase{"-2", true, -2}, ReadCase{"2,", true, 2}, ReadCase{",5", true, 0.5},
        ReadCase{",", true, 0}, ReadCase{"-,", true, 0}, ReadCase{"1E3", true, 1000},
        ReadCase{"1e3", true, 1000}, ReadCase{"1E", true, 1}, ReadCase{"1E+", true, 1},
        ReadCase{"1E-", true, 1}, ReadCase{"2,5E1", true, 25}, ReadCase{"00012", true, 12},
        ReadCase{"1E-2", true, 0.01}, ReadCase{"1E0000000000003", true, 1000},
        ReadCase{"1E-5000", false, 0}, ReadCase{"1E-4999", true, 0}, ReadCase{"1E4999", false, 0},
        ReadCase{"1E5000", false, 0}, ReadCase{"", false, 0}, ReadCase{" ", false, 0},
        ReadCase{"+", false, 0}, ReadCase{"-", false, 0}, ReadCase{"E5", false, 0},
        ReadCase{"+-2", false, 0}, ReadCase{"2 3", false, 0}, ReadCase{"2x", false, 0},
        ReadCase{"1.5", false, 0}, ReadCase{"1,5,", false, 0}, ReadCase{"\t2", false, 0},
        ReadCase{"2E5E", false, 0}, ReadCase{"0,1", true, 0.1}),
    [](const auto& info) { return NotAnIndex(TestName(info.param.text)); });

TEST(NumberTextRead, PointSeparatorSwapsWhichTextIsANumber) {
    EXPECT_EQ(TextToNumber("1.5", '.'), 1.5);
    EXPECT_FALSE(IsNumberText("1,5", '.'));
}

TEST(NumberTextRead, ConversionErrorNamesTheWholeText) {
    try {
        TextToNumber(" abc ", '.');
        // Without this the test would pass silently if nothing were thrown.
        FAIL();
    } catch (const EConvertError& e) {
        // The message quotes the text with its outer blanks, although blanks around a number are
        // accepted when reading.
        EXPECT_STREQ(e.what(), "' abc ' is not a valid floating point value");
    }
}

// These values fit the extended type but not a double, so the text counts as a number and the
// failure is EOverflow, not EConvertError.
TEST(NumberTextRead, BeyondTheDoubleRangeIsANumberThatOverflowsWhenStored) {
    for (const char* text : {"1E500", "-1E400", "2E308"}) {
        EXPECT_TRUE(IsNumberText(text, ',')) << text;
        EXPECT_THROW(TextToNumber(text, ','), EOverflow) << text;
    }
    // Too small is no error: the value lies far below the smallest double above zero, about
    // 4.94E-324, and becomes 0.
    EXPECT_EQ(TextToNumber("1E-400", ','), 0.0);
    EXPECT_EQ(TextToNumber("1,7976931348623157E308", ','), 1.7976931348623157e308);
    // The largest double is written with 15 digits rounded up, beyond the double range.
    EXPECT_THROW(TextToNumber(NumberToText(1.7976931348623157e308, ','), ','), EOverflow);
}

struct WriteCase {
    double value;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* out) {
    *out << ShortestText(c.value) << " as \"" << c.text << '"';
}

class WriteWithComma : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteWithComma, WritesTheGeneralFormat) {
    EXPECT_EQ(NumberToText(GetParam().value, ','), GetParam().text);
}

// Up to 15 digits are kept and zeros at the end are dropped: the square root of 2 rounds to
// 1,41421356237310 and is written "1,4142135623731". Whole numbers of 15 digits stay plain and
// 1e15 takes the exponent form. The form is chosen after rounding, so 999999999999999.9 becomes
// "1E15". At the small end 0.0001 is still plain and 0.00001 is not.
INSTANTIATE_TEST_SUITE_P(
    Examples, WriteWithComma,
    ::testing::Values(WriteCase{0.0, "0"}, WriteCase{-0.0, "0"}, WriteCase{18, "18"},
                      WriteCase{2.5, "2,5"}, WriteCase{-2.5, "-2,5"},
                      WriteCase{1.0 / 3, "0,333333333333333"},
                      WriteCase{10.0 / 3, "3,33333333333333"}, WriteCase{0.0001, "0,0001"},
                      WriteCase{0.00001, "1E-5"}, WriteCase{0.000015, "1,5E-5"},
                      WriteCase{999999999999999, "999999999999999"}, WriteCase{1e15, "1E15"},
                      WriteCase{1234567890123456, "1,23456789012346E15"},
                      WriteCase{std::sqrt(2.0), "1,4142135623731"}, WriteCase{-1e20, "-1E20"},
                      WriteCase{9.95, "9,95"}, WriteCase{-9.95, "-9,95"}, WriteCase{0.05, "0,05"},
                      WriteCase{100, "100"}, WriteCase{0.5, "0,5"}, WriteCase{12.5, "12,5"},
                      WriteCase{999999999999999.9, "1E15"},
                      WriteCase{0.00099999999999999999, "0,001"},
                      WriteCase{1.7976931348623157e308, "1,79769313486232E308"},
                      WriteCase{4.9406564584124654e-324, "4,94065645841247E-324"}),
    [](const auto& info) { return NotAnIndex(NumberName(info.param.value)); });

TEST(NumberTextWrite, RoundsToEighteenDigitsBeforeFifteen) {
    // Exactly 2.421072493769444999855977...: to 18 digits ...444500, then half up at the 16th.
    EXPECT_EQ(NumberToText(2.421072493769445, ','), "2,42107249376945");
    // Exactly 7.123857119660994996479530...: the carry runs on into the dropped zeros.
    EXPECT_EQ(NumberToText(7.123857119660995, ','), "7,123857119661");
}

// Three layouts place the separator: after a leading zero, inside an exponent form, and between
// plain digits.
TEST(NumberTextWrite, UsesTheSeparatorInEveryForm) {
    EXPECT_EQ(NumberToText(0.5, '.'), "0.5");
    EXPECT_EQ(NumberToText(1.5e-5, '.'), "1.5E-5");
    EXPECT_EQ(NumberToText(12.25, '.'), "12.25");
}

// Every written text converts back to a value written the same way.
TEST(NumberTextRoundTrip, WrittenTextsReadBackToTheSameText) {
    for (char separator : {',', '.'}) {
        std::mt19937_64 random(20261215);
        for (int n = 0; n < 200000; ++n) {
            // Random bits taken as a double spread over all exponents, very small values included,
            // where a uniform random number would hardly ever reach them. The seed is fixed, so a
            // failure can be repeated.
            double value = std::bit_cast<double>(random());
            // NaN and the infinities are skipped, and so are values from 1.797693134862315e308 up:
            // the 5 in 16th place rounds up to 1,79769313486232E308, which no longer fits a
            // double.
            if (!std::isfinite(value) || std::fabs(value) >= 1.797693134862315e308) {
                continue;
            }
            const std::string text = NumberToText(value, separator);
            ASSERT_TRUE(IsNumberText(text, separator)) << text;
            // The texts are compared, not the doubles, because 15 digits do not identify a double:
            // 0.1 + 0.2 is written "0,3" and reads back as 0.3, its neighbour.
            ASSERT_EQ(NumberToText(TextToNumber(text, separator), separator), text) << value;
        }
    }
}

// Texts of few digits take a shorter way than the C library's reader; both must give the same
// extended value, last bit included.
TEST(NumberTextRead, ShortTextsReadAsTheCLibraryReadsThem) {
    // The "C" locale makes strtold_l expect '.' whatever locale the process runs in.
    const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    std::mt19937_64 random(20261216);
    const auto digits = [&](int count) {
        std::string text;
        for (int k = 0; k < count; ++k) {
            text += char('0' + random() % 10);
        }
        return text;
    };
    for (int n = 0; n < 200000; ++n) {
        // Each part has 0 to 11 digits, so it may be empty or begin with zeros. The exponent below
        // runs from -35 to 35.
        const std::string integer = digits(int(random() % 12));
        const std::string fraction = digits(int(random() % 12));
        const int exponent = int(random() % 71) - 35;
        const std::string sign = random() % 2 ? "-" : "";
        const std::string text = sign + integer + "," + fraction + "E" + std::to_string(exponent);
        // The added "0" leaves the value alone but gives the C reader a digit when both parts are
        // empty: ",E5" is a number here, while ".e5" is none in C.
        const std::string c_text =
            sign + "0" + integer + "." + fraction + "e" + std::to_string(exponent);
        Extended value = 0;
        ASSERT_TRUE(ParseNumberText(text, ',', value)) << text;
        const Extended expected = strtold_l(c_text.c_str(), nullptr, c_locale);
        // Only the 10 bytes that hold the value are compared, since the padding after them has no
        // defined content. Comparing bytes also tells -0 from 0, which == would not.
        ASSERT_EQ(std::memcmp(&value, &expected, 10), 0) << text;
    }
    freelocale(c_locale);
}

}  // namespace
