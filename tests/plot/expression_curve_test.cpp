// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/expression_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "tests/plot/plot_fixture.h"
#include "tests/support/layer_inspection.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

class CurveFixture : public PlotFixture {
  protected:
    PixelSet Drawn(const std::string& text) {
        plot.layer.SetPenColour(kRed);
        ExpressionCurve::Sample(plot.frame, text, kDefaultParameterValues, '.')
            .Draw(plot.frame, plot.layer);
        return PixelsOf(plot.layer, kRed);
    }
};

// Pieces of the drawing that touch, corners included.
std::vector<PixelSet> Pieces(PixelSet pixels) {
    std::vector<PixelSet> pieces;
    while (!pixels.empty()) {
        PixelSet& piece = pieces.emplace_back();
        std::vector<std::pair<int, int>> open{*pixels.begin()};
        piece.insert(*pixels.begin());
        pixels.erase(pixels.begin());
        while (!open.empty()) {
            const auto [column, row] = open.back();
            open.pop_back();
            for (int dc = -1; dc <= 1; ++dc) {
                for (int dr = -1; dr <= 1; ++dr) {
                    if (pixels.erase({column + dc, row + dr}) > 0) {
                        open.push_back({column + dc, row + dr});
                        piece.insert({column + dc, row + dr});
                    }
                }
            }
        }
    }
    return pieces;
}

std::string Listed(const PixelSet& pixels) {
    std::string text;
    for (const auto& [column, row] : pixels) {
        text += " (" + std::to_string(column) + "," + std::to_string(row) + ")";
    }
    return text;
}

// The pixels of one set with no pixel of the other in their column within `rows` rows.
PixelSet Unmatched(const PixelSet& pixels, const PixelSet& other, int rows) {
    PixelSet unmatched;
    for (const auto& [column, row] : pixels) {
        const auto near = other.lower_bound({column, row - rows});
        if (near == other.end() || *near > std::pair(column, row + rows)) {
            unmatched.insert({column, row});
        }
    }
    return unmatched;
}

