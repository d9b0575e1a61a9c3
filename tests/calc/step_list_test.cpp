// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/step_list.h"

#include <gtest/gtest.h>

namespace {

TEST(StepListTest, KeepsStepsUpToEitherLimitThenCounts) {
    StepList by_count(2, 100);
    for (const char* step : {"1+2+3", "3+3", "6"}) {
        by_count.Add(step);
    }
    EXPECT_EQ(by_count.Kept(), (std::vector<std::string>{"1+2+3", "3+3"}));
    EXPECT_EQ(by_count.Dropped(), 1u);

    // Long texts stop the list by their characters; a shorter one after them is not kept either,
    // so the shown steps never skip one.
    StepList by_characters(10, 10);
    for (const char* step : {"123456", "12345", "1"}) {
        by_characters.Add(step);
    }
    EXPECT_EQ(by_characters.Kept(), (std::vector<std::string>{"123456"}));
    EXPECT_EQ(by_characters.Dropped(), 2u);

    // The first step shows however long it is.
    StepList long_first(10, 3);
    long_first.Add("1234567");
    EXPECT_EQ(long_first.Kept().size(), 1u);
}

}  // namespace
