// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/expression_study.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calc/errors.h"
#include "plot/expression_curve.h"
#include "study/properties.h"
#include "study/study.h"
#include "tests/study/study_lines.h"

namespace {

// Runs StudyCurve on typed expressions and checks what it finds by sampling [-10; 10]. One suite
// sets the points found against the exact study of the family curve with the same formula. Another
// checks chosen lines of the written study under both decimal separators, and a third checks that
// text which cannot be worked out leaves only a formula and a note. The remaining tests fix the
// whole output, the change of separator and the values put in for parameters.
struct LikeFamily {
    const char* expression;  // as the calculator reads it: "2x" is a product, -x^2 is -(x^2)
    Curve family;
};

void PrintTo(const LikeFamily& c, std::ostream* out) {
    *out << c.expression;
}

class ExpressionLikeFamilyTest : public testing::TestWithParam<LikeFamily> {};

// Found numerically, the points of a typed expression are the family curve's exact ones on
// [-10; 10], zeros to 1e-9.
TEST_P(ExpressionLikeFamilyTest, FindsTheFamilysPoints) {
    const LikeFamily& c = GetParam();
    const Study numeric = StudyCurve(ExpressionCurveOf(c.expression), '.');
    const Study exact = StudyCurve(c.family, '.');
    EXPECT_FALSE(numeric.exact);
    EXPECT_EQ(numeric.note, kApproximateNote);
    std::vector<StudyPoint> expected;
    // The exact study covers the whole axis, so its points are cut to the interval the numeric one
    // searches before the two lists are matched by position.
    for (const StudyPoint& point : exact.points) {
        if (std::fabs(point.x.value) <= 10) {
            expected.push_back(point);
        }
    }
    // A fatal check, because the loop below indexes numeric.points by the length of expected. The
    // whole study is printed on failure, as a count alone would not show which point is missing or
    // extra.
    ASSERT_EQ(numeric.points.size(), expected.size()) << StudyText(numeric);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const StudyPoint& found = numeric.points[i];
        SCOPED_TRACE(ValueText(expected[i].x));
        EXPECT_EQ(found.kind, expected[i].kind);
        // Near an extremum the curve is flat, so x is harder to pin down than y: on x^2-2x-1,
        // moving 1e-6 away from x = 1 changes y by only 1e-12. That is why x may be looser here
        // while y keeps its tight tolerance.
        const double x_tolerance = found.kind == PointKind::Zero ? 1e-9 : 1e-6;
        EXPECT_NEAR(found.x.value, expected[i].x.value, x_tolerance);
        // Absolute up to |y| = 1 and relative beyond it: for y = -6 the tolerance is 6e-9.
        EXPECT_NEAR(found.y.value, expected[i].y.value,
                    1e-9 * std::max(1.0, std::fabs(expected[i].y.value)));
    }
    // Parity is the one line compared as text. Others differ by design, since the numeric study
    // writes [-10; 10] and "≈" where the exact one writes (-∞; +∞) and roots.
    EXPECT_EQ(LineValue(numeric, "Чётность"), LineValue(exact, "Чётность"));
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, ExpressionLikeFamilyTest,
    testing::Values(LikeFamily{"2x-3", FamilyCurve(Family::Line, {2, -3})},
                    LikeFamily{"3x-1", FamilyCurve(Family::Line, {3, -1})},
                    LikeFamily{"-0.5*x", FamilyCurve(Family::Line, {-0.5, 0})},
                    LikeFamily{"x^2-2x-1", FamilyCurve(Family::Parabola, {1, -2, -1})},
                    LikeFamily{"0.5x^2-6", FamilyCurve(Family::Parabola, {0.5, 0, -6})},
                    LikeFamily{"-x^2+4", FamilyCurve(Family::Parabola, {-1, 0, 4})},
                    LikeFamily{"2x^2+3x-1", FamilyCurve(Family::Parabola, {2, 3, -1})},
                    LikeFamily{"x^2+2x+1", FamilyCurve(Family::Parabola, {1, 2, 1})},
                    LikeFamily{"x^2+x+1", FamilyCurve(Family::Parabola, {1, 1, 1})},
                    LikeFamily{"3x^2+x", FamilyCurve(Family::Parabola, {3, 1, 0})},
                    LikeFamily{"2/x", FamilyCurve(Family::Hyperbola, {2})},
                    LikeFamily{"-3/x", FamilyCurve(Family::Hyperbola, {-3})},
                    LikeFamily{"5", FamilyCurve(Family::Line, {0, 5})}));

