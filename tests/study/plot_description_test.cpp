// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "study/plot_description.h"
#include "tests/support/family_curve.h"

namespace {

// Checks the Russian sentences that describe curves, alone and joined into the description of a
// plot. Small helpers build the curves, and tables pair them with their full expected text, hidden
// curves being left out. The last two tests turn to what a PlotDescriber keeps between calls: one
// describer is called repeatedly and compared with a fresh one, so its kept results must follow
// changed curves and separators.
Curve Hidden(Curve curve) {
    curve.style.visible = false;
    return curve;
}

Curve RelationCurve(const char* text) {
    Curve curve;
    curve.source.family = Family::Relation;
    curve.source.expression = text;
    return curve;
}

// The values go to a, b, c and k in that order: {-1, 2, 3, 1} turns a*(x-b)^2+c into -(x-2)^2+3,
// and {1, 0, 0, 2} turns |x - a| < k into |x − 1| < 2.
Curve WithParameters(Curve curve, ParameterValues values) {
    curve.source.parameters = values;
    return curve;
}

struct SentenceCase {
    const char* name;
    Curve curve;
    const char* sentence;  // under ','
};

void PrintTo(const SentenceCase& c, std::ostream* out) {
    *out << c.name;
}

class CurveSentenceTest : public testing::TestWithParam<SentenceCase> {};

TEST_P(CurveSentenceTest, SaysTheCurveAsAPupilWould) {
    EXPECT_EQ(CurveSentence(GetParam().curve, ','), GetParam().sentence);
}

// Family curves get exact answers: for cos(0.5x), 0.5x = π/2 + πn gives x = π + 2πn, and the
// period is 2π/0.5 = 4π. Typed ones are marked approximate and limited to [-10; 10]: -(x-2)^2+3
// has the zeros 2 ± √3, written 0,268 and 3,732. A parabola with a = 0 keeps its noun but is
// otherwise described like a line.
const SentenceCase kSentences[] = {
    {"line", FamilyCurve(Family::Line, {2, -3}),
     "Прямая y=2x-3, возрастает, нуль x = 1,5, пересекает ось Oy в точке (0; -3)."},
    {"constant", FamilyCurve(Family::Line, {0, 2}),
     "Прямая y=2, постоянна, нулей нет, пересекает ось Oy в точке (0; 2)."},
    {"parabola", FamilyCurve(Family::Parabola, {0.5, 0, -6}),
     "Парабола y=0,5x²-6, ветви вверх, вершина (0; -6), нули x = ±2√3."},
    {"parabola_surd_zeros", FamilyCurve(Family::Parabola, {1, -2, -1}),
     "Парабола y=x²-2x-1, ветви вверх, вершина (1; -2), нули x = 1 ± √2."},
    {"parabola_one_zero", FamilyCurve(Family::Parabola, {-1, 2, -1}),
     "Парабола y=-x²+2x-1, ветви вниз, вершина (1; 0), нуль x = 1."},
    {"parabola_no_zeros", FamilyCurve(Family::Parabola, {1, 2, 5}),
     "Парабола y=x²+2x+5, ветви вверх, вершина (-1; 4), нулей нет."},
    {"parabola_a_0", FamilyCurve(Family::Parabola, {0, 2, 1}),
     "Парабола y=2x+1, возрастает, нуль x = -0,5, пересекает ось Oy в точке (0; 1)."},
    {"hyperbola_negative", FamilyCurve(Family::Hyperbola, {-2}),
     "Гипербола y=-2/x, ветви во II и IV четвертях, асимптоты x = 0 и y = 0."},
    {"hyperbola_positive", FamilyCurve(Family::Hyperbola, {3}),
     "Гипербола y=3/x, ветви в I и III четвертях, асимптоты x = 0 и y = 0."},
    {"sine", FamilyCurve(Family::Sine, {3}),
     "Синусоида y=sin(3x), период T = 2π/3, значения y ∈ [-1; 1], нули x = πn/3, n ∈ ℤ."},
    {"cosine", FamilyCurve(Family::Cosine, {0.5}),
     "Косинусоида y=cos(0,5x), период T = 4π, значения y ∈ [-1; 1], нули x = π + 2πn, n ∈ ℤ."},
    {"sine_k_0", FamilyCurve(Family::Sine, {0}),
     "Синусоида y=sin(0), постоянна, нули x ∈ (-∞; +∞), пересекает ось Oy в точке (0; 0)."},
    {"logarithm", FamilyCurve(Family::Logarithm, {-1}),
     "Логарифм y=ln(-x), убывает на (-∞; 0), нуль x = -1, асимптота x = 0."},
    {"logarithm_k_0", FamilyCurve(Family::Logarithm, {0}),
     "Логарифм y=ln(0), не определён ни при каком x."},
    {"exponent", FamilyCurve(Family::Exponent, {2}),
     "Экспонента y=exp(2x), возрастает, пересекает ось Oy в точке (0; 1), асимптота y = 0."},
    {"typed_with_parameters", WithParameters(TypedCurve("a*(x-b)^2+c"), {-1, 2, 3, 1}),
     "Функция y=-(x-2)^2+3, на отрезке [-10; 10] приближённо, нули x ≈ 0,268; x ≈ 3,732, "
     "максимум y ≈ 3 при x ≈ 2."},
    {"typed_pole", TypedCurve("1/x"),
     "Функция y=1/x, на отрезке [-10; 10] приближённо, нулей нет, асимптота x ≈ 0."},
    {"typed_not_worked_out", TypedCurve("(x"),
     "Функция y=(x, не вычисляется: Неверное количество скобок."},
    // A relation is said with its answer, its numbers with the separator.
    {"inequality", RelationCurve("x^2 - 4 > 0"),
     "Неравенство x² − 4 > 0: решение x ∈ (-∞; -2) ∪ (2; +∞)."},
    {"equation", RelationCurve("x^2 = 2.25"), "Уравнение x² = 2,25: решение x = -1,5; x = 1,5."},
    {"region", RelationCurve("y <= 2x + 1"),
     "Неравенство y ≤ 2x + 1: точки плоскости ниже графика y = 2x + 1, граница входит."},
    {"relation_with_parameters", WithParameters(RelationCurve("|x - a| < k"), {1, 0, 0, 2}),
     "Неравенство |x − 1| < 2: решение x ∈ (-1; 3)."},
};

// The names become part of the test names, so they keep to letters, digits and underscores and
// must differ within the table.
INSTANTIATE_TEST_SUITE_P(Curves, CurveSentenceTest, testing::ValuesIn(kSentences),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlotCase {
    const char* name;
    std::vector<Curve> curves;
    std::string description;
};

void PrintTo(const PlotCase& c, std::ostream* out) {
    *out << c.name;
}

class PlotDescriptionTest : public testing::TestWithParam<PlotCase> {};

// A new describer for each case, so no sentence kept from an earlier one can affect the result.
TEST_P(PlotDescriptionTest, DescribesTheVisibleCurvesInOrder) {
    EXPECT_EQ(PlotDescriber().Describe(GetParam().curves, ','), GetParam().description);
}

// Gives y = x, y = 2x and so on. The slopes differ, so a wrong order or a dropped curve shows in
// the text.
std::vector<Curve> Lines(int count) {
    std::vector<Curve> lines;
    for (int k = 1; k <= count; ++k) {
        lines.push_back(FamilyCurve(Family::Line, {double(k), 0}));
    }
    return lines;
}

std::string LineSentences(int count) {
    std::string sentences;
    for (int k = 1; k <= count; ++k) {
        const std::string x = k == 1 ? "x" : std::to_string(k) + "x";
        sentences += (k > 1 ? " " : "") + std::string("Прямая y=") + x +
                     ", возрастает, нуль x = 0, пересекает ось Oy в точке (0; 0).";
    }
    return sentences;
}

// The last two cases sit at the limit and beyond it: exactly kMostDescribed curves bring no
// closing remark, and five more bring one that counts just those five.
const PlotCase kPlots[] = {
    {"empty", {}, "Графиков нет."},
    {"all_hidden", {Hidden(FamilyCurve(Family::Line, {1, 1}))}, "Графиков нет."},
    {"hidden_left_out",
     {FamilyCurve(Family::Hyperbola, {3}), Hidden(FamilyCurve(Family::Line, {1, 1})),
      FamilyCurve(Family::Parabola, {0.5, 0, -6})},
     "Гипербола y=3/x, ветви в I и III четвертях, асимптоты x = 0 и y = 0. "
     "Парабола y=0,5x²-6, ветви вверх, вершина (0; -6), нули x = ±2√3."},
    {"at_most", Lines(kMostDescribed), LineSentences(kMostDescribed)},
    {"beyond_the_most", Lines(kMostDescribed + 5),
     LineSentences(kMostDescribed) + " И ещё графиков: 5."},
};

INSTANTIATE_TEST_SUITE_P(Plots, PlotDescriptionTest, testing::ValuesIn(kPlots),
                         [](const auto& info) { return std::string(info.param.name); });

// The sentences kept from before never stand for a curve that has changed, nor for another
// separator.
TEST(PlotDescriberTest, SaysWhatTheCurvesAreNow) {
    PlotDescriber describer;
    std::vector<Curve> curves = {FamilyCurve(Family::Line, {2.5, -3}),
                                 WithParameters(TypedCurve("a*x"), {2, 0, 0, 1})};
    // Fills the describer with the old curves; without this call the comparisons below would not
    // test reuse.
    describer.Describe(curves, ',');
    // One change is in a coefficient and one in a parameter: 2.5x - 3 becomes 2.5x + 4, and a*x
    // goes from 2x to -x.
    curves[0].source.coefficients[1] = 4;
    curves[1].source.parameters[0] = -1;
    EXPECT_EQ(describer.Describe(curves, ','), PlotDescriber().Describe(curves, ','));
    EXPECT_EQ(describer.Describe(curves, '.'), PlotDescriber().Describe(curves, '.'));
    // Shows that the separator matters for these curves, 2.5x against 2,5x; otherwise the
    // equalities above could hold with it ignored.
    EXPECT_NE(describer.Describe(curves, '.'), describer.Describe(curves, ','));
}

// Another separator writes the curves' studies again: it studies none of them anew.
TEST(PlotDescriberTest, WritesTheStudiesAgainForAnotherSeparator) {
    int studies = 0;
    // The study function is handed in so that its calls can be counted; the fresh describers below
    // are built without it and leave the count alone. The counter is captured by reference, so it
    // must outlive the describer.
    PlotDescriber describer([&studies](const Curve& curve) {
        ++studies;
        return StudyValuesOf(curve);
    });
    const std::vector<Curve> curves = {FamilyCurve(Family::Line, {2.5, -3}),
                                       TypedCurve("0.5x^2-1")};
    EXPECT_EQ(describer.Describe(curves, ','), PlotDescriber().Describe(curves, ','));
    EXPECT_EQ(studies, 2);
    EXPECT_EQ(describer.Describe(curves, '.'), PlotDescriber().Describe(curves, '.'));
    // Still 2, one for each curve: the second separator reuses the studies made for the first.
    EXPECT_EQ(studies, 2);
}

}  // namespace
