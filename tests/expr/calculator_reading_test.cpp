// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/calculator_reading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "expr/evaluate.h"
#include "tests/expr/same_outcome.h"

namespace {

// Checks ReadCalculatorText, which turns a calculator's text into a FunctionTree, mostly by
// evaluating the tree at one x and requiring an exact value or an exact fault. Other tests look at
// the tree itself: the node it ends in, the letters it lists and whether it is known to fail to
// convert at every x. The texts are read with ',' as the decimal separator, which is why 1.5 is a
// fault here.
struct ValueCase {
    const char* text;
    double x;
    // In the order a, b, c, k: with {2, 1, 3, 1} the text a*(x-b)^2+c at 4 is 2 * 3^2 + 3 = 21.
    ParameterValues parameters;
    double value;
};

void PrintTo(const ValueCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.x;
}

class ReadingValue : public ::testing::TestWithParam<ValueCase> {};

// A minus belongs to a written number before the power is taken, so -2^2 is 4, but -x^2 at 3 is
// -9. Powers run from the left: 2^3^2 is 8^2 = 64, not 2^9.
TEST_P(ReadingValue, IsTheCalculatorsValue) {
    const ValueCase& c = GetParam();
    const FunctionTree tree = ReadCalculatorText(c.text, ',');
    const Outcome outcome = TreeOutcome(tree, c.x, c.parameters);
    // Stops the test before an empty value is dereferenced, and shows the fault that came instead.
    ASSERT_TRUE(outcome.value) << Described(outcome);
    // Compared exactly, since the rounding on the way is part of what is checked: 1/3 cut to
    // 0.333333333333333 and multiplied by 3 gives 0.999999999999999, which a tolerance would let
    // pass as 1.
    EXPECT_EQ(*outcome.value, c.value);
}

constexpr ParameterValues kPlain = kDefaultParameterValues;

// The calculator's own reading, where school reads otherwise or where it rounds as it goes.
INSTANTIATE_TEST_SUITE_P(
    Readings, ReadingValue,
    ::testing::Values(ValueCase{"-2^2", 0, kPlain, 4}, ValueCase{"2^3^2", 0, kPlain, 64},
                      ValueCase{"@4^2", 0, kPlain, 4}, ValueCase{"-x^2", 3, kPlain, -9},
                      ValueCase{"-(x)^2", 3, kPlain, 9}, ValueCase{"2*-x^2", 3, kPlain, -18},
                      ValueCase{"2^-x^2", 1, kPlain, 0.5}, ValueCase{"2x", 3, kPlain, 6},
                      ValueCase{"3(x+1)", 2, kPlain, 9}, ValueCase{"(x+1)(x-1)", 3, kPlain, 8},
                      ValueCase{"2@x", 9, kPlain, 6}, ValueCase{"x(x-2)", 5, kPlain, 15},
                      ValueCase{"a*(x-b)^2+c", 4, {2, 1, 3, 1}, 21},
                      ValueCase{"2ak", 0, {3, 0, 0, -1}, -6},
                      ValueCase{"-a^2", 0, {3, 0, 0, 1}, -9}, ValueCase{"6-2+1", 0, kPlain, 5},
                      ValueCase{"1-2-3", 0, kPlain, -4}, ValueCase{"2--x", -3, kPlain, -1},
                      ValueCase{"2*-x", -3, kPlain, 6}, ValueCase{"-x", -3, kPlain, 3},
                      ValueCase{"-(-x)", -3, kPlain, -3}, ValueCase{"@-x", -4, kPlain, 2},
                      ValueCase{"8/2/2", 0, kPlain, 2},
                      ValueCase{"1/3*3", 0, kPlain, 0.999999999999999},
                      ValueCase{"x", 0.1 + 0.2, kPlain, 0.3}, ValueCase{"2,5E1x", 2, kPlain, 50},
                      ValueCase{"X+1", 2, kPlain, 3}, ValueCase{"2,50", 7, kPlain, 2.5}));

struct FaultCase {
    const char* text;
    double x;
    // The exception's class name as OutcomeOf spells it. It is checked beside the message because
    // BracketError and EConvertError can carry the same wording.
    const char* fault;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" at " << c.x;
}

class ReadingFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ReadingFault, IsTheCalculatorsFault) {
    const FaultCase& c = GetParam();
    // The text is read before TreeOutcome starts catching, so reading a faulty text must not
    // throw: the fault has to be kept in the tree and come out only when the tree is evaluated.
    const Outcome outcome = TreeOutcome(ReadCalculatorText(c.text, ','), c.x, kPlain);
    EXPECT_EQ(outcome.fault, c.fault) << Described(outcome);
    EXPECT_EQ(outcome.message, c.message);
}

