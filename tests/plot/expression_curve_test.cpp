#include "plot/expression_curve.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/errors.h"
#include "tests/plot/layer_inspection.h"
#include "tests/plot/plot_fixture.h"
#include "tests/support/recording_dialogs.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

class CurveFixture : public PlotFixture {
  protected:
    PixelSet Drawn(const std::string& text) {
        plot.layer.SetPenColour(Colour::FromRgb(kRed));
        ExpressionCurve::Sample(plot.frame, text, false).Draw(plot.frame, plot.layer);
        return PixelsOf(plot.layer, kRed);
    }

    RecordingDialogs dialogs;
};

// Pieces of the drawing that touch, corners included.
int PieceCount(PixelSet pixels) {
    int pieces = 0;
    while (!pixels.empty()) {
        ++pieces;
        std::vector<std::pair<int, int>> open{*pixels.begin()};
        pixels.erase(pixels.begin());
        while (!open.empty()) {
            const auto [column, row] = open.back();
            open.pop_back();
            for (int dc = -1; dc <= 1; ++dc) {
                for (int dr = -1; dr <= 1; ++dr) {
                    if (pixels.erase({column + dc, row + dr}) > 0) {
                        open.push_back({column + dc, row + dr});
                    }
                }
            }
        }
    }
    return pieces;
}

// The pixels of one set with no pixel of the other in their column within `rows` rows.
std::string Unmatched(const PixelSet& pixels, const PixelSet& other, int rows) {
    std::string text;
    for (const auto& [column, row] : pixels) {
        const auto near = other.lower_bound({column, row - rows});
        if (near == other.end() || *near > std::pair(column, row + rows)) {
            text += " (" + std::to_string(column) + "," + std::to_string(row) + ")";
        }
    }
    return text;
}

struct FamilyCase {
    const char* name;
    const char* expression;
    Family family;
    std::vector<std::string> coefficients;
    // 1 where a value lands exactly on the edge between two pixels: the expression reads x with
    // 15 digits, the family uses the x summed column by column, a hair off that edge.
    int rows_apart;
};

void PrintTo(const FamilyCase& c, std::ostream* out) {
    *out << '"' << c.expression << '"';
}

class ExpressionLikeFamily : public CurveFixture, public testing::TestWithParam<FamilyCase> {};

