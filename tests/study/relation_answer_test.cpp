// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "study/relation_answer.h"

namespace {

// Checks the short answer that RelationAnswer writes for a curve of the Relation family. A
// relation with y is answered by the part of the plane above, below or on a graph, and one in x
// alone by its intervals.
struct AnswerCase {
    const char* name;
    const char* text;
    ParameterValues parameters;
    const char* answer;
};

class RelationAnswerTest : public testing::TestWithParam<AnswerCase> {};

// The answer beside a relation in the list speaks of the formula the list shows, with the
// parameters' values in.
TEST_P(RelationAnswerTest, SpeaksOfTheFormulaShown) {
    Curve curve;
    curve.source.family = Family::Relation;
    curve.source.expression = GetParam().text;
    curve.source.parameters = GetParam().parameters;
    EXPECT_EQ(RelationAnswer(curve, '.'), GetParam().answer);
}

// The parameters are worked into the formula: a = 2 and b = -1 turn a*x + b into 2x − 1. A strict
// sign leaves the border out, and x² - 4 > 0 holds outside ±2.
INSTANTIATE_TEST_SUITE_P(
    Regions, RelationAnswerTest,
    testing::Values(AnswerCase{"above_with_parameters",
                               "y > a*x^2 + b",
                               {1, 0, 0, 0},
                               "точки плоскости выше графика y = x², граница не входит"},
                    AnswerCase{"below_with_parameters",
                               "y <= a*x + b",
                               {2, -1, 0, 0},
                               "точки плоскости ниже графика y = 2x − 1, граница входит"},
                    AnswerCase{"on_the_graph", "y = x^2", {1, 0, 0, 0}, "точки графика y = x²"},
                    AnswerCase{"line_of_x", "x^2 - a > 0", {4, 0, 0, 0}, "x ∈ (-∞; -2) ∪ (2; +∞)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