// A case lists only the lines it is about; the rest of the study is not checked for it.
struct ExpressionCase {
    const char* expression;
    ExpectedLines lines;  // under '.'
};

void PrintTo(const ExpressionCase& c, std::ostream* out) {
    *out << c.expression;
}

class ExpressionLinesTest : public testing::TestWithParam<std::tuple<ExpressionCase, char>> {};

TEST_P(ExpressionLinesTest, WritesWhatSamplingFinds) {
    const auto& [c, separator] = GetParam();
    // The separator is applied to the expression as well as to the expected values, so under ','
    // the curve is typed with a comma, as in 1/(x-2,03), and must give the same study.
    const Study study =
        StudyCurve(ExpressionCurveOf(WithSeparator(c.expression, separator)), separator);
    for (const auto& [label, value] : c.lines) {
        EXPECT_EQ(LineValue(study, label), WithSeparator(value, separator)) << label;
    }
}

// Ranges come from the ends of the interval and the extrema: x^2-2x-1 is 119 at -10 and -2 at its
// minimum x = 1, so y ∈ [-2; 119]. For 1/(x-2) the ends give -1/12 ≈ -0.083 and 1/8 = 0.125, and
// the pole opens both sides to infinity. An intercept gets "≈" only when rounded: -0.5 is exact,
// -1/2.03 ≈ -0.493 is not. The minimum of x^x lies at 1/e ≈ 0.368.
const ExpressionCase kExpressions[] = {
    {"x^2-2x-1",
     {{"Область определения", "x ∈ [-10; 10]"},
      {"Область значений", "y ∈ [-2; 119]"},
      {"Нули", "x ≈ -0.414; x ≈ 2.414"},
      {"Пересечение с осью Oy", "(0; -1)"},
      {"Знакопостоянство",
       "y > 0 при x ∈ [-10; -0.414) ∪ (2.414; 10]; y < 0 при x ∈ (-0.414; 2.414)"},
      {"Монотонность", "убывает на [-10; 1]; возрастает на [1; 10]"},
      {"Экстремумы", "минимум y ≈ -2 при x ≈ 1"},
      {"Периодичность", "нет"},
      {"Асимптоты", "нет"}}},
    // A pole on a sample: the sample cannot be worked out.
    {"1/(x-2)",
     {{"Область определения", "x ∈ [-10; 2) ∪ (2; 10]"},
      {"Область значений", "y ∈ (-∞; -0.083] ∪ [0.125; +∞)"},
      {"Асимптоты", "x ≈ 2"},
      {"Нули", "нет"},
      {"Монотонность", "убывает на [-10; 2) и на (2; 10]"},
      {"Экстремумы", "нет"},
      {"Пересечение с осью Oy", "(0; -0.5)"}}},
    // A pole between samples, of odd and of even order.
    {"1/(x-2.03)",
     {{"Область определения", "x ∈ [-10; 2.03) ∪ (2.03; 10]"},
      {"Асимптоты", "x ≈ 2.03"},
      {"Нули", "нет"},
      {"Экстремумы", "нет"},
      {"Пересечение с осью Oy", "(0; ≈ -0.493)"}}},
    {"1/(x-2.03)^2",
     {{"Асимптоты", "x ≈ 2.03"},
      {"Экстремумы", "нет"},
      {"Монотонность", "возрастает на [-10; 2.03); убывает на (2.03; 10]"},
      {"Область значений", "y ∈ [0.007; +∞)"}}},
    {"1/(x^2-1)",
     {{"Область определения", "x ∈ [-10; -1) ∪ (-1; 1) ∪ (1; 10]"},
      {"Асимптоты", "x ≈ -1, x ≈ 1"},
      {"Чётность", "чётная"},
      {"Экстремумы", "максимум y ≈ -1 при x ≈ 0"}}},
    // Gaps where a square root has no value; zeros at their ends.
    {"@(x^2-4)",
     {{"Область определения", "x ∈ [-10; -2] ∪ [2; 10]"},
      {"Нули", "x ≈ -2; x ≈ 2"},
      {"Пересечение с осью Oy", "нет"},
      {"Чётность", "чётная"},
      {"Асимптоты", "нет"}}},
    {"@(x-1.03)", {{"Область определения", "x ∈ [1.03; 10]"}, {"Нули", "x ≈ 1.03"}}},
    {"1/@(x-1)", {{"Область определения", "x ∈ (1; 10]"}, {"Асимптоты", "x ≈ 1"}, {"Нули", "нет"}}},
    // A single point that cannot be worked out, where nothing runs off.
    {"x/x",
     {{"Область определения", "x ∈ [-10; 0) ∪ (0; 10]"},
      {"Область значений", "y = 1"},
      {"Асимптоты", "нет"},
      {"Периодичность", kAnyPeriod},
      {"Монотонность", "постоянна на [-10; 0) и на (0; 10]"}}},
    // Negative x to the power x only at the integers: single points.
    {"x^x",
     {{"Область определения",
       "x ∈ {-10} ∪ {-9} ∪ {-8} ∪ {-7} ∪ {-6} ∪ {-5} ∪ {-4} ∪ {-3} ∪ {-2} ∪ {-1} ∪ [0; 10]"},
      {"Нули", "нет"},
      {"Знакопостоянство",
       "y > 0 при x ∈ {-10} ∪ {-8} ∪ {-6} ∪ {-4} ∪ {-2} ∪ [0; 10]; y < 0 при x ∈ {-9} ∪ {-7} ∪ "
       "{-5} ∪ {-3} ∪ {-1}"},
      {"Монотонность", "убывает на [0; 0.368]; возрастает на [0.368; 10]"}}},
    {"x-x",
     {{"Нули", "x ∈ [-10; 10]"}, {"Чётность", "чётная и нечётная"}, {"Знакопостоянство", "нет"}}},
    // A zero that touches the axis between samples.
    {"(x-1.03)^2",
     {{"Нули", "x ≈ 1.03"},
      {"Знакопостоянство", "y > 0 при x ∈ [-10; 1.03) ∪ (1.03; 10]"},
      {"Экстремумы", "минимум y ≈ 0 при x ≈ 1.03"}}},
    {"x^3-x",
     {{"Чётность", "нечётная"},
      {"Нули", "x ≈ -1; x ≈ 0; x ≈ 1"},
      {"Экстремумы", "максимум y ≈ 0.385 при x ≈ -0.577; минимум y ≈ -0.385 при x ≈ 0.577"}}},
};

