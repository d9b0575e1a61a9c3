// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/school_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expr/evaluate.h"
#include "expr/school_reading.h"
#include "tests/expr/same_tree.h"

namespace {

// Holds the formula writer and the formula reader to each other. A table row goes round a full
// circle: its text is read to a tree, the tree is written as a formula, and that formula must
// match the row and read back to the same tree, node for node. Trees put together by hand start at
// the nodes instead and are held only to equal values at a few x. Reading and writing must use the
// same decimal separator, so a row's separator serves for the whole circle.
struct FormulaCase {
    const char* text;
    char separator;
    const char* formula;
};

// GoogleTest finds this by argument-dependent lookup and shows the typed text in its messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SchoolFormulaOf : public ::testing::TestWithParam<FormulaCase> {};

// As a pupil writes it, and read back to the very tree.
TEST_P(SchoolFormulaOf, IsWrittenAsAPupilWritesItAndReadsBack) {
    const FormulaCase& c = GetParam();
    const SchoolReading reading = ReadSchoolText(c.text, c.separator);
    // The message is streamed only when the check fails, so the refusal is dereferenced only where
    // there is no tree, and ASSERT leaves the test before the tree is used.
    ASSERT_TRUE(reading.tree) << reading.refusal->message;
    const std::string formula = SchoolFormula(*reading.tree, c.separator);
    EXPECT_EQ(formula, c.formula);
    const SchoolReading again = ReadSchoolText(formula, c.separator);
    ASSERT_TRUE(again.tree) << formula << ": " << again.refusal->message;
    // Equal values would not be enough: the order of the nodes, the parameters, the argument flag
    // and the rounding are compared too.
    EXPECT_TRUE(SameTree(*reading.tree, *again.tree)) << formula;
}

// Near pairs show which marks must survive: 1/2x reads as (1/2)x, so 1/(2x) keeps its brackets,
// and x*2 keeps a dot because x2 is refused. With a comma as separator a typed point is still
// read, but written as a comma: log_0.5 x gives log_0,5 x.
INSTANTIATE_TEST_SUITE_P(
    Formulas, SchoolFormulaOf,
    ::testing::Values(
        FormulaCase{"2sin(x-pi/3)+1", '.', "2sin(x − π/3) + 1"},
        FormulaCase{"|x-2|-1", '.', "|x − 2| − 1"}, FormulaCase{"sqrt(x+3)", '.', "√(x + 3)"},
        FormulaCase{"log_2 x", '.', "log₂x"}, FormulaCase{"x^3-3x", '.', "x³ − 3x"},
        FormulaCase{"e^x", '.', "eˣ"}, FormulaCase{"sin^2 x", '.', "sin²x"},
        FormulaCase{"sin(x)^2+cos(x)^2", '.', "sin²x + cos²x"},
        FormulaCase{"sin x^2", '.', "sin x²"}, FormulaCase{"sin(2x)", '.', "sin 2x"},
        FormulaCase{"tg(x*x)", '.', "tg xx"}, FormulaCase{"sin(x*2^x)", '.', "sin(x·2ˣ)"},
        FormulaCase{"1/2x", '.', "1/2x"}, FormulaCase{"1/(2x)", '.', "1/(2x)"},
        FormulaCase{"-x^2", '.', "−x²"}, FormulaCase{"-2^2", '.', "−2²"},
        FormulaCase{"2^-x", '.', "2⁻ˣ"}, FormulaCase{"x^-1", '.', "x⁻¹"},
        FormulaCase{"x^0.5", '.', "x^0.5"}, FormulaCase{"x^0,5", ',', "x^0,5"},
        FormulaCase{"x^(1/3)", '.', "x^(1/3)"}, FormulaCase{"2^(x+1)", '.', "2^(x + 1)"},
        FormulaCase{"2^3^2", '.', "2^3²"}, FormulaCase{"(x^2)^3", '.', "(x²)³"},
        FormulaCase{"(-x)^2", '.', "(−x)²"}, FormulaCase{"(sin x)^0.5", '.', "(sin x)^0.5"},
        FormulaCase{"√x^2", '.', "√(x²)"}, FormulaCase{"(√x)^2", '.', "(√x)²"},
        FormulaCase{"log_0.5 x", ',', "log_0,5 x"},
        FormulaCase{"log_(1/3) (x+1)", '.', "log_(1/3)(x + 1)"},
        FormulaCase{"log_a x", '.', "logₐx"}, FormulaCase{"log_b x", '.', "log_b x"},
        FormulaCase{"ax^2+bx+c", '.', "ax² + bx + c"},
        FormulaCase{"a(x-b)^2+c", '.', "a(x − b)² + c"},
        FormulaCase{"sin x cos x", '.', "sin x cos x"}, FormulaCase{"x sin x", '.', "x sin x"},
        FormulaCase{"c*tg(x)", '.', "c tg x"}, FormulaCase{"sin(x)*x", '.', "sin x·x"},
        FormulaCase{"2sin(x)(x+1)", '.', "2sin x·(x + 1)"},
        FormulaCase{"(x+1)/(x-1)", '.', "(x + 1)/(x − 1)"}, FormulaCase{"1/sin x", '.', "1/sin x"},
        FormulaCase{"x/(2/x)", '.', "x/(2/x)"}, FormulaCase{"x-(x-1)", '.', "x − (x − 1)"},
        FormulaCase{"x+-1", '.', "x + (−1)"}, FormulaCase{"x*-1", '.', "x(−1)"},
        FormulaCase{"--x", '.', "−(−x)"}, FormulaCase{"-(x+1)", '.', "−(x + 1)"},
        FormulaCase{"(-2)x", '.', "(−2)x"}, FormulaCase{"x*2", '.', "x·2"},
        FormulaCase{"2*3", '.', "2·3"}, FormulaCase{"2.5x", ',', "2,5x"},
        FormulaCase{"0.1", '.', "0.1"}, FormulaCase{"2pi x", '.', "2πx"},
        FormulaCase{"2e", '.', "2e"}, FormulaCase{"e sin x", '.', "e sin x"},
        FormulaCase{"|x|x||", '.', "|x·|x||"}, FormulaCase{"|x||x|", '.', "|x||x|"},
        FormulaCase{"||x|-1|", '.', "||x| − 1|"}, FormulaCase{"x|x|", '.', "x|x|"},
        FormulaCase{"sin|x|", '.', "sin(|x|)"}, FormulaCase{"|x|^2", '.', "|x|²"},
        FormulaCase{"cbrt x", '.', "∛x"}, FormulaCase{"cbrt(x-1)", '.', "∛(x − 1)"},
        FormulaCase{"exp(x)", '.', "exp x"}, FormulaCase{"ln(x+1)", '.', "ln(x + 1)"},
        FormulaCase{"lg x", '.', "lg x"}, FormulaCase{"arcctg 2x", '.', "arcctg 2x"},
        FormulaCase{"tan x", '.', "tg x"}, FormulaCase{"sin(cos x)", '.', "sin(cos x)"},
        FormulaCase{"2^sin x", '.', "2^(sin x)"}, FormulaCase{"x^x^x", '.', "x^xˣ"},
        FormulaCase{"sin^a x", '.', "sinᵃx"}));

Node Of(NodeKind kind, int first = kNoNode, int second = kNoNode) {
    Node node;
    node.kind = kind;
    node.first = first;
    node.second = second;
    return node;
}

// The value may be negative, unlike in a reading, where −2x is a negation over 2·x.
Node Number(double value) {
    Node node;
    node.value = value;
    return node;
}

Node Operation(char symbol, int first, int second) {
    Node node = Of(NodeKind::Operation, first, second);
    node.symbol = symbol;
    return node;
}

// Trees built by other code than the reading, with negative numbers and the calculator's
// power: written so that they read back to the same values.
struct BuiltCase {
    // Children are named by their index here and stand before their parent; the last node is the
    // top. In the first row 0 is −2, 1 is x and 2 is their product.
    std::vector<Node> nodes;
    const char* formula;
};

class BuiltFormula : public ::testing::TestWithParam<BuiltCase> {};

// Trees cannot be compared here: −2 times x is written −2x, which reads back as −(2·x), with other
// nodes but the same values.
TEST_P(BuiltFormula, ReadsBackToTheSameValues) {
    FunctionTree tree;
    tree.nodes = GetParam().nodes;
    tree.uses_argument = true;
    tree.rounding = Rounding::Double;
    const std::string formula = SchoolFormula(tree, '.');
    EXPECT_EQ(formula, GetParam().formula);
    const SchoolReading again = ReadSchoolText(formula, '.');
    ASSERT_TRUE(again.tree) << again.refusal->message;
    for (const double x : {-1.5, 0.5, 2.0}) {
        // The values are optional, so having none must agree as well: √x has none at −1.5.
        EXPECT_EQ(ValueAt(tree, x, kDefaultParameterValues),
                  ValueAt(*again.tree, x, kDefaultParameterValues))
            << formula << " at " << x;
    }
}

// The letter stays at Node's default, which the expected formulas show as x.
const Node kX = Of(NodeKind::Letter);

// A negative second operand turns the sign before it: x + (−3) is written x − 3, and x − (−3) is
// written x + 3.
INSTANTIATE_TEST_SUITE_P(
    Trees, BuiltFormula,
    ::testing::Values(BuiltCase{{Number(-2), kX, Operation('*', 0, 1)}, "−2x"},
                      BuiltCase{{kX, Number(-2), kX, Operation('*', 1, 2), Operation('-', 0, 3)},
                                "x − (−2x)"},
                      BuiltCase{{kX, Number(-3), Operation('+', 0, 1)}, "x − 3"},
                      BuiltCase{{kX, Number(-3), Operation('-', 0, 1)}, "x + 3"},
                      BuiltCase{{kX, Number(2), Operation('^', 0, 1)}, "x²"},
                      BuiltCase{{kX, Of(NodeKind::Root, 0)}, "√x"},
                      BuiltCase{{kX, Number(2), Operation('*', 0, 1), Of(NodeKind::Negate, 2),
                                 Number(1), Operation('-', 3, 4)},
                                "−x·2 − 1"}));

}  // namespace
