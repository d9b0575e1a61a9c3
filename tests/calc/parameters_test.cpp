// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"
#include "calc/working.h"

namespace {

// a, b, c, k
ParameterValues Values(double a, double b = 0, double c = 0, double k = 1) {
    // A row names values only up to the last one it needs, so k alone is set by writing out the
    // others, as in Values(1, 0, 0, 0.5).
    return {a, b, c, k};
}

// One reading of a curve's expression, with the parameter values and x that go into it. Rows
// without an x in the expression still carry one, which has no effect on them.
struct ReadingCase {
    const char* name;
    const char* expression;
    ParameterValues values;
    double x;
    const char* start;  // the text the rewriting starts from, with ','
    const char* value;
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

class CurveReading : public ::testing::TestWithParam<ReadingCase> {};

// A curve's parameters are read as x is: side by side is a product, a sign before a letter's
// power goes on the whole power.
TEST_P(CurveReading, PutsTheValuesInAsXIsPutIn) {
    const ReadingCase& c = GetParam();
    // Passing the values is what makes a, b, c and k readable. The calls without them, further
    // down, leave these letters in the text.
    EXPECT_EQ(StartingText(c.expression, c.x, c.values, ','), c.start);
    CalculatorState state(',');
    EXPECT_EQ(NumberToText(EvaluateExpression(state, c.expression, c.x, c.values), ','), c.value);
}

// "-a^2" with a = -3 becomes "-(-3^2)": inside the brackets the sign belongs to the number, so the
// power is 9 and the result -9. Without the typed minus, "a^2" becomes "-3^2" and gives 9. In
// "-ax^2" the power belongs to x and not to a, so no brackets are added: -2*3^2 = -18. A negative
// value goes in bare elsewhere too, so "x-b" with b = -2 becomes "1--2", which is 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurveReading,
    ::testing::Values(
        ReadingCase{"Vertex", "a*(x-b)^2+c", Values(-1, 2, 3), 4, "-1*(4-2)^2+3", "-1"},
        ReadingCase{"Defaults", "a*x^2+b*x+c", kDefaultParameterValues, 3, "1*3^2+0*3+0", "9"},
        ReadingCase{"NumberBeforeLetter", "2a", Values(3), 0, "2*3", "6"},
        ReadingCase{"LetterBeforeX", "ax", Values(-2), 3, "-2*3", "-6"},
        ReadingCase{"XBeforeLetter", "xk", Values(1, 0, 0, 0.5), 4, "4*0,5", "2"},
        ReadingCase{"LetterBeforeBracket", "a(x+1)", Values(2), 3, "2*(3+1)", "8"},
        ReadingCase{"BracketBeforeLetter", "(x+1)a", Values(2), 3, "(3+1)*2", "8"},
        ReadingCase{"LettersSideBySide", "ab", Values(2, -3), 0, "2*-3", "-6"},
        ReadingCase{"LetterBeforeRoot", "a@x", Values(3), 4, "3*@4", "6"},
        ReadingCase{"PowerOfLetterTimesX", "2k^2x", Values(1, 0, 0, 3), 1, "2*3^2*1", "18"},
        // The sign goes on the term, as in "-x^2", whatever the letter's own sign.
        ReadingCase{"SignedPowerOfLetter", "-a^2", Values(3), 0, "-(3^2)", "-9"},
        ReadingCase{"SignedPowerOfNegativeLetter", "-a^2", Values(-3), 0, "-(-3^2)", "-9"},
        ReadingCase{"PowerOfNegativeLetter", "a^2", Values(-3), 0, "-3^2", "9"},
        ReadingCase{"SignedProduct", "-ax^2", Values(2), 3, "-2*3^2", "-18"},
        ReadingCase{"SubtractNegative", "x-b", Values(1, -2), 1, "1--2", "3"},
        ReadingCase{"NegativeExponent", "x^k", Values(1, 0, 0, -1), 2, "2^-1", "0,5"},
        ReadingCase{"ShiftedHyperbola", "k/(x-b)", Values(1, 1, 0, 2), 3, "2/(3-1)", "1"},
        ReadingCase{"LetterAlone", "c", Values(1, 0, 0.5), 0, "0,5", "0,5"}),
    [](const auto& info) { return std::string(info.param.name); });

// An expression that uses a parameter letter where no parameter values are given, with the first
// step and the error it must produce.
struct RefusedCase {
    const char* name;
    const char* expression;
    const char* start;  // x put in, the letters left as they are
    const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* out) {
    *out << '"' << c.expression << '"';
}

class PageRefusesParameters : public ::testing::TestWithParam<RefusedCase> {};

// The function value page, its working and --eval know only x: a parameter is a letter like any
// other there, and fails with the message it always had.
TEST_P(PageRefusesParameters, AsAnyOtherLetter) {
    const RefusedCase& c = GetParam();
    // The one state serves both calls, so the working has to start properly even after a
    // calculation that failed.
    CalculatorState state(',');
    try {
        CalculateValueText(state, c.expression, "3");
        // Makes the test fail if a value comes out; the catch below would not notice that.
        FAIL() << "worked out";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), c.message);
    }
    std::vector<std::string> steps;
    // The steps are collected as they are reported, so those shown before the exception are still
    // there to check afterwards.
    EXPECT_THROW(WorkThrough(state, c.expression, "3",
                             [&](const std::string& step) { steps.push_back(step); }),
                 EConvertError);
    // An assertion that ends the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(steps.empty());
    // The first step is reported before the failure, with x put in and the letters untouched.
    EXPECT_EQ(steps.front(), c.start);
}

