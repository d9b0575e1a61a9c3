// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/working.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/errors.h"

namespace {

using Steps = std::vector<std::string>;

// The working as it is shown: the argument first, the steps, the value last where it is written
// otherwise than the last step.
TEST(WorkThroughTest, ShowsTheStepsThenTheValue) {
    const struct {
        const char* expression;
        const char* argument;
        Steps steps;
        const char* outcome;
    } cases[] = {
        {"2*x+1", "3", {"2*3+1", "6+1", "7"}, "7"},
        {"2,50", "0", {"2,50", "2,5"}, "2,5"},
        {"x+1", "abc", {}, "'abc' is not a valid floating point value"},
        {"1/(x-2)", "2", {"1/(2-2)", "1/0"}, "Floating point division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        Steps steps;
        std::string outcome;
        CalculatorState state(',');
        try {
            outcome = WorkThrough(state, c.expression, c.argument,
                                  [&](const std::string& step) { steps.push_back(step); });
        } catch (const ProgramError& e) {
            outcome = e.what();
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(outcome, c.outcome);
    }
}

}  // namespace