// A missing operand, a number in the other locale's form, a group with nothing to do (named with
// the numbers put in), and the first of two faults in the calculator's order.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReadingFault,
    ::testing::Values(
        FaultCase{"x+", 2, "EConvertError", "'' is not a valid floating point value"},
        FaultCase{"2*-", 2, "EConvertError", "'-' is not a valid floating point value"},
        FaultCase{"x^@x", 2, "EConvertError", "'' is not a valid floating point value"},
        FaultCase{"x*1.5", 2, "EConvertError", "'1.5' is not a valid floating point value"},
        FaultCase{"x*-1.5", 2, "EConvertError", "'-1.5' is not a valid floating point value"},
        // Blanks after the end belong to the last number.
        FaultCase{"x*1.5  ", 2, "EConvertError", "'1.5  ' is not a valid floating point value"},
        FaultCase{"x*()", 2.5, "EConvertError", "'2,5*()' is not a valid floating point value"},
        FaultCase{"(x", -9.95, "BracketError", "'(-9,95' is not a valid floating point value"},
        FaultCase{"@x", -1, "EInvalidOp", "Invalid floating point operation"},
        FaultCase{"1/(x-2)", 2, "EZeroDivide", "Floating point division by zero"},
        FaultCase{"(x-2)/(x-2)", 2, "EInvalidOp", "Invalid floating point operation"},
        FaultCase{"1E400*x", 2, "EOverflow", "Floating point overflow"},
        FaultCase{"1E400*1.5", 2, "EOverflow", "Floating point overflow"},
        FaultCase{"10^400", 2, "EOverflow", "Floating point overflow"},
        // The root comes before the quotient, whatever their places.
        FaultCase{"1/0+@-x", 1, "EInvalidOp", "Invalid floating point operation"},
        FaultCase{"(1/0)+(@-x)", 1, "EZeroDivide", "Floating point division by zero"},
        FaultCase{"@x+y", -1, "EInvalidOp", "Invalid floating point operation"},
        FaultCase{"@x+y", 1, "EConvertError", "'' is not a valid floating point value"}));

// A bracket fault carries two texts: the message from what() and a separate notice from Notice().
// Only the notice is checked here, and it must survive being stored in the tree.
TEST(CalculatorReading, KeepsTheBracketMessage) {
    const Outcome outcome = TreeOutcome(ReadCalculatorText("((x+2)", ','), 2, kPlain);
    EXPECT_EQ(outcome.notice, "Неверное количество скобок.");
}

struct KindCase {
    const char* text;
    // The kind of the node at the back of the list, which stands for the whole text: x^2+1 ends in
    // the Operation that adds, not in the power or the number 1.
    NodeKind last;
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.text;
}

class ReadingKind : public ::testing::TestWithParam<KindCase> {};

// What a text reads to as a whole: a number, the value of its last operation, a fault, or the
// rewriter where pieces of the text run together once numbers are put in.
TEST_P(ReadingKind, EndsInItsNode) {
    const FunctionTree tree = ReadCalculatorText(GetParam().text, ',');
    // Calling back() on an empty vector is undefined, so an empty tree has to stop the test here.
    ASSERT_FALSE(tree.nodes.empty());
    // Cast to int so that a mismatch prints as two plain numbers.
    EXPECT_EQ(int(tree.nodes.back().kind), int(GetParam().last));
}

// Blanks between the pieces and a name such as sin also end in Rewritten, while a missing operand
// or an unclosed bracket ends in Fault.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingKind,
    ::testing::Values(KindCase{"2,5", NodeKind::Number}, KindCase{"x", NodeKind::Letter},
                      KindCase{"-x", NodeKind::Negate}, KindCase{"x^2+1", NodeKind::Operation},
                      KindCase{"@(x+1)", NodeKind::Root}, KindCase{"x+", NodeKind::Fault},
                      KindCase{"(x", NodeKind::Fault}, KindCase{"2E(x)", NodeKind::Rewritten},
                      KindCase{"(x)E3", NodeKind::Rewritten}, KindCase{"xe", NodeKind::Rewritten},
                      KindCase{"x + 1", NodeKind::Rewritten},
                      KindCase{"sin(x)", NodeKind::Rewritten}));

// Pieces run together as the rewriter runs them: (2)E3 is 2000.
TEST(CalculatorReading, RunsPiecesTogetherAsTheRewriterDoes) {
    EXPECT_EQ(ValueAt(ReadCalculatorText("(x)E3", ','), 2, kPlain), 2000);
    // With x = 2 the bracket supplies the exponent, so the text becomes 2E2, which is 200. An
    // empty result would not equal the number, so a fault fails this check as well.
    EXPECT_EQ(ValueAt(ReadCalculatorText("2E(x)", ','), 2, kPlain), 200);
}

TEST(CalculatorReading, ListsTheLettersItUses) {
    const FunctionTree curve = ReadCalculatorText("a*(x-b)^2+c", ',');
    // x is not listed among the parameters, although the text uses it; uses_argument reports it
    // separately.
    EXPECT_EQ(curve.parameters, (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_TRUE(curve.uses_argument);
    const FunctionTree constant = ReadCalculatorText("2k", ',');
    EXPECT_EQ(constant.parameters, std::vector<char>{'k'});
    EXPECT_FALSE(constant.uses_argument);
    EXPECT_TRUE(ReadCalculatorText("3", ',').parameters.empty());
}

struct EverywhereCase {
    const char* text;
    // True only if evaluation ends in a conversion fault whatever x is.
    bool everywhere;
};

// By its text: the struct's padding, which the default printer shows, is never set.
void PrintTo(const EverywhereCase& c, std::ostream* out) {
    *out << c.text;
}

class ReadingFailsEverywhere : public ::testing::TestWithParam<EverywhereCase> {};

// "@x+" lacks an operand but is still false: at a negative x the root faults first, with an
// invalid operation instead of a conversion. "1E400*1.5" is false too, since the overflow of 1E400
// comes before 1.5 is refused.
TEST_P(ReadingFailsEverywhere, IsToldBeforeSampling) {
    EXPECT_EQ(FailsToConvertEverywhere(ReadCalculatorText(GetParam().text, ',')),
              GetParam().everywhere);
}

// Only where no fault of the numbers can come first.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingFailsEverywhere,
    ::testing::Values(EverywhereCase{"x+", true}, EverywhereCase{"(x", true},
                      EverywhereCase{"x*1.5", true}, EverywhereCase{"x*()", true},
                      EverywhereCase{"@x+", false}, EverywhereCase{"1E400*1.5", false},
                      EverywhereCase{"x^2", false}, EverywhereCase{"x+y", false}));

}  // namespace
