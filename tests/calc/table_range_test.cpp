// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/table_range.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the two halves of a table's range: PlanRows, which turns a start, an end and a step into
// a number of rows or a message saying why there are none, and RowX, which gives the x of one row.
// The plans run as one parameterized test over a list of cases, while RowX has tests of its own.
struct PlanCase {
    const char* name;
    TableRange range;
    std::size_t rows;
    const char* problem;
};

void PrintTo(const PlanCase& c, std::ostream* out) {
    *out << c.name;
}

class RowPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RowPlans, CountRowsOrSayWhyNone) {
    const PlanCase& c = GetParam();
    const RowPlan plan = PlanRows(c.range);
    EXPECT_EQ(plan.rows, c.rows);
    EXPECT_EQ(plan.problem, c.problem);
}

// Both ends count, so -10 to 10 by 1 makes 21 rows, while 0 to 10 by 3 stops at 9 and makes 4.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RowPlans,
    ::testing::Values(
        PlanCase{"Whole", {-10, 10, 1}, 21, ""}, PlanCase{"OneRow", {3, 3, 1}, 1, ""},
        PlanCase{"EndBetweenSteps", {0, 10, 3}, 4, ""},
        // 0,3 / 0,1 is 2,9999999999999996
        PlanCase{"RoundedStep", {0, 0.3, 0.1}, 4, ""},
        PlanCase{"RoundedStepBelow", {0, 0.7, 0.1}, 8, ""},
        PlanCase{"Limit", {1, 100000, 1}, 100000, ""},
        PlanCase{"OverLimit",
                 {0, 100000, 1},
                 0,
                 "Получается 100\u00A0001 строка, а можно не больше 100\u00A0000."},
        PlanCase{"FarOverLimit",
                 {-1e300, 1e300, 1},
                 0,
                 "Получается слишком много строк, а можно не больше 100\u00A0000."},
        PlanCase{"ZeroStep", {0, 1, 0}, 0, "Шаг должен быть больше нуля."},
        PlanCase{"NegativeStep", {0, 1, -1}, 0, "Шаг должен быть больше нуля."},
        PlanCase{"Backwards", {1, 0, 1}, 0, "Значение «до» должно быть не меньше значения «от»."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RowX, StepsFromTheStart) {
    // Rows count from 0, so row 3 is -10 + 3 * 0.5 = -8.5.
    EXPECT_EQ(RowX({-10, 10, 0.5}, 0), -10);
    EXPECT_EQ(RowX({-10, 10, 0.5}, 3), -8.5);
}

TEST(RowX, ASumThatOughtToBeZeroIsZero) {
    // In doubles 3 * 0.1 is 0.30000000000000004, so the plain sum leaves about 5.6e-17; without
    // that remainder the next check would prove nothing.
    ASSERT_NE(-0.3 + 3 * 0.1, 0.0);
    EXPECT_EQ(RowX({-0.3, 0.3, 0.1}, 3), 0.0);
    // far from the rounding of the sum, a small x is the pupil's own
    EXPECT_EQ(RowX({1e-12, 3, 1}, 0), 1e-12);
    EXPECT_NE(RowX({-1 + 1e-12, 3, 1}, 1), 0.0);
}

}  // namespace
