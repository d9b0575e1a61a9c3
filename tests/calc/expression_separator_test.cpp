// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression_separator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "calc/calculator_state.h"
#include "calc/errors.h"
#include "calc/expression.h"

namespace {

// Checks that an expression typed with ',' and its twin typed with '.' mean the same, each under
// its own separator. Every case is first converted as text in both directions. Both spellings are
// then evaluated on separate states and their outcomes compared, whether that is a value or an
// error message.
struct SeparatorCase {
    const char* name;
    const char* comma;  // typed under a ',' locale
    const char* point;  // the same typed under a '.' locale
    double x;
};

void PrintTo(const SeparatorCase& c, std::ostream* out) {
    *out << '"' << c.comma << "\" at " << c.x;
}

// The value's bits, or the failure's message with its separators written as '.'.
std::string Outcome(const std::string& expression, char separator, double x) {
    CalculatorState state(separator);
    try {
        // Comparing the 64 bits as an integer demands the identical double; even 0 and -0 would
        // differ.
        return std::to_string(
            std::bit_cast<std::uint64_t>(EvaluateExpression(state, expression, x)));
    } catch (const ProgramError& error) {
        // A conversion message quotes the text it could not read, separator included, so both
        // sides are brought to '.' before they are compared.
        return WithDecimalSeparator(error.what(), '.');
    }
}

class ExpressionSeparator : public testing::TestWithParam<SeparatorCase> {};

TEST_P(ExpressionSeparator, WrittenEitherWayReadsTheSameUnderItsOwnLocale) {
    const SeparatorCase& c = GetParam();
    EXPECT_EQ(WithDecimalSeparator(c.comma, '.'), c.point);
    EXPECT_EQ(WithDecimalSeparator(c.point, ','), c.comma);
    // Converting to the separator already in use must change nothing.
    EXPECT_EQ(WithDecimalSeparator(c.comma, ','), c.comma);
    EXPECT_EQ(Outcome(c.comma, ',', c.x), Outcome(c.point, '.', c.x));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionSeparator,
    testing::Values(SeparatorCase{"Line", "0,5x+1", "0.5x+1", 3},
                    SeparatorCase{"SeveralNumbers", "1,5x^2-0,25", "1.5x^2-0.25", -2},
                    SeparatorCase{"Divisor", "x/0,1", "x/0.1", 7},
                    SeparatorCase{"Exponent", "2,5E-3x", "2.5E-3x", 4},
                    SeparatorCase{"ProductOfBrackets", "(x+0,5)(x-1,5)", "(x+0.5)(x-1.5)", 1},
                    SeparatorCase{"NoIntegerPart", ",5x", ".5x", 2},
                    SeparatorCase{"NoFraction", "3,x", "3.x", 2},
                    SeparatorCase{"TwoSeparators", "1,5,5x", "1.5.5x", 2},
                    SeparatorCase{"NoSeparator", "x^2/4-3", "x^2/4-3", 5},
                    SeparatorCase{"Empty", "", "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