INSTANTIATE_TEST_SUITE_P(Expressions, ExpressionLinesTest,
                         testing::Combine(testing::ValuesIn(kExpressions),
                                          testing::Values('.', ',')));

// Owns its strings, because the too-long expression is built at run time from kMaxTextLength and
// is no literal.
struct FailureCase {
    std::string expression;
    std::string message;
};

// Cut to 20 characters so that the too-long expression does not flood the test output; substr
// returns a shorter text whole.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.expression.substr(0, 20);
}

class ExpressionNotWorkedOutTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ExpressionNotWorkedOutTest, SaysWhy) {
    const FailureCase& c = GetParam();
    const Study study = StudyCurve(ExpressionCurveOf(c.expression), '.');
    EXPECT_EQ(study.note, kNotWorkedOut + c.message);
    // Nothing may be left over from a partly finished study: with no value to show, both lists
    // stay empty.
    EXPECT_TRUE(study.lines.empty());
    EXPECT_TRUE(study.points.empty());
    // The expression is echoed as it was typed, even when its brackets do not match, with the
    // reason on the next line.
    EXPECT_EQ(StudyText(study), "y=" + c.expression + "\n" + study.note + "\n");
}

// 1/0 and @(-1-x^2) have no value at any x, as -1-x^2 is at most -1 and @ is the square root. That
// sets them apart from 1/(x-2), which fails at one point and is still studied. The last text is
// one character over the limit.
INSTANTIATE_TEST_SUITE_P(
    Failures, ExpressionNotWorkedOutTest,
    testing::Values(FailureCase{"(x+1", kBracketMessage}, FailureCase{"x+1)", kBracketMessage},
                    FailureCase{"1/0", "Floating point division by zero"},
                    FailureCase{"@(-1-x^2)", "Invalid floating point operation"},
                    FailureCase{"x+", "'' is not a valid floating point value"},
                    FailureCase{std::string(ExpressionCurve::kMaxTextLength + 1, '1'),
                                ExpressionCurve::kTooLongMessage}));

