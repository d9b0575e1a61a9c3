// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/simplify.h"

#include <gtest/gtest.h>

#include <string>

#include "expr/point_reading.h"
#include "expr/term_text.h"
#include "tests/support/term_builder.h"

namespace {

// Checks two tables of inputs against expected text: terms go through Simplify, typed points go
// through ReadPointText, and both results are printed by TermText. Because the printed form is
// compared and not the tree, the order of the summands and the way signs and roots are written are
// part of what a row demands. A row becomes a test of its own, so one failing row does not hide
// the rest. The terms are built when the program starts, in the order they stand here, so x must
// be defined before the table that uses it.
const T x = X();

struct SimplifyCase {
    // Goes into the test's name, so it must be unique in the table and hold just ASCII letters,
    // digits and underscores, as GoogleTest requires.
    const char* name;
    T term;
    // The minus here is the sign "−", as TermText prints it; a row typed with the keyboard's "-"
    // would fail.
    const char* simplified;
};

// GoogleTest finds this by argument lookup; without it a failure would show the struct as raw
// bytes.
void PrintTo(const SimplifyCase& c, std::ostream* out) {
    *out << c.name;
}

// The rows also fix where simplifying stops. (x² − 1)/(x − 1) is not turned into x + 1, which has
// a value at x = 1 where the quotient has none; sin 1 has no tidier exact form and stays. Angles
// past a whole turn are brought back: 9π/4 is 2π + π/4, hence √2/2.
const SimplifyCase kSimplified[] = {
    {"fractions_folded", Ratio(1, 3) + Ratio(1, 6), "1/2"},
    {"zero_dropped", x + 0, "x"},
    {"one_dropped", x * 1, "x"},
    {"zero_absorbs", Sin(x) * 0 + 2, "2"},
    {"power_zero", Pow(x + 1, 0), "1"},
    {"power_one", Pow(Sin(x), 1), "sin x"},
    {"like_terms", 2 * x + Sin(x) - x + 3 * Sin(x), "x + 4sin x"},
    {"like_factors", x* x* Pow(x, 3), "x⁵"},
    {"quotient_of_powers", Pow(x, 5) / Pow(x, 2), "x³"},
    {"expanded_square", Pow(x + 1, 2), "x² + 2x + 1"},
    {"expanded_product", (x - 1) * (x + 1) * 3, "3x² − 3"},
    {"cube_of_a_difference", Pow(x - 2, 3), "x³ − 6x² + 12x − 8"},
    {"coefficient_into_a_sum", -2 * (x - Ratio(1, 2)), "−2x + 1"},
    {"cancelling_terms", Pow(x, 2) + x - Pow(x, 2), "x"},
    {"whole_power_of_a_fraction", Pow(Ratio(2, 3), -2), "9/4"},
    {"root_taken_apart", Sqrt(8), "2√2"},
    {"root_of_a_fraction", Sqrt(Ratio(1, 2)), "√2/2"},
    {"root_squared", Sqrt(3) * Sqrt(3), "3"},
    {"root_of_a_square", Sqrt(Ratio(9, 4)), "3/2"},
    {"sine_of_a_sixth", Sin(PiTerm() / 6), "1/2"},
    {"cosine_of_five_sixths", Cos(5 * PiTerm() / 6), "−√3/2"},
    {"tangent_of_a_third", Tg(PiTerm() / 3), "√3"},
    {"sine_of_a_whole_turn_and_more", Sin(PiTerm() * 9 / 4), "√2/2"},
    {"arcsin_of_a_half", Arcsin(Ratio(1, 2)), "π/6"},
    {"arccos_of_minus_one", Arccos(-1), "π"},
    {"ln_of_one", Ln(1), "0"},
    {"ln_of_exp", Ln(Exp(x)), "x"},
    {"exp_squared", Pow(Exp(x), 2), "e^(2x)"},
    {"lg_of_a_thousand", Lg(1000), "3"},
    {"logarithm_of_a_power", Log(2, 8), "3"},
    {"cube_root_of_a_cube", Cbrt(-27), "−3"},
    {"modulus_of_a_number", Abs(Ratio(-3, 4)), "3/4"},
    {"no_common_factor_divided_out", (Pow(x, 2) - 1) / (x - 1), "(x² − 1)/(x − 1)"},
    {"sine_of_one_left", Sin(1), "sin 1"},
    {"root_of_zero_to_a_negative_power_left", Pow(0, Ratio(-1, 2)), "1/√0"},
};

class Simplified : public testing::TestWithParam<SimplifyCase> {};

TEST_P(Simplified, IsWrittenAsAPupilWould) {
    EXPECT_EQ(TermText(*Simplify(GetParam().term.term)), GetParam().simplified);
}

INSTANTIATE_TEST_SUITE_P(Terms, Simplified, testing::ValuesIn(kSimplified),
                         [](const auto& info) { return std::string(info.param.name); });

struct PointCase {
    const char* text;
    const char* exact;  // "" when the text is refused
};

void PrintTo(const PointCase& c, std::ostream* out) {
    *out << c.text;
}

// Both 0.5 and 0,25 are read although ',' is the separator passed in. Answers are in simplified
// form, so 1 + √2 comes back as √2 + 1 and sqrt(8) as 2√2.
const PointCase kPoints[] = {
    {"0.5", "1/2"},       {"0,25", "1/4"},   {"-2", "−2"}, {"1/3", "1/3"},     {"π/4", "π/4"},
    {"3π/2", "3π/2"},     {"-pi/6", "−π/6"}, {"√2", "√2"}, {"2√3/3", "2√3/3"}, {"sqrt(8)", "2√2"},
    {"1 + √2", "√2 + 1"}, {"2^-1", "1/2"},   {"x", ""},    {"", ""},           {"1/", ""},
    {"(2", ""},           {"2..5", ""},
};

class PointText : public testing::TestWithParam<PointCase> {};

TEST_P(PointText, IsReadExactly) {
    const auto point = ReadPointText(GetParam().text, ',');
    if (*GetParam().exact == '\0') {
        EXPECT_FALSE(point);
    } else {
        // An ASSERT, since the next line dereferences the result and must not run without one.
        ASSERT_TRUE(point);
        EXPECT_EQ(TermText(**point), GetParam().exact);
    }
}

// No name generator here: the texts hold signs that a test name may not, so the tests go by their
// index.
INSTANTIATE_TEST_SUITE_P(Texts, PointText, testing::ValuesIn(kPoints));

}  // namespace