// The same curve typed as an expression or built from its family's coefficients looks the same.
TEST_P(ExpressionLikeFamily, DrawsTheFamilysPixels) {
    const FamilyCase& c = GetParam();
    Plot family;
    family.frame = plot.frame;
    BuildFamily(family, c.family, c.coefficients, false, Colour::FromRgb(kRed));
    const PixelSet expected = PixelsOf(family.layer, kRed);
    ASSERT_FALSE(expected.empty());
    const PixelSet drawn = Drawn(c.expression);
    EXPECT_EQ(drawn.size(), expected.size());
    EXPECT_EQ(Unmatched(drawn, expected, c.rows_apart), "");
    EXPECT_EQ(Unmatched(expected, drawn, c.rows_apart), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionLikeFamily,
    testing::Values(FamilyCase{"Square", "x^2", Family::Parabola, {"1", "0", "0"}, 0},
                    FamilyCase{
                        "ParabolaInFull", "1*x^2+0*x+0", Family::Parabola, {"1", "0", "0"}, 0},
                    FamilyCase{"Parabola", "2*x^2+3*x+4", Family::Parabola, {"2", "3", "4"}, 0},
                    FamilyCase{"SideBySide", "x(x-2)", Family::Parabola, {"1", "-2", "0"}, 0},
                    FamilyCase{"Downward", "-0.5x^2+x-3", Family::Parabola, {"-0.5", "1", "-3"}, 1},
                    FamilyCase{"Wide", "0.1*x^2-5", Family::Parabola, {"0.1", "0", "-5"}, 1},
                    // off the plot below and back, joined from the edge
                    FamilyCase{"BackIntoThePlot", "x^2-20", Family::Parabola, {"1", "0", "-20"}, 0},
                    // back into the plot after the pole, from the edge
                    FamilyCase{"Hyperbola", "1/x", Family::Hyperbola, {"1"}, 1},
                    FamilyCase{"WideHyperbola", "3/x", Family::Hyperbola, {"3"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct BranchCase {
    const char* name;
    const char* expression;
    // The same expression made to fail off one branch each.
    std::vector<std::string> branches;
};

void PrintTo(const BranchCase& c, std::ostream* out) {
    *out << '"' << c.expression << '"';
}

class ExpressionBranches : public CurveFixture, public testing::TestWithParam<BranchCase> {};

// No line joins one branch to the next across a pole or a gap: the curve is its branches drawn
// apart.
TEST_P(ExpressionBranches, AreDrawnApart) {
    const BranchCase& c = GetParam();
    const PixelSet drawn = Drawn(c.expression);
    ClearPlot(plot.layer);
    for (const std::string& branch : c.branches) {
        Drawn(branch);
    }
    const PixelSet apart = PixelsOf(plot.layer, kRed);
    EXPECT_EQ(Unmatched(drawn, apart, 0), "");
    EXPECT_EQ(Unmatched(apart, drawn, 0), "");
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionBranches,
    testing::Values(
        // both neighbours of the pole lie on the plot
        BranchCase{"PoleBetweenSamples",
                   "0.1/(x-0.3125)",
                   {"0.1/(x-0.3125)+0*@(0.3125-x)", "0.1/(x-0.3125)+0*@(x-0.3125)"}},
        // the neighbour before the pole lies just off the plot, the one after on it
        BranchCase{"PoleAfterSampleOffThePlot",
                   "0.1/(x-0.31)",
                   {"0.1/(x-0.31)+0*@(0.31-x)", "0.1/(x-0.31)+0*@(x-0.31)"}},
        // no value between the neighbours, both on the plot at the same height
        BranchCase{"GapBetweenSamples",
                   "@((x-0.325)^2-0.0004)",
                   {"@((x-0.325)^2-0.0004)+0*@(0.325-x)", "@((x-0.325)^2-0.0004)+0*@(x-0.325)"}},
        BranchCase{"SquaredPole",
                   "0.0004/(x-0.36)^2",
                   {"0.0004/(x-0.36)^2+0*@(0.36-x)", "0.0004/(x-0.36)^2+0*@(x-0.36)"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct PieceCase {
    const char* name;
    const char* expression;
    int pieces;
};

void PrintTo(const PieceCase& c, std::ostream* out) {
    *out << '"' << c.expression << '"';
}

class ExpressionPieces : public CurveFixture, public testing::TestWithParam<PieceCase> {};

// Branches apart stay apart, and a steep smooth curve stays whole.
TEST_P(ExpressionPieces, BreakOnlyAtPoles) {
    const PieceCase& c = GetParam();
    EXPECT_EQ(PieceCount(Drawn(c.expression)), c.pieces);
    EXPECT_TRUE(dialogs.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpressionPieces,
                         testing::Values(PieceCase{"Hyperbola", "1/x", 2},
                                         PieceCase{"TwoPoles", "x/(x^2-1)", 3},
                                         PieceCase{"SteepCubic", "10*x^3", 1},
                                         PieceCase{"SteepParabola", "20*x^2-9", 1},
                                         PieceCase{"Root", "@x", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class ExpressionCurveTest : public CurveFixture, public testing::Test {};

TEST_F(ExpressionCurveTest, RootDrawsNothingLeftOfZero) {
    const PixelSet drawn = Drawn("@x");
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.begin()->first, 200);
    EXPECT_TRUE(dialogs.shown.empty());
}

struct UnusableCase {
    const char* name;
    const char* expression;
    bool quiet;
    std::vector<std::string> shown;
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
    const std::string text = c.expression;
    *out << '"' << (text.size() > 40 ? text.substr(0, 20) + "…" : text) << '"'
         << (c.quiet ? " quiet" : "");
}

// 2001 characters: one past what is drawn.
const std::string kTooLong = [] {
    std::string text = "x";
    for (int i = 0; i < 1000; ++i) {
        text += "+x";
    }
    return text;
}();

class UnusableExpression : public CurveFixture, public testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableExpression, FailsOnceAndDrawsNothing) {
    const UnusableCase& c = GetParam();
    const auto generation = plot.layer.Generation();
    try {
        ExpressionCurve::Sample(plot.frame, c.expression, c.quiet).Draw(plot.frame, plot.layer);
        ADD_FAILURE() << "no failure";
    } catch (const ProgramError& e) {
        dialogs.shown.push_back(std::string("error: ") + e.what());
    }
    EXPECT_EQ(dialogs.shown, c.shown);
    EXPECT_EQ(plot.layer.Generation(), generation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableExpression,
    testing::Values(
        UnusableCase{"Brackets",
                     "(x+1",
                     false,
                     {"message: Неверное количество скобок.",
                      "error: '(-9.95+1' is not a valid floating point value"}},
        UnusableCase{"BracketsQuiet",
                     "(x+1",
                     true,
                     {"error: '(-9.95+1' is not a valid floating point value"}},
        UnusableCase{"Letter", "y+1", false, {"error: '' is not a valid floating point value"}},
        UnusableCase{
            "Function", "sin(x)", false, {"error: '' is not a valid floating point value"}},
        UnusableCase{"TooLong",
                     kTooLong.c_str(),
                     false,
                     {std::string("error: ") + ExpressionCurve::kTooLongMessage}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