// A letter that is no operand gets no '*' beside it: "a(x+1)" stays "a(3+1)" here, while the curve
// table turns it into a product. The whole text is quoted when it holds no operator to split at,
// as in "a3". Beside an operator the scan stops at the letter and quotes '', as in "a*3". "-a^2"
// also gets no brackets here.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageRefusesParameters,
    ::testing::Values(
        RefusedCase{"NumberBeforeLetter", "2a", "2a", "'2a' is not a valid floating point value"},
        RefusedCase{"LetterBeforeX", "ax", "a3", "'a3' is not a valid floating point value"},
        RefusedCase{"LetterBeforeBracket", "a(x+1)", "a(3+1)",
                    "'a(3+1)' is not a valid floating point value"},
        RefusedCase{"Product", "a*x", "a*3", "'' is not a valid floating point value"},
        RefusedCase{"SignedPower", "-a^2", "-a^2", "'' is not a valid floating point value"},
        RefusedCase{"Quotient", "k/(x-b)", "k/(3-b)", "'' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another letter is no number in a curve either.
TEST(CurveReadingTest, OtherLettersFail) {
    CalculatorState state('.');
    EXPECT_THROW(EvaluateExpression(state, "d*x", 1, kDefaultParameterValues), EConvertError);
    // Case matters for parameters: 'A' is refused even though values are passed, whereas x may be
    // typed as a capital.
    EXPECT_THROW(EvaluateExpression(state, "A*x", 1, kDefaultParameterValues), EConvertError);
}

// A text and the parameter letters that must be found in it.
struct UsedCase {
    const char* name;
    const char* text;
    std::vector<char> used;
};

void PrintTo(const UsedCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class UsedParametersTest : public ::testing::TestWithParam<UsedCase> {};

TEST_P(UsedParametersTest, EachOnceInTheOrderABCK) {
    // Whole vectors are compared, so a repeated letter or another order fails: "ka*k+a" must give
    // a, then k, though k is typed first.
    EXPECT_EQ(UsedParameters(GetParam().text), GetParam().used);
}

// The exponent letter in "2E3x^2" and x itself are not reported, and neither are the capitals in
// "A*x+K".
INSTANTIATE_TEST_SUITE_P(Cases, UsedParametersTest,
                         ::testing::Values(UsedCase{"Vertex", "a*(x-b)^2+c", {'a', 'b', 'c'}},
                                           UsedCase{"Hyperbola", "k/x", {'k'}},
                                           UsedCase{"Repeated", "ka*k+a", {'a', 'k'}},
                                           UsedCase{"AllBackwards", "kcba", {'a', 'b', 'c', 'k'}},
                                           UsedCase{"None", "2E3x^2", {}},
                                           UsedCase{"CapitalsAreNotParameters", "A*x+K", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
