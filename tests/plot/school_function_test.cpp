// SPDX-License-Identifier: GPL-3.0-or-later
// Typed school functions drawn on the plot: poles never joined, gaps where they are undefined,
// branches on to the edges, and the same text read otherwise than as an expression.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plot/curve_formula.h"
#include "plot/curve_function.h"
#include "plot/curve_knobs.h"
#include "tests/plot/plot_fixture.h"
#include "tests/support/layer_inspection.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);
constexpr Rgb kBlue = MakeRgb(0, 0, 255);

Curve SchoolCurve(const std::string& text, Rgb colour = kRed) {
    Curve curve;
    curve.source.family = Family::Function;
    curve.source.expression = text;
    curve.style.colour = colour;
    ReadCurveText(curve.source);
    return curve;
}

// Pieces of the drawing that touch, corners included.
std::size_t PieceCount(PixelSet pixels) {
    std::size_t pieces = 0;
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

class SchoolFunctionFixture : public PlotFixture {
  protected:
    PixelSet Drawn(const std::string& text, Rgb colour = kRed) {
        DrawCurve(plot, SchoolCurve(text, colour));
        return PixelsOf(plot.layer, colour);
    }
};

struct DrawingCase {
    const char* text;
    std::size_t pieces;
    // Whether anything is drawn left of x = 0.
    bool left_of_zero;
    // Columns of poles, where no line may cross the middle rows.
    std::vector<int> poles;
};

void PrintTo(const DrawingCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SchoolDrawing : public SchoolFunctionFixture, public testing::TestWithParam<DrawingCase> {};

TEST_P(SchoolDrawing, BreaksAtPolesAndGapsOnly) {
    const DrawingCase& c = GetParam();
    const PixelSet drawn = Drawn(c.text);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(PieceCount(drawn), c.pieces);
    EXPECT_EQ(drawn.begin()->first < 200, c.left_of_zero);
    for (const int pole : c.poles) {
        for (int column = pole - 1; column <= pole + 1; ++column) {
            for (int row = 150; row <= 250; ++row) {
                EXPECT_FALSE(drawn.contains({column, row}))
                    << "a line across the pole at (" << column << "," << row << ")";
            }
        }
    }
}

// 20 columns a unit, x = 0 on column 200.
int Column(double x) {
    return int(std::lround(200 + 20 * x));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SchoolDrawing,
    testing::Values(DrawingCase{"tg x",
                                7,
                                true,
                                {Column(-2.5 * M_PI), Column(-1.5 * M_PI), Column(-M_PI / 2),
                                 Column(M_PI / 2), Column(1.5 * M_PI), Column(2.5 * M_PI)}},
                    DrawingCase{"1/sin x",
                                8,
                                true,
                                {Column(-3 * M_PI), Column(-2 * M_PI), Column(-M_PI), 200,
                                 Column(M_PI), Column(2 * M_PI), Column(3 * M_PI)}},
                    DrawingCase{"(x+1)/(x−1)", 2, true, {220}}, DrawingCase{"ln x", 1, false, {}},
                    DrawingCase{"log_2 x", 1, false, {}}, DrawingCase{"√x", 1, false, {}},
                    DrawingCase{"x^(1/3)", 1, false, {}}, DrawingCase{"∛x", 1, true, {}},
                    DrawingCase{"|x−2|−1", 1, true, {}},
                    DrawingCase{"2sin(x−π/3)+1", 1, true, {}}));

class SchoolFunctionTest : public SchoolFunctionFixture, public testing::Test {};

// The root's vertical tangent at 0 reaches its end point.
TEST_F(SchoolFunctionTest, RootReachesItsEndPoint) {
    EXPECT_TRUE(Drawn("√x").contains({200, 200}));
}

// However fast it turns near 0, the curve is drawn, and drawn on both sides.
TEST_F(SchoolFunctionTest, FastOscillationIsDrawn) {
    const PixelSet drawn = Drawn("sin(1/x)");
    const auto drawn_in = [&drawn](int from, int to) {
        return std::any_of(drawn.begin(), drawn.end(), [&](const auto& pixel) {
            return pixel.first >= from && pixel.first <= to;
        });
    };
    EXPECT_TRUE(drawn_in(190, 199));
    EXPECT_TRUE(drawn_in(201, 210));
    EXPECT_TRUE(drawn_in(0, 10));
}

// The same text as an expression is read as the calculator reads it: "-2^2" is 4 there and −4
// here, and the kept samples of the one are not the other's.
TEST_F(SchoolFunctionTest, IsNotTheExpressionOfTheSameText) {
    Curve expression;
    expression.source.family = Family::Expression;
    expression.source.expression = "-2^2+x*0";
    expression.style.colour = kBlue;
    ReadCurveText(expression.source);
    DrawCurve(plot, expression);
    const PixelSet school = Drawn("-2^2+x*0");
    const PixelSet calculator = PixelsOf(plot.layer, kBlue);
    EXPECT_TRUE(school.contains({100, 280})) << "−4 is on row 280";
    EXPECT_TRUE(calculator.contains({100, 120})) << "4 is on row 120";
}

struct FormulaCase {
    const char* text;
    ParameterValues parameters;
    const char* formula;
};

void PrintTo(const FormulaCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class SchoolCurveFormula : public testing::TestWithParam<FormulaCase> {};

TEST_P(SchoolCurveFormula, IsListedAsAPupilWritesIt) {
    Curve curve = SchoolCurve(GetParam().text);
    curve.source.parameters = GetParam().parameters;
    EXPECT_EQ(CurveFormula(curve, ','), GetParam().formula);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SchoolCurveFormula,
    testing::Values(FormulaCase{"2sin(x-pi/3)+1", kDefaultParameterValues, "y = 2sin(x − π/3) + 1"},
                    FormulaCase{"|x-2|-1", kDefaultParameterValues, "y = |x − 2| − 1"},
                    FormulaCase{"log_0.5 x", kDefaultParameterValues, "y = log_0,5 x"},
                    FormulaCase{"a sin(x) + c", {-2, 0, -1.5, 1}, "y = −2sin x − 1,5"},
                    FormulaCase{"k/x", {1, 0, 0, 0.5}, "y = 0,5/x"},
                    // A factor or a power of 1 left out, one of −1 a sign, a term of 0 dropped.
                    FormulaCase{"a(x-b)^k+c", kDefaultParameterValues, "y = x"},
                    FormulaCase{"a sin(x) - c + b/k", {-1, 0, 0, 1}, "y = −sin x"},
                    FormulaCase{"c - a x", {1, 0, 0, 1}, "y = −x"},
                    // A term whose factor is 0 is a term of 0.
                    FormulaCase{"a*x^2+b*x+c", kDefaultParameterValues, "y = x²"},
                    FormulaCase{"a x^2 - b x + c", {2, 0, 3, 1}, "y = 2x² + 3"},
                    FormulaCase{"x b + 1", {1, 0, 0, 1}, "y = 1"}));

// Its knobs are the parameters its reading uses: "abs" and "cbrt" hold no a, b or c.
TEST(SchoolCurveKnobs, AreTheParametersItUses) {
    std::string letters;
    for (const Knob& knob : KnobsOf(SchoolCurve("abs(x) + cbrt x + k·ctg x"))) {
        letters += knob.letter;
    }
    EXPECT_EQ(letters, "k");
}

}  // namespace
