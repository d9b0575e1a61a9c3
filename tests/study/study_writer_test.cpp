// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "study/study_values.h"
#include "tests/study/study_lines.h"

namespace {

// Checks the text of a written study against literal Russian lines. One suite takes a curve,
// writes its values under '.' and ',', compares the first text with the literal and the second
// study with the first. The other puts a hand-made convexity into the values of a plain line and
// reads back the rows after the extrema. The literals are compared character for character, so a
// changed space, sign or row order fails here.
struct Written {
    Curve curve;
    const char* text;  // as "Копировать" gives it under '.'
};

// GoogleTest finds this by argument-dependent lookup when a case fails. The inner call is no
// recursion: c.curve has another type, so another overload is taken.
void PrintTo(const Written& c, std::ostream* out) {
    PrintTo(c.curve, out);
}

class StudyWriterTest : public testing::TestWithParam<Written> {};

// One study written under either separator: under '.' as the program writes it, under ',' the
// same with every decimal point a comma. Nothing of the separator stays in the values.
TEST_P(StudyWriterTest, WritesOneStudyWithEitherSeparator) {
    // Computed once for both calls, so a difference between the two studies can come from the
    // separator alone.
    const StudyValues values = StudyValuesOf(GetParam().curve);
    const Study points = WriteStudy(values, '.');
    const Study commas = WriteStudy(values, ',');
    EXPECT_EQ(StudyText(points), GetParam().text);

    EXPECT_EQ(commas.formula, WithSeparator(points.formula, ','));
    // Compared without WithSeparator: the notes in the cases below hold sentence punctuation and
    // no decimals, and their full stop has to stay one under ','.
    EXPECT_EQ(commas.note, points.note);
    // ASSERT rather than EXPECT: the loop indexes both vectors by the length of one, so unequal
    // lengths have to end the test here.
    ASSERT_EQ(commas.lines.size(), points.lines.size());
    for (std::size_t i = 0; i < points.lines.size(); ++i) {
        EXPECT_EQ(commas.lines[i].label, points.lines[i].label);
        EXPECT_EQ(commas.lines[i].value, WithSeparator(points.lines[i].value, ','));
    }
    ASSERT_EQ(commas.points.size(), points.points.size());
    for (std::size_t i = 0; i < points.points.size(); ++i) {
        EXPECT_EQ(commas.points[i].kind, points.points[i].kind);
        EXPECT_EQ(commas.points[i].x.value, points.points[i].x.value);
        EXPECT_EQ(commas.points[i].x.decimal, WithSeparator(points.points[i].x.decimal, ','));
        EXPECT_EQ(commas.points[i].y.exact, WithSeparator(points.points[i].y.exact, ','));
    }
}

// The cases are numbered by position, so one put in the middle renumbers those after it. Family
// curves are written exactly: 3x²-x has its vertex at x = 1/6, where y = 3/36 - 1/6 = -1/12, and
// the decimal -0.083 is added among the extrema but not in the range. Typed expressions are
// rounded: at the ends of [-10; 10], 1/(x-0.5) is 1/(-10.5) ≈ -0.095 and 1/9.5 ≈ 0.105. ln(0) has
// an empty domain, so the other rows say "нет"; the unclosed bracket leaves just the formula and
// the reason.
INSTANTIATE_TEST_SUITE_P(
    Curves, StudyWriterTest,
    testing::Values(
        Written{FamilyCurve(Family::Parabola, {1, 0, -3}),
                "y=x²-3\n"
                "Область определения: x ∈ (-∞; +∞)\n"
                "Область значений: y ∈ [-3; +∞)\n"
                "Чётность: чётная\n"
                "Периодичность: нет\n"
                "Нули: x = ±√3 (≈ ±1.732)\n"
                "Пересечение с осью Oy: (0; -3)\n"
                "Знакопостоянство: y > 0 при x ∈ (-∞; -√3) ∪ (√3; +∞); y < 0 при x ∈ (-√3; √3)\n"
                "Монотонность: убывает на (-∞; 0]; возрастает на [0; +∞)\n"
                "Экстремумы: минимум y = -3 при x = 0\n"
                "Асимптоты: нет\n"},
        Written{FamilyCurve(Family::Parabola, {3, -1, 0}),
                "y=3x²-x\n"
                "Область определения: x ∈ (-∞; +∞)\n"
                "Область значений: y ∈ [-1/12; +∞)\n"
                "Чётность: ни чётная, ни нечётная\n"
                "Периодичность: нет\n"
                "Нули: x = 0; x = 1/3 (≈ 0.333)\n"
                "Пересечение с осью Oy: (0; 0)\n"
                "Знакопостоянство: y > 0 при x ∈ (-∞; 0) ∪ (1/3; +∞); y < 0 при x ∈ (0; 1/3)\n"
                "Монотонность: убывает на (-∞; 1/6]; возрастает на [1/6; +∞)\n"
                "Экстремумы: минимум y = -1/12 (≈ -0.083) при x = 1/6 (≈ 0.167)\n"
                "Асимптоты: нет\n"},
        Written{
            FamilyCurve(Family::Sine, {2}),
            "y=sin(2x)\n"
            "Область определения: x ∈ (-∞; +∞)\n"
            "Область значений: y ∈ [-1; 1]\n"
            "Чётность: нечётная\n"
            "Периодичность: T = π\n"
            "Нули: x = πn/2, n ∈ ℤ\n"
            "Пересечение с осью Oy: (0; 0)\n"
            "Знакопостоянство: y > 0 при x ∈ (πn; π/2 + πn); y < 0 при x ∈ (-π/2 + πn; πn), n ∈ ℤ\n"
            "Монотонность: возрастает на [-π/4 + πn; π/4 + πn]; убывает на [π/4 + πn; 3π/4 + πn], "
            "n ∈ ℤ\n"
            "Экстремумы: максимум y = 1 при x = π/4 + πn; минимум y = -1 при x = -π/4 + πn\n"
            "Асимптоты: нет\n"},
        Written{FamilyCurve(Family::Hyperbola, {-1.5}),
                "y=-1.5/x\n"
                "Область определения: x ∈ (-∞; 0) ∪ (0; +∞)\n"
                "Область значений: y ∈ (-∞; 0) ∪ (0; +∞)\n"
                "Чётность: нечётная\n"
                "Периодичность: нет\n"
                "Нули: нет\n"
                "Пересечение с осью Oy: нет\n"
                "Знакопостоянство: y > 0 при x ∈ (-∞; 0); y < 0 при x ∈ (0; +∞)\n"
                "Монотонность: возрастает на (-∞; 0) и на (0; +∞)\n"
                "Экстремумы: нет\n"
                "Асимптоты: x = 0, y = 0\n"},
        Written{FamilyCurve(Family::Logarithm, {0}),
                "y=ln(0)\n"
                "Область определения: нет: ln(0·x) не определён ни при каком x\n"
                "Область значений: нет\n"
                "Чётность: нет\n"
                "Периодичность: нет\n"
                "Нули: нет\n"
                "Пересечение с осью Oy: нет\n"
                "Знакопостоянство: нет\n"
                "Монотонность: нет\n"
                "Экстремумы: нет\n"
                "Асимптоты: нет\n"},
        Written{FamilyCurve(Family::Logarithm, {-2.5}),
                "y=ln(-2.5x)\n"
                "Область определения: x ∈ (-∞; 0)\n"
                "Область значений: y ∈ (-∞; +∞)\n"
                "Чётность: ни чётная, ни нечётная\n"
                "Периодичность: нет\n"
                "Нули: x = -0.4\n"
                "Пересечение с осью Oy: нет\n"
                "Знакопостоянство: y > 0 при x ∈ (-∞; -0.4); y < 0 при x ∈ (-0.4; 0)\n"
                "Монотонность: убывает на (-∞; 0)\n"
                "Экстремумы: нет\n"
                "Асимптоты: x = 0\n"},
        Written{FamilyCurve(Family::Line, {0, 2.5}),
                "y=2.5\n"
                "Область определения: x ∈ (-∞; +∞)\n"
                "Область значений: y = 2.5\n"
                "Чётность: чётная\n"
                "Периодичность: любое T ≠ 0, наименьшего периода нет\n"
                "Нули: нет\n"
                "Пересечение с осью Oy: (0; 2.5)\n"
                "Знакопостоянство: y > 0 при x ∈ (-∞; +∞)\n"
                "Монотонность: постоянна на (-∞; +∞)\n"
                "Экстремумы: нет\n"
                "Асимптоты: нет\n"},
        Written{ExpressionCurveOf("1/(x-0.5)"),
                "y=1/(x-0.5)\n"
                "На отрезке [-10; 10], приближённо.\n"
                "Область определения: x ∈ [-10; 0.5) ∪ (0.5; 10]\n"
                "Область значений: y ∈ (-∞; -0.095] ∪ [0.105; +∞)\n"
                "Чётность: ни чётная, ни нечётная\n"
                "Периодичность: нет\n"
                "Нули: нет\n"
                "Пересечение с осью Oy: (0; -2)\n"
                "Знакопостоянство: y > 0 при x ∈ (0.5; 10]; y < 0 при x ∈ [-10; 0.5)\n"
                "Монотонность: убывает на [-10; 0.5) и на (0.5; 10]\n"
                "Экстремумы: нет\n"
                "Асимптоты: x ≈ 0.5\n"},
        Written{ExpressionCurveOf("0.5x^2-1.5"),
                "y=0.5x^2-1.5\n"
                "На отрезке [-10; 10], приближённо.\n"
                "Область определения: x ∈ [-10; 10]\n"
                "Область значений: y ∈ [-1.5; 48.5]\n"
                "Чётность: чётная\n"
                "Периодичность: нет\n"
                "Нули: x ≈ -1.732; x ≈ 1.732\n"
                "Пересечение с осью Oy: (0; -1.5)\n"
                "Знакопостоянство: y > 0 при x ∈ [-10; -1.732) ∪ (1.732; 10]; y < 0 при x ∈ "
                "(-1.732; 1.732)\n"
                "Монотонность: убывает на [-10; 0]; возрастает на [0; 10]\n"
                "Экстремумы: минимум y ≈ -1.5 при x ≈ 0\n"
                "Асимптоты: нет\n"},
        Written{ExpressionCurveOf("(x"),
                "y=(x\n"
                "Выражение не вычисляется: Неверное количество скобок.\n"}));

// The convexity need not fit a real curve: in the first case x = -√2/2 is an inflection though no
// interval ends there, and it is written all the same.
struct WrittenConvexity {
    const char* name;
    // In brace order: the intervals where the curve is convex downwards, those where it is convex
    // upwards, the inflection points, and a flag that adds ", n ∈ ℤ" to both rows.
    ConvexityValue convexity;
    const char* text;         // the two lines under '.'
    const char* with_commas;  // and under ','
};

void PrintTo(const WrittenConvexity& c, std::ostream* out) {
    *out << c.name;
}

class ConvexityWriterTest : public testing::TestWithParam<WrittenConvexity> {};

// The convexity the exact study found stands after the extrema, before the asymptotes.
TEST_P(ConvexityWriterTest, StandsBeforeTheAsymptotes) {
    // A line has no extrema or asymptotes, so the rows around the convexity are known beforehand.
    // Its own convexity is overwritten next.
    StudyValues values = StudyValuesOf(FamilyCurve(Family::Line, {2, -3}));
    values.convexity = GetParam().convexity;
    for (const auto& [separator, text] :
         {std::pair{'.', GetParam().text}, std::pair{',', GetParam().with_commas}}) {
        const Study study = WriteStudy(values, separator);
        std::string lines;
        std::size_t at = 0;
        // Finds the extrema row by label, so rows added before it don't disturb the test. If the
        // label isn't there, at stops at size(), the increment below takes it one further, the
        // second loop doesn't run, and the comparison fails on empty text instead of reading past
        // the end.
        while (at < study.lines.size() && study.lines[at].label != "Экстремумы") {
            ++at;
        }
        for (++at; at < study.lines.size(); ++at) {
            lines += study.lines[at].label + ": " + study.lines[at].value + "\n";
        }
        // The asymptotes row belongs to the line y = 2x - 3 and is the same for all cases. As the
        // loop ran to the last row, a row added after it would fail here too.
        EXPECT_EQ(lines, std::string(text) + "Асимптоты: нет\n");
    }
}

// The names become part of the test names, so they keep to letters, digits and underscores and
// must differ. Surd{0, -1/2, 2} is 0 - 1/2·√2, written -√2/2 (≈ -0.707), so just its approximation
// changes with the separator, while 3/2 goes from 1.5 to 1,5. PiFamily{1/2, 1} is π/2 + πn. An
// empty convexity gives "нет" in both rows; they are not left out.
INSTANTIATE_TEST_SUITE_P(
    Values, ConvexityWriterTest,
    testing::Values(
        WrittenConvexity{"ends_and_points",
                         {{{mpq_class(3, 2), RoundedEnd{INFINITY}, false, false}},
                          {{RoundedEnd{-INFINITY}, mpq_class(-1, 2), false, false},
                           {mpq_class(-1, 2), mpq_class(3, 2), false, false}},
                          {mpq_class(3, 2), Surd{0, mpq_class(-1, 2), 2}}},
                         "Выпуклость: вниз на (1.5; +∞); вверх на (-∞; -0.5) и на (-0.5; 1.5)\n"
                         "Точки перегиба: x = 1.5; x = -√2/2 (≈ -0.707)\n",
                         "Выпуклость: вниз на (1,5; +∞); вверх на (-∞; -0,5) и на (-0,5; 1,5)\n"
                         "Точки перегиба: x = 1,5; x = -√2/2 (≈ -0,707)\n"},
        WrittenConvexity{"for_every_integer",
                         {{{PiFamily{0, 1}, PiFamily{mpq_class(1, 2), 1}, false, false}},
                          {{PiFamily{mpq_class(-1, 2), 1}, PiFamily{0, 1}, false, false}},
                          {PiFamily{0, 1}},
                          true},
                         "Выпуклость: вниз на (πn; π/2 + πn); вверх на (-π/2 + πn; πn), n ∈ ℤ\n"
                         "Точки перегиба: x = πn, n ∈ ℤ\n",
                         "Выпуклость: вниз на (πn; π/2 + πn); вверх на (-π/2 + πn; πn), n ∈ ℤ\n"
                         "Точки перегиба: x = πn, n ∈ ℤ\n"},
        WrittenConvexity{"straight",
                         {},
                         "Выпуклость: нет\nТочки перегиба: нет\n",
                         "Выпуклость: нет\nТочки перегиба: нет\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
