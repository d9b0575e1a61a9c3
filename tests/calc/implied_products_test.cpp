// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/implied_products.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"

namespace {

// Checks that operands written side by side are multiplied. Each row is taken through two stages:
// StartingText puts x in and writes the '*' signs, then EvaluateExpression works out the same
// expression on its own. A second table holds texts that must get no '*' and whose evaluation must
// throw. Checking the start text as well as the value shows whether a failing row was misread or
// miscalculated.
struct ProductCase {
    const char* name;
    const char* expression;
    double x;
    const char* start;  // the text the rewriting starts from
    const char* value;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the same
// namespace as the struct.
void PrintTo(const ProductCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

// With ',' as the decimal separator.
class ImpliedProducts : public ::testing::TestWithParam<ProductCase> {};

TEST_P(ImpliedProducts, MultiplyOperandsWrittenSideBySide) {
    const ProductCase& c = GetParam();
    EXPECT_EQ(StartingText(c.expression, c.x, ','), c.start);
    // A new state for each row, so nothing left by one evaluation can reach the next.
    CalculatorState state(',');
    // The value is compared as written text, which spares the rows an exact comparison of doubles.
    EXPECT_EQ(NumberToText(EvaluateExpression(state, c.expression, c.x), ','), c.value);
}

// A negative x goes in without brackets: "x(x+1)" at -3 becomes "-3*(-3+1)", which is -3*-2 = 6,
// so a minus after '*' or '(' has to be read as a sign. In "-2x^2" the power is taken first: -2*9
// = -18.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpliedProducts,
    ::testing::Values(ProductCase{"NumberBeforeX", "2x", 3, "2*3", "6"},
                      ProductCase{"NumberBeforeNegativeX", "2x", -3, "2*-3", "-6"},
                      ProductCase{"CapitalX", "2X+X2", 3, "2*3+3*2", "12"},
                      ProductCase{"XBeforeBracket", "x(x+1)", 3, "3*(3+1)", "12"},
                      ProductCase{"NegativeXBeforeBracket", "x(x+1)", -3, "-3*(-3+1)", "6"},
                      ProductCase{"NumberBeforeBracket", "3(x+1)", 2, "3*(2+1)", "9"},
                      ProductCase{"BracketedX", "2(x)", 3, "2*(3)", "6"},
                      ProductCase{"BracketBeforeBracket", "(x+1)(x-1)", 3, "(3+1)*(3-1)", "8"},
                      ProductCase{"BracketBeforeX", "(x-2)x", 5, "(5-2)*5", "15"},
                      ProductCase{"BracketBeforeNumber", "(x+1)2", 3, "(3+1)*2", "8"},
                      ProductCase{"XBeforeNumber", "x2", 3, "3*2", "6"},
                      ProductCase{"XBeforeX", "xx", -2, "-2*-2", "4"},
                      ProductCase{"FractionBeforeX", "1,5x", 2, "1,5*2", "3"},
                      // the exponent letter belongs to its number
                      ProductCase{"ExponentBeforeX", "2E3x", 2, "2E3*2", "4000"},
                      // the power binds first, as it does with the '*' written
                      ProductCase{"PowerBeforeX", "x^2x", 3, "3^2*3", "27"},
                      ProductCase{"SignedProduct", "-2x^2", 3, "-2*3^2", "-18"},
                      ProductCase{"Nested", "2(x(x+1))", 2, "2*(2*(2+1))", "12"},
                      ProductCase{"NumberUntouched", "25", 3, "25", "25"}),
    [](const auto& info) { return std::string(info.param.name); });

// There is no value field, because evaluating any of these rows must throw.
struct UntouchedCase {
    const char* name;
    const char* expression;
    double x;
    const char* start;
};

void PrintTo(const UntouchedCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

class NotImpliedProducts : public ::testing::TestWithParam<UntouchedCase> {};

// Only operands that touch are multiplied: what is no operand, or stands apart, still fails.
TEST_P(NotImpliedProducts, FailAsTyped) {
    const UntouchedCase& c = GetParam();
    // x is still put in although the evaluation will fail: "sin(x)" at 2 becomes "sin(2)", with no
    // '*' between the letter and the bracket.
    EXPECT_EQ(StartingText(c.expression, c.x, ','), c.start);
    CalculatorState state(',');
    EXPECT_THROW(EvaluateExpression(state, c.expression, c.x), EConvertError);
}

// "2 x" keeps its blank and becomes "2 3", and "2(x" gets no '*' because its bracket is never
// closed, unlike "2(x)" in the table above.
INSTANTIATE_TEST_SUITE_P(Cases, NotImpliedProducts,
                         ::testing::Values(UntouchedCase{"Blank", "2 x", 3, "2 3"},
                                           UntouchedCase{"Function", "sin(x)", 2, "sin(2)"},
                                           UntouchedCase{"Letter", "2y", 2, "2y"},
                                           UntouchedCase{"ClosesNothing", ")(", 2, ")("},
                                           UntouchedCase{"Unpaired", "2(x", 3, "2(3"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
