// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/value_table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// A row as the table should hold it: y is looked at only where there is no failure.
struct ExpectedRow {
    double x;
    double y;
    std::string failure;
};

struct TableCase {
    const char* name;
    const char* expression;
    TableRange range;
    std::vector<ExpectedRow> rows;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

// With ',' as the decimal separator.
class ValueTableRows : public testing::TestWithParam<TableCase> {};

// With a deadline far ahead the whole table comes in one call, a row for each x of the range;
// a row that cannot be worked out keeps its failure's message and the rows after it go on.
TEST_P(ValueTableRows, HoldEveryXOfTheRange) {
    const TableCase& c = GetParam();
    const RowPlan plan = PlanRows(c.range);
    ASSERT_EQ(plan.rows, c.rows.size());
    ValueTable table(c.expression, kDefaultParameterValues, ',', c.range, plan.rows);
    EXPECT_EQ(table.ComputeUntil(ValueTable::Clock::time_point::max()), plan.rows);
    EXPECT_TRUE(table.Done());
    ASSERT_EQ(table.Rows().size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const ValueRow& row = table.Rows()[i];
        const ExpectedRow& expected = c.rows[i];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(row.x, expected.x);
        EXPECT_EQ(row.failure, expected.failure);
        if (expected.failure.empty()) {
            EXPECT_EQ(row.y, expected.y);
        }
    }
}

const char kZeroDivide[] = "Floating point division by zero";

INSTANTIATE_TEST_SUITE_P(
    Tables, ValueTableRows,
    testing::Values(
        TableCase{"Parabola",
                  "2*x^2+3*x+4",
                  {-1, 1, 0.5},
                  {{-1, 3, ""}, {-0.5, 3, ""}, {0, 4, ""}, {0.5, 6, ""}, {1, 9, ""}}},
        TableCase{"Fractions", "x/4", {1, 3, 1}, {{1, 0.25, ""}, {2, 0.5, ""}, {3, 0.75, ""}}},
        TableCase{
            "PoleInTheMiddle", "1/x", {-1, 1, 1}, {{-1, -1, ""}, {0, 0, kZeroDivide}, {1, 1, ""}}},
        // The message names the text with x put in, written with the separator.
        TableCase{"NoNumber",
                  "x y",
                  {-0.5, 0.5, 1},
                  {{-0.5, 0, "'-0,5 y' is not a valid floating point value"},
                   {0.5, 0, "'0,5 y' is not a valid floating point value"}}},
        TableCase{"OneRow", "@x", {4, 4, 1}, {{4, 2, ""}}},
        // Read as the curve it draws: a stretch of 1, shifts of 0.
        TableCase{"Parameters", "a(x-b)^2+c", {-1, 1, 1}, {{-1, 1, ""}, {0, 0, ""}, {1, 1, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A deadline already passed still gets one row a call, so that a slow expression is worked out
// at all; once the table is done a call adds nothing.
TEST(ValueTableProgress, OneRowACallPastTheDeadline) {
    ValueTable table("x^2", kDefaultParameterValues, ',', {1, 3, 1}, 3);
    const auto past = ValueTable::Clock::now() - std::chrono::seconds(1);
    for (std::size_t done = 1; done <= 3; ++done) {
        EXPECT_FALSE(table.Done());
        EXPECT_EQ(table.ComputeUntil(past), 1u);
        ASSERT_EQ(table.Rows().size(), done);
        EXPECT_EQ(table.Rows().back().y, double(done * done));
    }
    EXPECT_TRUE(table.Done());
    EXPECT_EQ(table.ComputeUntil(past), 0u);
    EXPECT_EQ(table.ComputeUntil(ValueTable::Clock::time_point::max()), 0u);
    EXPECT_EQ(table.Rows().size(), 3u);
}

TEST(ValueTableProgress, ATableOfNoRowsIsDoneAtOnce) {
    ValueTable table("x", kDefaultParameterValues, ',', {0, 1, 1}, 0);
    EXPECT_TRUE(table.Done());
    EXPECT_EQ(table.ComputeUntil(ValueTable::Clock::time_point::max()), 0u);
    EXPECT_TRUE(table.Rows().empty());
}

}  // namespace
