// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/plot_points.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/study/study_lines.h"

namespace {

// Checks which points PlotPoints gives for a set of curves, with their letters, order, texts and
// dots. Describe turns a point into one line of text and Described does so for a whole plot, so
// many of the tests compare plain strings in order. The table of cases pins complete lists, while
// the later tests hold larger sets of curves against StudyCurve, ValueAt and PointsOn. The tests
// share no plot: each builds its own PlotPoints from its curves and a decimal separator.
constexpr const char* kKindWords[] = {"Vertex", "Maximum",    "Minimum",
                                      "Zero",   "YIntercept", "Intersection"};

// "C Vertex 0 (1; -2)"; an intersection names both curves, "G Intersection 1/0 (…)".
std::string Describe(const SpecialPoint& p) {
    // The kind's number is the index into kKindWords, so the words must stand in the order of
    // SpecialKind's values.
    std::string text = p.letter + " " + kKindWords[int(p.kind)] + " " + std::to_string(p.curve);
    if (p.kind == SpecialKind::Intersection) {
        text += "/" + std::to_string(p.other);
    }
    return text + " " + PointText(p.x, p.y);
}

std::vector<std::string> Described(const PlotPoints& plot) {
    std::vector<std::string> texts;
    for (const SpecialPoint& p : plot.Points()) {
        texts.push_back(Describe(p));
    }
    return texts;
}

// One set of curves with the full list of its points. A curve's place in the vector is its number
// in the texts: in the first case the parabola is 0, the line is 1, and their meetings read 1/0.
struct LetterCase {
    const char* name;
    std::vector<Curve> curves;
    std::vector<std::string> points;  // under '.'
};

// GoogleTest finds this by the type's namespace, so it must stay beside LetterCase; a failure then
// shows the case's name instead of raw bytes.
void PrintTo(const LetterCase& c, std::ostream* out) {
    *out << c.name;
}

class PlotPointsLetterTest : public testing::TestWithParam<LetterCase> {};

TEST_P(PlotPointsLetterTest, LettersThePointsInOrder) {
    const LetterCase& c = GetParam();
    // The whole list is compared, so a missing, extra or misplaced point fails as surely as a
    // wrong letter.
    EXPECT_EQ(Described(PlotPoints(c.curves, '.')), c.points);
}

// In the first case x² - 2x - 1 = 2x + 1 gives x² - 4x - 2 = 0, so x = 2 ± √6 and y = 5 ± 2√6. A
// curve's own points go by x, and its meetings with earlier curves follow. Points at one place
// share a letter: y = x has its zero and its crossing with Oy at (0; 0), both A. In the case of
// points off the plot, the vertex (0; -20) and the line's zero at x = -40 take no letters.
INSTANTIATE_TEST_SUITE_P(
    CurveSets, PlotPointsLetterTest,
    testing::Values(
        LetterCase{
            "a parabola, then a line",
            {FamilyCurve(Family::Parabola, {1, -2, -1}), FamilyCurve(Family::Line, {2, 1})},
            {"A Zero 0 (1 - √2 (≈ -0.414); 0)", "B YIntercept 0 (0; -1)", "C Vertex 0 (1; -2)",
             "D Zero 0 (1 + √2 (≈ 2.414); 0)", "E Zero 1 (-0.5; 0)", "F YIntercept 1 (0; 1)",
             "G Intersection 1/0 (2 - √6 (≈ -0.449); 5 - 2√6 (≈ 0.101))",
             "H Intersection 1/0 (2 + √6 (≈ 4.449); 5 + 2√6 (≈ 9.899))"}},
        LetterCase{"three lines: each meets the earlier ones after its own points",
                   {FamilyCurve(Family::Line, {1, 0}), FamilyCurve(Family::Line, {-1, 2}),
                    FamilyCurve(Family::Line, {0, -1})},
                   {"A Zero 0 (0; 0)", "A YIntercept 0 (0; 0)", "B YIntercept 1 (0; 2)",
                    "C Zero 1 (2; 0)", "D Intersection 1/0 (1; 1)", "E YIntercept 2 (0; -1)",
                    "F Intersection 2/0 (-1; -1)", "G Intersection 2/1 (3; -1)"}},
        LetterCase{
            "points off the plot left out",
            {FamilyCurve(Family::Parabola, {1, 0, -20}), FamilyCurve(Family::Line, {0.5, 20})},
            {"A Zero 0 (-2√5 (≈ -4.472); 0)", "B Zero 0 (2√5 (≈ 4.472); 0)"}},
        LetterCase{"a hidden curve has no points and meets nothing",
                   {FamilyCurve(Family::Line, {1, 0}), Hidden(FamilyCurve(Family::Line, {-1, 2})),
                    FamilyCurve(Family::Line, {0, -1})},
                   {"A Zero 0 (0; 0)", "A YIntercept 0 (0; 0)", "B YIntercept 2 (0; -1)",
                    "C Intersection 2/0 (-1; -1)"}},
        LetterCase{"identical curves meet nowhere",
                   {FamilyCurve(Family::Line, {2, 2}), FamilyCurve(Family::Line, {2, 2})},
                   {"A Zero 0 (-1; 0)", "B YIntercept 0 (0; 2)", "A Zero 1 (-1; 0)",
                    "B YIntercept 1 (0; 2)"}},
        LetterCase{
            "a logarithm: its zero, and a line found numerically",
            {FamilyCurve(Family::Logarithm, {1}), FamilyCurve(Family::Line, {0, -1})},
            {"A Zero 0 (1; 0)", "B YIntercept 1 (0; -1)", "C Intersection 1/0 (≈ 0.368; ≈ -1)"}}));

TEST(PlotPointsTest, LettersRunThroughTheAlphabetAndThenNumbered) {
    // The remainder by 26 picks the letter, and the whole part is the number after it, left out
    // when it is 0: 199 = 7 · 26 + 17, and 17 places after A is R, so R7.
    const std::pair<std::size_t, const char*> kLetters[] = {{0, "A"},   {25, "Z"},  {26, "A1"},
                                                            {51, "Z1"}, {52, "A2"}, {199, "R7"}};
    for (const auto& [index, letter] : kLetters) {
        EXPECT_EQ(PointLetter(index), letter);
    }
}

// Of every visible curve of all families, the points the study finds that lie on the plot, in
// the study's order, are its own points.
TEST(PlotPointsTest, EachCurvesOwnPointsAreTheStudys) {
    // The last parabola, -x² + 2x + 30, makes the filter below matter: its vertex (1; 31) and its
    // crossing with Oy at 30 are off the plot, while its zeros 1 ± √31 are on it.
    const std::vector<Curve> curves = {
        FamilyCurve(Family::Line, {2, -3}),        FamilyCurve(Family::Parabola, {0.5, 0, -6}),
        FamilyCurve(Family::Hyperbola, {2}),       FamilyCurve(Family::Sine, {2}),
        FamilyCurve(Family::Cosine, {-0.5}),       FamilyCurve(Family::Logarithm, {0.25}),
        FamilyCurve(Family::Exponent, {1}),        ExpressionCurveOf("x^3/10-x"),
        FamilyCurve(Family::Parabola, {-1, 2, 30})};
    // The separator must be the one given to StudyCurve below, since the points are compared as
    // written.
    const PlotPoints plot(curves, ',');
    for (std::size_t curve = 0; curve < curves.size(); ++curve) {
        SCOPED_TRACE(CurveFormula(curves[curve], '.'));
        std::vector<std::string> expected;
        for (const StudyPoint& p : StudyCurve(curves[curve], ',').points) {
            // A point exactly at 10 still counts as on the plot.
            if (std::fabs(p.x.value) <= 10 && std::fabs(p.y.value) <= 10) {
                expected.push_back(PointText(p.x, p.y));
            }
        }
        std::vector<std::string> own;
        for (const SpecialPoint& p : plot.Points()) {
            // StudyCurve looks at one curve alone, so meetings with other curves have no
            // counterpart in its points.
            if (p.curve == curve && p.kind != SpecialKind::Intersection) {
                own.push_back(PointText(p.x, p.y));
            }
        }
        EXPECT_EQ(own, expected);
    }
}

// Every intersection lies on both its curves, on the plot; each curve lists the intersections
// it is in among its points, by x.
TEST(PlotPointsTest, IntersectionsLieOnBothCurves) {
    const std::vector<Curve> curves = {FamilyCurve(Family::Sine, {1}),
                                       FamilyCurve(Family::Line, {0.5, 0}),
                                       FamilyCurve(Family::Parabola, {1, -2, -1}),
                                       FamilyCurve(Family::Hyperbola, {1}),
                                       FamilyCurve(Family::Exponent, {0.5}),
                                       ExpressionCurveOf("x^2/4-3")};
    const PlotPoints plot(curves, '.');
    int intersections = 0;
    for (std::size_t i = 0; i < plot.Points().size(); ++i) {
        const SpecialPoint& p = plot.Points()[i];
        if (p.kind != SpecialKind::Intersection) {
            continue;
        }
        ++intersections;
        // A meeting is listed under the later of its two curves, so no pair comes twice and no
        // curve meets itself.
        EXPECT_LT(p.other, p.curve);
        EXPECT_LE(std::fabs(p.x.value), 10);
        EXPECT_LE(std::fabs(p.y.value), 10);
        for (const std::size_t curve : {p.curve, p.other}) {
            const std::optional<double> y = plot.ValueAt(curve, p.x.value);
            // Stops the test before an empty value is read, should the curve have no value at this
            // x.
            ASSERT_TRUE(y) << Describe(p);
            EXPECT_NEAR(*y, p.y.value, 1e-6) << Describe(p);
            // PointsOn gives indices into Points(), so the number to look for is i itself, and it
            // must be in the lists of both curves.
            const std::vector<std::size_t>& on = plot.PointsOn(curve);
            EXPECT_NE(std::find(on.begin(), on.end(), i), on.end()) << Describe(p);
        }
    }
    // Without a lower bound the loop above would pass on a plot that found no intersections.
    EXPECT_GE(intersections, 15);
    for (std::size_t curve = 0; curve < curves.size(); ++curve) {
        const std::vector<std::size_t>& on = plot.PointsOn(curve);
        // Strict comparison lets points with the same x stand in either order, as at x = 0, where
        // sin x and 0.5x both have a zero and also meet.
        EXPECT_TRUE(std::is_sorted(on.begin(), on.end(), [&](std::size_t a, std::size_t b) {
            return plot.Points()[a].x.value < plot.Points()[b].x.value;
        }));
    }
}

// The window shows the curves' exact points with the separator it is given.
TEST(PlotPointsTest, WritesWithTheSeparatorGiven) {
    const PlotPoints plot(
        {FamilyCurve(Family::Parabola, {1, -2, -1}), FamilyCurve(Family::Line, {0.5, 0.25})}, ',');
    EXPECT_EQ(Describe(plot.Points()[0]), "A Zero 0 (1 - √2 (≈ -0,414); 0)");
    EXPECT_EQ(plot.Formula(1), "y=0,5x+0,25");
}

// A curve built last takes the letters after all those already given.
TEST(PlotPointsTest, ACurveAddedKeepsTheLettersBefore) {
    std::vector<Curve> curves = {FamilyCurve(Family::Parabola, {1, -2, -1}),
                                 FamilyCurve(Family::Sine, {1}), FamilyCurve(Family::Line, {2, 1})};
    const std::vector<std::string> before = Described(PlotPoints(curves, '.'));
    curves.push_back(FamilyCurve(Family::Cosine, {2}));
    const std::vector<std::string> after = Described(PlotPoints(curves, '.'));
    // Also keeps the range taken from after on the next line within its bounds.
    ASSERT_GT(after.size(), before.size());
    EXPECT_EQ(std::vector(after.begin(), after.begin() + std::ptrdiff_t(before.size())), before);
}

// Where the curves cross the axis together, the points at that place share one letter and one
// dot: cos x and eˣ both cross Oy at (0; 1), which is cos x's maximum and where they meet.
TEST(PlotPointsTest, PointsAtOnePlaceShareALetter) {
    const PlotPoints plot({FamilyCurve(Family::Cosine, {1}), FamilyCurve(Family::Exponent, {1})},
                          '.');
    std::set<std::string> letters;
    int at_crossing = 0;
    for (const SpecialPoint& p : plot.Points()) {
        if (std::fabs(p.x.value) < 1e-6 && std::fabs(p.y.value - 1) < 1e-6) {
            // Six points of cos x come before x = 0 on the plot: minima at -3π and -π, zeros at
            // -5π/2, -3π/2 and -π/2, and a maximum at -2π. They take A to F, which leaves G for
            // this place.
            EXPECT_EQ(p.letter, "G") << Describe(p);
            ++at_crossing;
        }
        letters.insert(p.letter);
    }
    // cos x's maximum and crossing with Oy, eˣ's crossing, and where they meet.
    EXPECT_EQ(at_crossing, 4);
    // One dot for each different letter, however many points share it.
    EXPECT_EQ(plot.Dots().size(), letters.size());
    EXPECT_EQ(plot.LeftOut(), 0u);
}

// sin 20x has 255 points on the plot; the first 200 letters are drawn.
TEST(PlotPointsTest, DrawsAtMost200Dots) {
    // Zeros stand at kπ/20 for k from -63 to 63, which is 127, and 128 maxima and minima lie
    // between and around them: 255 places. The crossing with Oy makes 256 points.
    const PlotPoints plot({FamilyCurve(Family::Sine, {20})}, '.');
    ASSERT_EQ(plot.Points().size(), 256u);  // the zero at 0 is the crossing with Oy too
    ASSERT_EQ(plot.Dots().size(), kMostDots);
    EXPECT_EQ(plot.LeftOut(), 55u);
    EXPECT_EQ(plot.Dots().front().letter, "A");
    EXPECT_EQ(plot.Dots().back().letter, "R7");
    // Points keep their letters past the last dot drawn: 254 = 9 · 26 + 20, so this one is U9.
    EXPECT_EQ(plot.Points().back().letter, PointLetter(254));
    for (std::size_t i = 0; i < kMostDots; ++i) {
        EXPECT_EQ(plot.Dots()[i].letter, PointLetter(i));
    }
}

// A curve's parameters are worked out with its values, for its own points and where it meets
// another.
TEST(PlotPointsTest, ParametersPutIn) {
    Curve line = ExpressionCurveOf("kx+b");
    line.source.parameters = {1, 1, 0, 2};
    const Curve other = FamilyCurve(Family::Line, {-1, 4});
    EXPECT_EQ(Described(PlotPoints({line, other}, '.')),
              Described(PlotPoints({ExpressionCurveOf("2x+1"), other}, '.')));
    EXPECT_EQ(Described(PlotPoints({line, other}, '.')).back(), "E Intersection 1/0 (≈ 1; ≈ 3)");
}

TEST(PlotPointsTest, NoCurvesNoPoints) {
    const PlotPoints plot({}, '.');
    EXPECT_TRUE(plot.Points().empty());
    EXPECT_TRUE(plot.Dots().empty());
    EXPECT_EQ(plot.LeftOut(), 0u);
}

}  // namespace
