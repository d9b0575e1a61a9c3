// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/expression_with_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// a, b, c, k
ParameterValues Values(double a, double b = 0, double c = 0, double k = 1) {
    // The braces fill the four values by position, so setting k means spelling out b and c first,
    // as in Values(1, 0, 0, -2).
    return {a, b, c, k};
}

struct WrittenCase {
    const char* name;
    const char* text;  // with ',' as the separator
    ParameterValues values;
    // Compared in full, so one extra blank, bracket or sign fails the case.
    const char* written;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WrittenCase.
void PrintTo(const WrittenCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ExpressionWithValuesTest : public testing::TestWithParam<WrittenCase> {};

TEST_P(ExpressionWithValuesTest, ReadsAsThePupilMeansIt) {
    const WrittenCase& c = GetParam();
    // The separator applies to the output too: a value of 0.5 must come out as "0,5".
    EXPECT_EQ(ExpressionWithValues(c.text, c.values, ','), c.written);
}

// Neutral parts drop out: with a = 1 and b = c = 0, a*(x-b)^2+c loses its factor, both zeros and
// the brackets around the lone x, leaving x^2. Brackets side by side stay, hence (x)(x). If all
// terms vanish, a single 0 remains instead of an empty text.
INSTANTIATE_TEST_SUITE_P(
    SchoolForms, ExpressionWithValuesTest,
    testing::Values(WrittenCase{"Vertex", "a*(x-b)^2+c", Values(-1, 2, 3), "-(x-2)^2+3"},
                    WrittenCase{"VertexAtDefaults", "a*(x-b)^2+c", kDefaultParameterValues, "x^2"},
                    WrittenCase{"VertexStretched", "a*(x-b)^2+c", Values(2, -2, -3), "2*(x+2)^2-3"},
                    WrittenCase{"VertexSideBySide", "a(x-b)^2+c", Values(0.5, 1), "0,5(x-1)^2"},
                    WrittenCase{"Hyperbola", "k/(x-b)", Values(1, 3, 0, 1), "1/(x-3)"},
                    WrittenCase{"HyperbolaAtZero", "k/(x-b)", Values(1, 0, 0, -2), "-2/x"},
                    WrittenCase{"Quadratic", "ax^2+bx+c", Values(1, -3, 2), "x^2-3x+2"},
                    WrittenCase{"QuadraticAtDefaults", "ax^2+bx+c", kDefaultParameterValues, "x^2"},
                    WrittenCase{"QuadraticWithoutSquare", "ax^2+bx+c", Values(0, 2), "2x"},
                    WrittenCase{"QuadraticAllZero", "ax^2+bx+c", Values(0), "0"},
                    WrittenCase{"Line", "a*x+k", Values(-1, 0, 0, -0.5), "-x-0,5"},
                    WrittenCase{"Root", "@(x-b)+c", Values(1, -1, 2), "@(x+1)+2"},
                    WrittenCase{"RootFlipped", "a@x", Values(-1), "-@x"},
                    WrittenCase{"TwoBrackets", "(x-b)(x-c)", Values(1, 1, -2), "(x-1)(x+2)"},
                    WrittenCase{"TwoBracketsAtZero", "(x-b)(x-c)", Values(1), "(x)(x)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative value merges with a plus or minus before it: x-b with b = -2 gives x+2. As the base
// of a power, an exponent, a divisor or a factor right after a number it needs brackets, because
// 2a with a = -1 would otherwise read as 2-1.
INSTANTIATE_TEST_SUITE_P(
    Signs, ExpressionWithValuesTest,
    testing::Values(WrittenCase{"PlusNegative", "x+c", Values(1, 0, -3), "x-3"},
                    WrittenCase{"MinusNegative", "x-b", Values(1, -2), "x+2"},
                    WrittenCase{"MinusZero", "x-b", Values(1), "x"},
                    WrittenCase{"ZeroFirst", "c-x", Values(1), "-x"},
                    WrittenCase{"WithBlanks", "x - b", Values(1, -2), "x + 2"},
                    WrittenCase{"SignFolded", "-a*x", Values(-2), "2*x"},
                    WrittenCase{"SignAfterTimes", "x*-a", Values(-2), "x*2"},
                    // The sign goes on the power, as in "-x^2": the value keeps its own.
                    WrittenCase{"SignedPower", "-a^2+x", Values(-3), "-(-3)^2+x"},
                    WrittenCase{"PowerOfNegative", "a^2+x", Values(-3), "(-3)^2+x"},
                    WrittenCase{"NegativeExponent", "x^k", Values(1, 0, 0, -1), "x^(-1)"},
                    WrittenCase{"NegativeDivisor", "x/a", Values(-2), "x/(-2)"},
                    WrittenCase{"NegativeBesideNumber", "2a+x", Values(-1), "2*(-1)+x"},
                    WrittenCase{"NegativeBeforeNumber", "a2", Values(-3), "-3*2"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Products, ExpressionWithValuesTest,
    testing::Values(WrittenCase{"OneLeftOut", "2ax", Values(1), "2x"},
                    WrittenCase{"OneAfterTimes", "2*a*x", Values(1), "2*x"},
                    WrittenCase{"OneDividingStays", "x/a*x", Values(1), "x/1*x"},
                    WrittenCase{"MinusOneBeforeASign", "a*-x", Values(-1), "-1*-x"},
                    WrittenCase{"LettersSideBySide", "ab*x", Values(2, 3), "2*3*x"},
                    WrittenCase{"LetterAfterX", "xa", Values(2), "x*2"},
                    WrittenCase{"Tiny", "a*x", Values(1e-5), "1E-5*x"},
                    WrittenCase{"ZeroTimesARoot", "x+b@x", Values(1), "x+0@x"},
                    WrittenCase{"ZeroAlone", "c", Values(1), "0"},
                    WrittenCase{"OneAlone", "a", Values(1), "1"},
                    WrittenCase{"NoParameters", "(x)^2", Values(5), "(x)^2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
