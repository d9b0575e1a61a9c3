// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/count_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Checks how a count is written together with its Russian noun. A table of numbers and expected
// texts is run through CountText one case at a time, and a separate test covers the noun for rows.
struct CountCase {
    std::uint64_t count;
    const char* text;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.count;
}

class StepCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(StepCount, TakesTheNounFormOfItsLastDigits) {
    EXPECT_EQ(CountText(GetParam().count, kStepNoun), GetParam().text);
}

// The last two digits outrank the last one: 21 and 101 take the singular, while 11 and 111 take
// the form of 5. From 1000 on, a no-break space groups the digits in threes.
INSTANTIATE_TEST_SUITE_P(
    Forms, StepCount,
    ::testing::Values(CountCase{0, "0 шагов"}, CountCase{1, "1 шаг"}, CountCase{2, "2 шага"},
                      CountCase{4, "4 шага"}, CountCase{5, "5 шагов"}, CountCase{11, "11 шагов"},
                      CountCase{12, "12 шагов"}, CountCase{14, "14 шагов"}, CountCase{21, "21 шаг"},
                      CountCase{22, "22 шага"}, CountCase{111, "111 шагов"},
                      CountCase{112, "112 шагов"}, CountCase{101, "101 шаг"},
                      CountCase{1000, "1\u00A0000 шагов"}, CountCase{100001, "100\u00A0001 шаг"},
                      CountCase{1234567, "1\u00A0234\u00A0567 шагов"}),
    [](const auto& info) { return "Count" + std::to_string(info.param.count); });

TEST(RowCount, UsesTheRowNoun) {
    EXPECT_EQ(CountText(3, kRowNoun), "3 строки");
}

}  // namespace
