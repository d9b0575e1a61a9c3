// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"

namespace {

// Texts are written with ',' and read under both separators with it swapped for '.'.
std::string WithSeparator(std::string text, char separator) {
    // The text is taken by value, so the caller's string stays as it was. Every comma is swapped,
    // which is right here because the tables use it only as the decimal separator.
    for (char& c : text) {
        if (c == ',') {
            c = separator;
        }
    }
    return text;
}

// One expression with the first step and the value expected for it, all written with ','. Each row
// is run once for each separator.
struct ReadingCase {
    const char* name;
    const char* expression;
    double x;
    const char* start;  // the first step shown
    const char* value;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

// The parameter is a pair of row and separator, built by Combine below.
class SchoolReading : public ::testing::TestWithParam<std::tuple<ReadingCase, char>> {};

TEST_P(SchoolReading, ValueAndFirstStep) {
    const auto& [c, separator] = GetParam();
    // The expression and both expected texts go through the same swap: "-x^0,5" is tested as
    // "-x^0.5" when the separator is a point.
    const std::string expression = WithSeparator(c.expression, separator);
    EXPECT_EQ(StartingText(expression, c.x, separator), WithSeparator(c.start, separator));
    CalculatorState state(separator);
    EXPECT_EQ(NumberToText(EvaluateExpression(state, expression, c.x), separator),
              WithSeparator(c.value, separator));
}

// The brackets keep the typed sign off the base: "-x^2" at -3 becomes "-(-3^2)", which is -(9) =
// -9. In "1--x^2" the first minus subtracts and only the second is a sign, so 1-(-9) = 10. In
// "x-x^2" the minus follows an operand, so it subtracts and no brackets appear. In "-xx^2" the
// sign stands before an x that has no power: -2*2^2 = -8. Stacked powers go inside together, and
// -(2^2^2) is -16.
INSTANTIATE_TEST_SUITE_P(
    Cases, SchoolReading,
    ::testing::Combine(::testing::Values(
                           // a minus typed as a sign before x belongs to the whole power
                           ReadingCase{"MinusXSquared", "-x^2", 3, "-(3^2)", "-9"},
                           ReadingCase{"MinusXSquaredAtNegative", "-x^2", -3, "-(-3^2)", "-9"},
                           ReadingCase{"DownwardParabola", "-x^2+4", 3, "-(3^2)+4", "-5"},
                           ReadingCase{"AfterProduct", "2*-x^2", 3, "2*-(3^2)", "-18"},
                           ReadingCase{"AfterQuotient", "18/-x^2", 3, "18/-(3^2)", "-2"},
                           ReadingCase{"InGroup", "2*(-x^2+1)", 3, "2*(-(3^2)+1)", "-16"},
                           ReadingCase{"AfterSubtraction", "1--x^2", 3, "1--(3^2)", "10"},
                           ReadingCase{"InExponent", "2^-x^2", 1, "2^-(1^2)", "0,5"},
                           ReadingCase{"BracketedExponent", "-x^(1+1)", 3, "-(3^(1+1))", "-9"},
                           ReadingCase{"FractionalExponent", "-x^0,5", 4, "-(4^0,5)", "-2"},
                           ReadingCase{"StackedPowersOfX", "-x^2^2", 2, "-(2^2^2)", "-16"},
                           ReadingCase{"ProductWrittenSideBySide", "-xx^2", 2, "-2*2^2", "-8"},
                           // no power: the sign of x is the sign of the term
                           ReadingCase{"MinusX", "-x", 3, "-3", "-3"},
                           ReadingCase{"MinusXTimesTwo", "-x*2", 3, "-3*2", "-6"},
                           // a sign before a number and a subtraction read as before
                           ReadingCase{"SignedNumberSquared", "-2^2", 3, "-2^2", "4"},
                           ReadingCase{"NegativeExponent", "2^-1", 3, "2^-1", "0,5"},
                           ReadingCase{"Subtraction", "4-x^2", 3, "4-3^2", "-5"},
                           ReadingCase{"SubtractionAfterX", "x-x^2", 3, "3-3^2", "-6"},
                           // an operand before the root sign multiplies the root
                           ReadingCase{"NumberBeforeRoot", "2@4", 0, "2*@4", "4"},
                           ReadingCase{"NumberBeforeRootOfX", "2@x", 9, "2*@9", "6"},
                           ReadingCase{"XBeforeRoot", "x@x", 4, "4*@4", "8"},
                           ReadingCase{"GroupBeforeRoot", "(x+1)@x", 4, "(4+1)*@4", "10"},
                           ReadingCase{"FractionBeforeRoot", "0,5@x", 16, "0,5*@16", "2"},
                           ReadingCase{"RootAlone", "@x+1", 9, "@9+1", "4"}),
                       ::testing::Values(',', '.')),
    [](const auto& info) {
        // The separator is spelled out because a test name may not hold ',' or '.', and it is
        // needed because each row appears twice and names must differ.
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == ',' ? "Comma" : "Point");
    });

// Unpaired brackets keep their message and name the text as typed, x put in.
TEST(SchoolReadingBrackets, UnpairedTextsKeepTheirMessage) {
    for (const char* expression : {"2@(x", "-x^(2"}) {
        // Adds the expression to a failure report, as both texts run through the same lines.
        SCOPED_TRACE(expression);
        CalculatorState state(',');
        try {
            EvaluateExpression(state, expression, 3);
            // Records the failure without leaving the function, so the second expression is still
            // tried; FAIL would return here.
            ADD_FAILURE();
        } catch (const BracketError& e) {
            // The error carries two texts: the notice has to be the fixed bracket message, while
            // what() quotes the expression.
            EXPECT_EQ(e.Notice(), kBracketMessage);
            // The quoted text is taken from StartingText, so the message has to show the same text
            // as the first step.
            EXPECT_EQ(e.what(), "'" + StartingText(expression, 3, ',') +
                                    "' is not a valid floating point value");
        }
    }
}

}  // namespace