TEST(ExpressionStudyTest, WritesTheNoteAfterTheFormula) {
    // At the ends of the interval 0.5x - 1 is -6 and 4. The derivative is written as the exact
    // 1/2, without "≈", although the study as a whole is approximate.
    EXPECT_EQ(StudyText(StudyCurve(ExpressionCurveOf("0,5x-1"), ',')),
              "y=0,5x-1\n"
              "На отрезке [-10; 10], приближённо.\n"
              "Область определения: x ∈ [-10; 10]\n"
              "Область значений: y ∈ [-6; 4]\n"
              "Чётность: ни чётная, ни нечётная\n"
              "Периодичность: нет\n"
              "Нули: x ≈ 2\n"
              "Пересечение с осью Oy: (0; -1)\n"
              "Знакопостоянство: y > 0 при x ∈ (2; 10]; y < 0 при x ∈ [-10; 2)\n"
              "Производная: y′ = 1/2\n"
              "Монотонность: возрастает на [-10; 10]\n"
              "Экстремумы: нет\n"
              "Выпуклость: нет\n"
              "Точки перегиба: нет\n"
              "Асимптоты: нет\n");
}

// The list keeps an expression with a point under any locale; studied with a comma, it is read
// and written with the comma.
TEST(ExpressionStudyTest, StudiesTheKeptTextWithTheSeparatorGiven) {
    const Study study = StudyCurve(ExpressionCurveOf("0.25x-1"), ',');
    EXPECT_EQ(study.formula, "y=0,25x-1");
    EXPECT_EQ(study.note, kApproximateNote);
    // 0.25·(-10) - 1 = -3.5 and 0.25·10 - 1 = 1.5, both written with the comma.
    EXPECT_EQ(LineValue(study, "Область значений"), "y ∈ [-3,5; 1,5]");
}

// Studied with the curve's values put in, and written so in the formula.
TEST(ExpressionStudyTest, StudiesParametersWithTheCurvesValues) {
    Curve curve = ExpressionCurveOf("a(x-b)^2+c");
    // The values go to the letters in order: a = -0.5, b = 2, c = 3. The fourth has no letter in
    // this text and must not affect the result.
    curve.source.parameters = {-0.5, 2, 3, 1};
    Study study = StudyCurve(curve, ',');
    EXPECT_EQ(study.formula, "y=-0,5(x-2)^2+3");
    EXPECT_EQ(LineValue(study, "Экстремумы"), "максимум y ≈ 3 при x ≈ 2");
    const Study written_out = StudyCurve(ExpressionCurveOf("-0.5(x-2)^2+3"), ',');
    // The formula has already been checked, so it is made equal here and the comparison below is
    // about the note and the lines.
    study.formula = written_out.formula;
    EXPECT_EQ(StudyText(study), StudyText(written_out));
}

}  // namespace
