// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/named_function.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/errors.h"
#include "expr/evaluate.h"

namespace {

// Checks the functions known by name: each name is looked up, turned back into text and evaluated
// at one argument through a small tree built by hand. FaultAt turns a thrown exception into the
// name of its class, so a single list of cases covers both values and faults.
struct FunctionCase {
    const char* name;
    double argument;
    double value;       // when fault is empty
    const char* fault;  // "" for a value
};

void PrintTo(const FunctionCase& c, std::ostream* out) {
    *out << c.name << "(" << c.argument << ")";
}

// A tree of the function of x alone.
FunctionTree OfX(NamedFunction function) {
    FunctionTree tree;
    Node x;
    x.kind = NodeKind::Letter;
    tree.Add(x);
    Node applied;
    applied.kind = NodeKind::Function;
    applied.function = function;
    // The index of x, which has to be added first to be node 0. The applied function goes in after
    // it, so the last node gives the value of the whole tree.
    applied.first = 0;
    tree.Add(applied);
    tree.uses_argument = true;
    return tree;
}

// Gives "" when evaluation succeeds. An exception of another kind, such as a conversion fault, is
// not caught here and fails the test.
std::string FaultAt(const FunctionTree& tree, double x) {
    try {
        Evaluate(tree, x, kDefaultParameterValues);
    } catch (const EInvalidOp&) {
        return "EInvalidOp";
    } catch (const EZeroDivide&) {
        return "EZeroDivide";
    } catch (const EOverflow&) {
        return "EOverflow";
    }
    return "";
}

class NamedFunctionCase : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(NamedFunctionCase, GivesItsValueOrFault) {
    const FunctionCase& c = GetParam();
    const std::optional<NamedFunction> function = FindNamedFunction(c.name);
    ASSERT_TRUE(function);
    EXPECT_EQ(FunctionName(*function), c.name);
    const FunctionTree tree = OfX(*function);
    EXPECT_EQ(FaultAt(tree, c.argument), c.fault);
    if (std::string(c.fault).empty()) {
        // The tolerance leaves room for differences in the last digits between Evaluate and the
        // standard library's functions.
        EXPECT_NEAR(*ValueAt(tree, c.argument, kDefaultParameterValues), c.value, 1e-14);
    }
}

// A logarithm faults in two ways: at 0 it is a division by zero, below 0 an invalid operation. The
// argument 12000 makes exp overflow even in 80-bit extended precision, since e^12000 is about
// 10^5211 and that format ends near 10^4932.
INSTANTIATE_TEST_SUITE_P(
    Functions, NamedFunctionCase,
    ::testing::Values(
        FunctionCase{"sin", 0.5, std::sin(0.5), ""}, FunctionCase{"cos", 0.5, std::cos(0.5), ""},
        FunctionCase{"tg", 1, std::tan(1.0), ""}, FunctionCase{"ctg", 1, 1 / std::tan(1.0), ""},
        FunctionCase{"ctg", 0, 0, "EZeroDivide"}, FunctionCase{"ln", 2, std::log(2.0), ""},
        FunctionCase{"ln", 0, 0, "EZeroDivide"}, FunctionCase{"ln", -1, 0, "EInvalidOp"},
        FunctionCase{"lg", 1000, 3, ""}, FunctionCase{"lg", -1, 0, "EInvalidOp"},
        FunctionCase{"arcsin", 0.5, std::asin(0.5), ""},
        FunctionCase{"arcsin", 1.5, 0, "EInvalidOp"},
        FunctionCase{"arccos", -1, std::acos(-1.0), ""},
        FunctionCase{"arccos", -1.01, 0, "EInvalidOp"},
        FunctionCase{"arctg", 1, std::atan(1.0), ""},
        FunctionCase{"arcctg", -1, 3 * std::atan(1.0), ""}, FunctionCase{"cbrt", -8, -2, ""},
        FunctionCase{"sqrt", 2.25, 1.5, ""}, FunctionCase{"sqrt", -1, 0, "EInvalidOp"},
        FunctionCase{"abs", -2.5, 2.5, ""}, FunctionCase{"exp", 1, std::exp(1.0), ""},
        FunctionCase{"exp", 12000, 0, "EOverflow"}));

// Names must match exactly: the tangent is found as tg and not as tan, and a capital letter is
// enough to miss.
TEST(NamedFunction, KnowsNoOtherName) {
    EXPECT_FALSE(FindNamedFunction("tan"));
    EXPECT_FALSE(FindNamedFunction("Sin"));
    EXPECT_FALSE(FindNamedFunction(""));
}

}  // namespace
