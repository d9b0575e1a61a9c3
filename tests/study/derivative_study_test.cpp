// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/derivative_study.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plot/derivative_rows.h"
#include "study/expression_study.h"
#include "study/plot_description.h"
#include "tests/support/term_builder.h"

namespace {

const T x = X();

struct ConvexityCase {
    const char* name;
    CurveSource source;
    const char* derivative;
    const char* convexity;
    const char* inflections;
};

void PrintTo(const ConvexityCase& c, std::ostream* out) {
    *out << c.name;
}

CurveSource Family(enum Family family, Coefficients coefficients) {
    CurveSource source;
    source.family = family;
    source.coefficients = coefficients;
    return source;
}

std::string LineValue(const Study& study, const std::string& label) {
    for (const StudyLine& line : study.lines) {
        if (line.label == label) {
            return line.value;
        }
    }
    return "(no line)";
}

const ConvexityCase kConvexities[] = {
    // A typed function is studied on the plot's segment, its inflection points exactly.
    {"cubic", SourceOf(Pow(x, 3) - 3 * x), "y′ = 3x² - 3", "вниз на [0; 10]; вверх на [-10; 0]",
     "x = 0"},
    {"quartic", SourceOf(Pow(x, 4) - 5 * Pow(x, 2) + 4), "y′ = 4x³ - 10x",
     "вниз на [-10; -√30/6] и на [√30/6; 10]; вверх на [-√30/6; √30/6]",
     "x = -√30/6 (≈ -0.913); x = √30/6 (≈ 0.913)"},
    {"sine", Family(Family::Sine, {1, 0, 0}), "y′ = cos x",
     "вниз на (-π + 2πn; 2πn); вверх на (2πn; π + 2πn), n ∈ ℤ", "x = πn, n ∈ ℤ"},
    {"x_times_exp", SourceOf(x* Exp(-x)), "y′ = e^(-x) - x·e^(-x)",
     "вниз на [2; 10]; вверх на [-10; 2]", "x ≈ 2"},
    {"parabola_opening_down", Family(Family::Parabola, {-0.5, 1, 0}), "y′ = -x + 1",
     "вверх на (-∞; +∞)", "нет"},
    {"line", Family(Family::Line, {2, -3, 0}), "y′ = 2", "нет", "нет"},
    {"inflection_beyond_the_segment", SourceOf(Pow(x - 20, 3)), "y′ = 3x² - 120x + 1200",
     "вверх на [-10; 10]", "нет"},
    {"parabola_typed", SourceOf(Pow(x, 2) * -2 + 1), "y′ = -4x", "вверх на [-10; 10]", "нет"},
    {"hyperbola", Family(Family::Hyperbola, {2, 0, 0}), "y′ = -2/x²",
     "вниз на (0; +∞); вверх на (-∞; 0)", "нет"},
    {"logarithm", Family(Family::Logarithm, {2, 0, 0}), "y′ = 1/x", "вверх на (0; +∞)", "нет"},
    {"exponent", Family(Family::Exponent, {-1, 0, 0}), "y′ = -e^(-x)", "вниз на (-∞; +∞)", "нет"},
    // A pole: the pieces end open where the domain does.
    {"reciprocal_cube", SourceOf(1 / Pow(x - 1, 3)), "y′ = -3/(x - 1)⁴",
     "вниз на (1; 10]; вверх на [-10; 1)", "нет"},
    {"root_domain", SourceOf(Sqrt(x + 4)), "y′ = 1/(2√(x + 4))", "вверх на (-4; 10]", "нет"},
};

class ConvexityLines : public testing::TestWithParam<ConvexityCase> {};

TEST_P(ConvexityLines, FollowFromTheDerivatives) {
    const Study study = StudyCurve({GetParam().source, {}}, '.');
    EXPECT_EQ(LineValue(study, kDerivativeLabel), GetParam().derivative);
    EXPECT_EQ(LineValue(study, kConvexityLabel), GetParam().convexity);
    EXPECT_EQ(LineValue(study, kInflectionLabel), GetParam().inflections);
}

INSTANTIATE_TEST_SUITE_P(Functions, ConvexityLines, testing::ValuesIn(kConvexities),
                         [](const auto& info) { return std::string(info.param.name); });

// tg x jumps at π/2 + πn between two samples, where f″ changes its sign too: no inflection
// there, and the pieces end open at the pole.
TEST(DerivativeStudy, APoleBetweenSamplesIsNoInflection) {
    const Study study = StudyCurve({SourceOf(Tg(X())), {}}, '.');
    EXPECT_EQ(LineValue(study, kInflectionLabel),
              "x ≈ -9.425; x ≈ -6.283; x ≈ -3.142; x ≈ 0; x ≈ 3.142; x ≈ 6.283; x ≈ 9.425");
    const std::string convexity = LineValue(study, kConvexityLabel);
    EXPECT_NE(convexity.find("[0; 1.571)"), std::string::npos) << convexity;
    EXPECT_NE(convexity.find("(-1.571; 0]"), std::string::npos) << convexity;
}

// Beside an exact study over ℝ, the convexity found on the plot's segment says that it is
// approximate, as the study's other lines without an exact answer do; beside the numeric study
// it is as the other lines are.
TEST(DerivativeStudy, NumericConvexityBesideAnExactStudySaysSo) {
    const Curve curve{SourceOf((Pow(X(), 2) - 1) / (X() - 2)), {}};
    Study exact;
    exact.lines = {{"Монотонность", "…"}, {"Асимптоты", "x = 2, y = x + 2"}};
    AddDerivativeLines(exact, curve, '.');
    EXPECT_EQ(LineValue(exact, kConvexityLabel),
              "≈ вниз на (2; 10]; вверх на [-10; 2) (точно не найдено)");
    EXPECT_EQ(LineValue(exact, kInflectionLabel), "нет");
    EXPECT_EQ(exact.note, kPartlyApproximateNote);
    Study numeric = exact;
    numeric.note = kApproximateNote;
    numeric.lines = {{"Монотонность", "…"}, {"Асимптоты", "x ≈ 2"}};
    AddDerivativeLines(numeric, curve, '.');
    EXPECT_EQ(LineValue(numeric, kConvexityLabel), "вниз на (2; 10]; вверх на [-10; 2)");
    EXPECT_EQ(numeric.note, kApproximateNote);
}

// Lines the exact study of a typed function found already stay as they are, and its note says
// nothing of an approximation.
TEST(DerivativeStudy, KeepsTheExactStudysConvexity) {
    const Curve curve{SourceOf(x * Exp(-x)), {}};
    Study exact;
    exact.lines = {{"Монотонность", "…"},
                   {kConvexityLabel, "вниз на (2; +∞); вверх на (-∞; 2)"},
                   {kInflectionLabel, "x = 2"},
                   {"Асимптоты", "y = 0"}};
    const std::vector<StudyLine> found = exact.lines;
    AddDerivativeLines(exact, curve, '.');
    EXPECT_EQ(exact.note, "");
    EXPECT_EQ(exact.lines.front().label, kDerivativeLabel);
    exact.lines.erase(exact.lines.begin());
    ASSERT_EQ(exact.lines.size(), found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(exact.lines[i].value, found[i].value);
    }
}

// The lines stand where school puts them: f′ before the monotonicity, the convexity after the
// extrema.
TEST(DerivativeStudy, PutsTheLinesInTheSchoolOrder) {
    const Study study = StudyCurve({Family(Family::Parabola, {1, -2, -1}), {}}, '.');
    std::vector<std::string> labels;
    for (const StudyLine& line : study.lines) {
        labels.push_back(line.label);
    }
    const std::vector<std::string> tail(labels.end() - 6, labels.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Производная", "Монотонность", "Экстремумы",
                                              "Выпуклость", "Точки перегиба", "Асимптоты"}));
}

