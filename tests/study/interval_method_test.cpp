// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/interval_method.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study/relation.h"

namespace {

// Solves relations by the method of intervals and checks two lines of the written working, the
// zeros of f and its signs. Each relation text is read, solved with the default parameter values
// and turned into lines; the two are then found by their openings and compared whole.
struct WorkingCase {
    const char* name;
    const char* relation;
    const char* zeros;
    const char* signs;
};

class IdentityWorkingTest : public testing::TestWithParam<WorkingCase> {};

// Returns the first line with this opening, or an empty string when there is none, which then
// fails the comparison with the non-empty expected text.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines) {
        if (line.rfind(start, 0) == 0) {
            return line;
        }
    }
    return {};
}

// Where f is 0 on whole stretches, those are its zeros, and the number line has no points
// beside a pole that the scan only stopped at.
TEST_P(IdentityWorkingTest, SaysWhereFIsZero) {
    const WorkingCase& c = GetParam();
    const std::vector<std::string> lines = WorkingLines(
        SolveByIntervals(ReadRelation(c.relation, ReadSchoolSide), kDefaultParameterValues), '.');
    EXPECT_EQ(LineStarting(lines, "Нули f(x): "), c.zeros);
    EXPECT_EQ(LineStarting(lines, "Знаки f(x)"), c.signs);
}

// For removable_pole, f is (x² - 1)/(x - 1) - (x + 1), which is 0 except at x = 1, where it is
// undefined; hence the open mark at 1.
INSTANTIATE_TEST_SUITE_P(
    Relations, IdentityWorkingTest,
    testing::Values(
        WorkingCase{"identity", "x^2 + 1 = x^2 + 1", "Нули f(x): x — любое число", "Знаки f(x): 0"},
        WorkingCase{"identity_with_a_hole", "x/x = 1", "Нули f(x): x ∈ (-∞; 0) ∪ (0; +∞)",
                    "Знаки f(x): 0 ○ 0 0"},
        WorkingCase{"removable_pole", "(x^2 - 1)/(x - 1) = x + 1",
                    "Нули f(x): x ∈ (-∞; 1) ∪ (1; +∞)", "Знаки f(x): 0 ○ 1 0"},
        WorkingCase{"zero_on_a_half_line", "|x| = x", "Нули f(x): x ∈ [0; +∞)",
                    "Знаки f(x): + ● 0 0"},
        WorkingCase{"zeros_at_points", "x^2 - 1 > 0", "Нули f(x): x = -1; x = 1",
                    "Знаки f(x): + ○ -1 − ○ 1 +"}),
    [](const testing::TestParamInfo<WorkingCase>& info) { return std::string(info.param.name); });

}  // namespace
