// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"

namespace {

using Steps = std::vector<std::string>;

// The steps of one evaluation and how it ended: the value's text or the failure's message.
struct Worked {
    Steps steps;
    std::string outcome;
};

// With ',' as the decimal separator.
Worked Work(const std::string& expression, double x) {
    Worked worked;
    // The observer runs during the evaluation, so the steps recorded before a failure stay in the
    // result even though the exception discards the value.
    const StepObserver record = [&](const std::string& step) { worked.steps.push_back(step); };
    CalculatorState state(',');
    try {
        // A value is kept as text so that it shares one field with a failure's message.
        worked.outcome = NumberToText(EvaluateExpression(state, expression, x, &record), ',');
    } catch (const ProgramError& e) {
        worked.outcome = e.what();
    }
    return worked;
}

struct StepsCase {
    const char* name;
    const char* expression;
    double x;
    Steps steps;
    const char* outcome;
};

void PrintTo(const StepsCase& c, std::ostream* out) {
    *out << '"' << c.expression << "\" at " << c.x;
}

class ExpressionSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(ExpressionSteps, ShowEveryWholeText) {
    const StepsCase& c = GetParam();
    const Worked worked = Work(c.expression, c.x);
    EXPECT_EQ(worked.steps, c.steps);
    EXPECT_EQ(worked.outcome, c.outcome);
}

// Each list opens with x already replaced and ends with the last text reached. For x = 3 the
// polynomial starts as 2*3^2+3*3+4, does the power (9), then the products from the left (18, 9),
// then the sums (27, 31). A lone number is not rewritten as a step: "1,50" stays as typed and only
// the outcome becomes "1,5".
INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionSteps,
    ::testing::Values(
        StepsCase{"Polynomial",
                  "2*x^2+3*x+4",
                  3,
                  {"2*3^2+3*3+4", "2*9+3*3+4", "18+3*3+4", "18+9+4", "27+4", "31"},
                  "31"},
        StepsCase{"Groups",
                  "(1+2+3)*(4-1)",
                  0,
                  {"(1+2+3)*(4-1)", "(3+3)*(4-1)", "6*(4-1)", "6*3", "18"},
                  "18"},
        StepsCase{"GroupInGroup",
                  "2*((1+2+3)-x)",
                  1,
                  {"2*((1+2+3)-1)", "2*((3+3)-1)", "2*(6-1)", "2*5", "10"},
                  "10"},
        // a group that is a number already loses its brackets, one pair at a time
        StepsCase{"BracketedNumber", "((2))", 0, {"((2))", "(2)", "2"}, "2"},
        StepsCase{"Root", "@x+1", 16, {"@16+1", "4+1", "5"}, "5"},
        StepsCase{"SignFold", "-x", -2, {"--2", "+2"}, "2"},
        StepsCase{"SignFoldInProduct", "2*-x", -3, {"2*--3", "2*+3", "6"}, "6"},
        StepsCase{"SignFoldInGroup", "3*(2*-x)", -1, {"3*(2*--1)", "3*(2*+1)", "3*2", "6"}, "6"},
        StepsCase{"NegativeAfterMinus", "3*(1-x)", -2, {"3*(1--2)", "3*3", "9"}, "9"},
        StepsCase{"ImpliedProduct", "2x", 3, {"2*3", "6"}, "6"},
        StepsCase{"Number", "1,50", 7, {"1,50"}, "1,5"},
        StepsCase{"Failure", "1/(x-2)", 2, {"1/(2-2)", "1/0"}, "Floating point division by zero"},
        StepsCase{"NoNumber",
                  "sin(x)",
                  2,
                  {"sin(2)", "sin2"},
                  "'sin(2)' is not a valid floating point value"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the argument is put in: x becomes 2, but 2+1 is not worked out, since unpaired brackets end
// the evaluation before its first operation.
TEST(ExpressionStepsBrackets, StopAtTheStartingTextWhenTheBracketsDoNotPair) {
    const Worked worked = Work("(x+1", 2);
    EXPECT_EQ(worked.steps, Steps{"(2+1"});
    EXPECT_EQ(worked.outcome, "'(2+1' is not a valid floating point value");
}

// Random expressions in x of every operator, with brackets, signs and operands side by side.
class Generator {
  public:
    // Joins one operand with up to four more. Depth falls only when Operand opens a bracket, so
    // Expression(3) nests at most three pairs and the recursion ends.
    std::string Expression(int depth) {
        std::string text = Operand(depth);
        for (int count = Pick(0, 4); count > 0; --count) {
            text += "+-*/^"[Pick(0, 4)];
            text += Operand(depth);
        }
        return text;
    }

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Operand(int depth) {
        // A minus comes up one time in five; otherwise a root sign one time in seven, which is
        // about 11% of all operands.
        const std::string sign = Pick(0, 4) == 0 ? "-" : Pick(0, 6) == 0 ? "@" : "";
        if (depth > 0 && Pick(0, 2) == 0) {
            // The optional 2 directly before the bracket makes an implied product such as 2(x+1).
            return sign + (Pick(0, 3) == 0 ? "2" : "") + "(" + Expression(depth - 1) + ")";
        }
        switch (Pick(0, 3)) {
            case 0:
                return sign + "x";
            case 1:
                return sign + std::to_string(Pick(1, 9)) + "x";
            default:
                return sign + std::to_string(Pick(0, 99)) + (Pick(0, 3) == 0 ? ",5" : "");
        }
    }

    // The fixed seed repeats the same expressions on every run with the same standard library, so
    // a reported failure can be reproduced.
    std::mt19937 random_{20240611};
};

TEST(ExpressionStepsProperty, LastStepIsTheValue) {
    Generator generator;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> argument(-10, 10);
    int values = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string expression = generator.Expression(3);
        const double x = argument(random);
        const Worked worked = Work(expression, x);
        // Even an expression that fails must record its starting text; steps.back() below also
        // relies on the list not being empty.
        ASSERT_FALSE(worked.steps.empty()) << expression;
        // The second evaluation has no observer, which shows that recording steps changes neither
        // the value nor the failure.
        CalculatorState state(',');
        double value = 0;
        try {
            value = EvaluateExpression(state, expression, x);
        } catch (const ProgramError& e) {
            EXPECT_EQ(worked.outcome, e.what()) << expression << " at " << x;
            // A failed expression has no value to compare with its last step.
            continue;
        }
        ++values;
        EXPECT_EQ(worked.outcome, NumberToText(value, ',')) << expression << " at " << x;
        // The last step, read back as a number, must give exactly the returned double, with no
        // tolerance.
        EXPECT_EQ(TextToNumber(worked.steps.back(), ','), value) << expression << " at " << x;
    }
    // Keeps the test from passing on failures alone: more than a third of the 3000 expressions
    // must reach a value.
    EXPECT_GT(values, 1000);
}

}  // namespace