// The pieces that are no way out of the plot: a way from a curve's last sample on the plot to
// its edge spans one step between samples, so two columns at most, and ends on the top or the
// bottom row.
std::string NotWaysOut(const PixelSet& pixels) {
    std::string text;
    for (const PixelSet& piece : Pieces(pixels)) {
        const int columns = piece.rbegin()->first - piece.begin()->first + 1;
        const bool at_edge = std::any_of(piece.begin(), piece.end(), [](const auto& pixel) {
            return pixel.second == 0 || pixel.second == DrawingLayer::kHeight - 1;
        });
        if (columns > 2 || !at_edge) {
            text += Listed(piece);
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

// The same curve typed as an expression or built from its family's coefficients looks the same,
// but where the family's trace stops at its last sample on the plot the expression goes on to the
// plot's edge.
TEST_P(ExpressionLikeFamily, DrawsTheFamilysPixelsOnToTheEdge) {
    const FamilyCase& c = GetParam();
    Plot family;
    family.frame = plot.frame;
    BuildFamily(family, c.family, c.coefficients, '.', false, kRed);
    const PixelSet expected = PixelsOf(family.layer, kRed);
    ASSERT_FALSE(expected.empty());
    const PixelSet drawn = Drawn(c.expression);
    EXPECT_EQ(Listed(Unmatched(expected, drawn, c.rows_apart)), "");
    EXPECT_EQ(NotWaysOut(Unmatched(drawn, expected, c.rows_apart)), "");
    EXPECT_EQ(Pieces(drawn).size(), Pieces(expected).size());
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
                    // off the plot below and back
                    FamilyCase{"BackIntoThePlot", "x^2-20", Family::Parabola, {"1", "0", "-20"}, 0},
                    // off the plot into the pole and back after it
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
    EXPECT_EQ(Listed(Unmatched(drawn, apart, 0)), "");
    EXPECT_EQ(Listed(Unmatched(apart, drawn, 0)), "");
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
    std::size_t pieces;
};

void PrintTo(const PieceCase& c, std::ostream* out) {
    *out << '"' << c.expression << '"';
}

class ExpressionPieces : public CurveFixture, public testing::TestWithParam<PieceCase> {};

// Branches apart stay apart, and a steep smooth curve stays whole.
TEST_P(ExpressionPieces, BreakOnlyAtPoles) {
    const PieceCase& c = GetParam();
    EXPECT_EQ(Pieces(Drawn(c.expression)).size(), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionPieces,
    testing::Values(PieceCase{"Hyperbola", "1/x", 2}, PieceCase{"ShiftedHyperbola", "1/(x-2)", 2},
                    PieceCase{"PoleBetweenSamples", "0.1/(x-0.3125)", 2},
                    PieceCase{"TwoPoles", "x/(x^2-1)", 3}, PieceCase{"SteepCubic", "10*x^3", 1},
                    PieceCase{"SteepParabola", "20*x^2-9", 1}, PieceCase{"Root", "@x", 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct EdgeCase {
    const char* name;
    const char* expression;
    // Pixels (column, row) where the curve leaves the plot or ends; its lines between samples may
    // put them one column aside.
    std::vector<std::pair<int, int>> reached;
    // The column of a pole no line may run across, or none.
    std::optional<int> pole_column;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << '"' << c.expression << '"';
}

class ExpressionEdges : public CurveFixture, public testing::TestWithParam<EdgeCase> {};

// A curve goes on to the plot's edge where it leaves it between samples or runs into a pole, and
// to the end of its domain; across a pole nothing joins the two branches through the middle rows.
TEST_P(ExpressionEdges, AreReached) {
    const EdgeCase& c = GetParam();
    const PixelSet drawn = Drawn(c.expression);
    for (const auto& [column, row] : c.reached) {
        EXPECT_TRUE(drawn.contains({column - 1, row}) || drawn.contains({column, row}) ||
                    drawn.contains({column + 1, row}))
            << "nothing near (" << column << "," << row << ")";
    }
    if (c.pole_column) {
        for (int column = *c.pole_column - 2; column <= *c.pole_column + 2; ++column) {
            EXPECT_FALSE(drawn.contains({column, 199}) || drawn.contains({column, 200}))
                << "a line across the pole in column " << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpressionEdges,
    testing::Values(
        // the branches leave through the edges between samples; the pole falls on a sample
        EdgeCase{"Hyperbola", "1/x", {{198, 399}, {202, 0}}, 200},
        EdgeCase{"ShiftedHyperbola", "1/(x-2)", {{238, 399}, {242, 0}}, 240},
        // first onto the plot from below, then off it at the top
        EdgeCase{"Cubic", "x^3", {{157, 399}, {243, 0}}, std::nullopt},
        // no sample on the plot but one, the neighbours far off
        EdgeCase{"SteepLine", "10^6*x", {{200, 0}, {200, 399}}, std::nullopt},
        // the pole between two samples on the plot
        EdgeCase{"PoleBetweenSamples", "0.1/(x-0.3125)", {{206, 399}, {206, 0}}, 206},
        EdgeCase{"SquaredPoleBetweenSamples", "0.0004/(x-0.36)^2", {{207, 0}}, std::nullopt},
        // domains that end between samples, or on one
        EdgeCase{"Root", "@x", {{200, 200}}, std::nullopt},
        EdgeCase{"ShiftedRoot", "@(x-0.02)", {{200, 200}}, std::nullopt},
        // the curve's last point is left unset, as every line's is
        EdgeCase{"RootToTheLeft", "@(0.02-x)", {{200, 199}}, std::nullopt},
        EdgeCase{"PoleAtTheDomainsEnd", "1/@(x-0.02)", {{200, 0}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class ExpressionCurveTest : public CurveFixture, public testing::Test {};

TEST_F(ExpressionCurveTest, RootDrawsNothingLeftOfZero) {
    const PixelSet drawn = Drawn("@x");
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.begin()->first, 200);
}

struct UnusableCase {
    const char* name;
    const char* expression;
    std::vector<std::string> said;  // the notice, then the error
};

void PrintTo(const UnusableCase& c, std::ostream* out) {
    const std::string text = c.expression;
    *out << '"' << (text.size() > 40 ? text.substr(0, 20) + "…" : text) << '"';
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
    std::vector<std::string> said;
    try {
        ExpressionCurve::Sample(plot.frame, c.expression, kDefaultParameterValues, '.')
            .Draw(plot.frame, plot.layer);
        ADD_FAILURE() << "no failure";
    } catch (const ProgramError& e) {
        if (!e.Notice().empty()) {
            said.push_back("message: " + e.Notice());
        }
        said.push_back(std::string("error: ") + e.what());
    }
    EXPECT_EQ(said, c.said);
    EXPECT_EQ(plot.layer.Generation(), generation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableExpression,
    testing::Values(
        UnusableCase{"Brackets",
                     "(x+1",
                     {"message: Неверное количество скобок.",
                      "error: '(-9.95+1' is not a valid floating point value"}},
        UnusableCase{"Letter", "y+1", {"error: '' is not a valid floating point value"}},
        UnusableCase{"Function", "sin(x)", {"error: '' is not a valid floating point value"}},
        UnusableCase{"TooLong",
                     kTooLong.c_str(),
                     {std::string("error: ") + ExpressionCurve::kTooLongMessage}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