// A screen reader hears a derivative row by its source's place in the list.
TEST(DerivativeStudy, IsDescribedByItsSource) {
    std::vector<Curve> curves = {{Family(Family::Parabola, {1, -2, -1}), {}}};
    curves.push_back(*MakeDerivativeRow(curves, 0, 1, kWhite));
    curves.push_back(*MakeDerivativeRow(curves, 0, 2, kWhite));
    const std::string description = PlotDescriber().Describe(curves, '.');
    EXPECT_NE(description.find("Производная графика 1: y = (x² − 2x − 1)′ = 2x − 2"), std::string::npos)
        << description;
    EXPECT_NE(description.find("Вторая производная графика 1: y = (x² − 2x − 1)″ = 2"),
              std::string::npos)
        << description;
}

TEST(DerivativeStudy, WritesNumbersWithTheSeparator) {
    const Study study = StudyCurve({SourceOf(x * Exp(-x) * 3), {}}, ',');
    EXPECT_EQ(LineValue(study, kInflectionLabel), "x ≈ 2");
    const Study quartic = StudyCurve({SourceOf(Pow(x, 4) - 5 * Pow(x, 2) + 4), {}}, ',');
    EXPECT_EQ(LineValue(quartic, kInflectionLabel), "x = -√30/6 (≈ -0,913); x = √30/6 (≈ 0,913)");
}

}  // namespace
