// SPDX-License-Identifier: GPL-3.0-or-later
// Retrace and FollowCurves (plot/families.h), and the list of curves that the builds keep for them.
#include "plot/families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "plot/curve_formula.h"
#include "tests/plot/plot_fixture.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

// One press of a build button, or of the clear button when texts is empty.
struct Press {
    Family family;
    std::vector<std::string> texts;
    bool clear_before = false;
    Rgb colour = kRed;
};

Press Clear() {
    return {Family::Line, {}};
}

struct Sequence {
    const char* name;
    std::vector<Press> presses;
};

void PrintTo(const Sequence& s, std::ostream* out) {
    *out << s.name;
}

const Rgb kSteelBlue = MakeRgb(70, 130, 180);

const std::vector<Sequence> kSequences = {
    {"EveryFamily",
     {{Family::Line, {"1", "0"}},
      {Family::Parabola, {"0.5", "0", "-6"}, false, MakeRgb(0, 0, 255)},
      {Family::Hyperbola, {"1"}},
      {Family::Sine, {"3"}},
      {Family::Cosine, {"-2"}},
      {Family::Logarithm, {"2"}},
      {Family::Exponent, {"0.3"}}}},
    {"ClearsBetween",
     {{Family::Line, {"1", "0"}},
      Clear(),
      {Family::Sine, {"1"}},
      {Family::Parabola, {"1", "0", "0"}, true},
      {Family::Line, {"-1", "2"}}}},
    // Values far off the plot, where the mapping saturates.
    {"ExtremeCoefficients",
     {{Family::Line, {"0", "1"}},
      {Family::Exponent, {"5"}},
      {Family::Parabola, {"1e16", "0", "0"}},
      {Family::Line, {"1e17", "0"}},
      {Family::Cosine, {"1"}}}},
    {"FailsAtOnceAfterClearing", {{Family::Sine, {"1"}}, {Family::Exponent, {"-80"}, true}}},
    {"WhiteWipesOut",
     {{Family::Line, {"0", "0"}},
      {Family::Line, {"1", "0"}, false, kWhite},
      {Family::Sine, {"1"}, false, kSteelBlue}}},
    {"Expressions",
     {{Family::Expression, {"x^2/4-3"}},
      {Family::Expression, {"1/x"}, false, MakeRgb(0, 128, 0)},
      {Family::Line, {"1", "0"}},
      {Family::Expression, {"(x+1"}},
      {Family::Expression, {"@x"}, true}}},
    {"RejectedPressesLeaveNoCurve",
     {{Family::Line, {"1", ""}, true},
      {Family::Parabola, {"1", "abc", "0"}, true},
      {Family::Logarithm, {"0"}, true},
      {Family::Hyperbola, {"1"}}}},
};

class RetraceTest : public PlotFixture, public testing::TestWithParam<Sequence> {
  protected:
    // after_each sees the plot after every press.
    void Run(
        const std::vector<Press>& presses, const std::function<void()>& after_each = [] {}) {
        for (const Press& press : presses) {
            try {
                if (press.texts.empty()) {
                    ClearCurves(plot);
                } else if (press.family == Family::Expression) {
                    BuildExpression(plot, press.texts[0], '.', press.clear_before, press.colour);
                } else {
                    BuildFamily(plot, press.family, press.texts, '.', press.clear_before,
                                press.colour);
                }
            } catch (const ProgramError&) {
            }
            after_each();
        }
    }
    std::vector<Rgb> Layer() const {
        return {plot.layer.Bits(),
                plot.layer.Bits() + DrawingLayer::kWidth * DrawingLayer::kHeight};
    }
};

TEST_P(RetraceTest, DrawsTheLayerTheBuildsDrew) {
    Run(GetParam().presses);
    const std::vector<Rgb> built = Layer();
    Retrace(plot);
    EXPECT_TRUE(Layer() == built);
}

TEST_P(RetraceTest, LeavesHiddenCurvesOut) {
    Run(GetParam().presses);
    std::vector<Curve> visible;
    for (std::size_t i = 0; i < plot.curves.size(); ++i) {
        plot.curves[i].style.visible = i % 2 == 1;
        if (plot.curves[i].style.visible) {
            visible.push_back(plot.curves[i]);
        }
    }
    Retrace(plot);
    const std::vector<Rgb> retraced = Layer();
    // The visible curves alone, drawn one by one on a cleared layer.
    ClearCurves(plot);
    for (const Curve& curve : visible) {
        try {
            DrawCurve(plot, curve);
        } catch (const ProgramError&) {
        }
    }
    EXPECT_TRUE(Layer() == retraced);
}

// A finer layer of the window follows the list as it changes: drawn on after a build, retraced
// after any other change, it shows what a retrace of the whole list shows.
TEST_P(RetraceTest, AnotherLayerFollowsTheList) {
    Plot other = MakePlot();
    Run(GetParam().presses, [&] { FollowCurves(other, plot.curves); });
    const std::vector<Rgb> followed(
        other.layer.Bits(), other.layer.Bits() + DrawingLayer::kWidth * DrawingLayer::kHeight);
    Retrace(plot);
    EXPECT_TRUE(Layer() == followed);
    if (!plot.curves.empty()) {
        plot.curves.erase(plot.curves.begin());
        Retrace(plot);
        FollowCurves(other, plot.curves);
        const std::vector<Rgb> retraced = Layer();
        EXPECT_TRUE(std::equal(retraced.begin(), retraced.end(), other.layer.Bits()));
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, RetraceTest, testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.name); });

class CurveListTest : public PlotFixture, public testing::Test {};

TEST_F(CurveListTest, KeepsWhatEachBuildConvertedAndTheColourAsDrawn) {
    BuildFamily(plot, Family::Parabola, {"0.5", "-1", "2"}, '.', false, MakeRgb(1, 2, 3));
    BuildFamily(plot, Family::Exponent, {"5"}, '.', false, kRed);
    ASSERT_EQ(plot.curves.size(), 2u);
    EXPECT_EQ(plot.curves[0],
              (Curve{{Family::Parabola, {0.5, -1, 2}, ""}, {MakeRgb(1, 2, 3), true}}));
    EXPECT_EQ(plot.curves[1], (Curve{{Family::Exponent, {5, 0, 0}, ""}, {kRed, true}}));

    BuildExpression(plot, "x^2/4-3", '.', false, kRed);
    EXPECT_EQ(plot.curves.back(), (Curve{{Family::Expression, {}, "x^2/4-3"}, {kRed, true}}));
    // An expression that cannot be worked out adds nothing.
    EXPECT_THROW(BuildExpression(plot, "y+1", '.', true, kRed), EConvertError);
    EXPECT_EQ(plot.curves.size(), 3u);
    BuildFamily(plot, Family::Line, {"-0", "1"}, '.', false, kRed);
    EXPECT_FALSE(std::signbit(plot.curves.back().source.coefficients[0]));

    BuildFamily(plot, Family::Sine, {"1"}, '.', true, kRed);
    EXPECT_EQ(plot.curves.size(), 1u);
    ClearCurves(plot);
    EXPECT_TRUE(plot.curves.empty());
}

// Kept with a point, the curve is the same list entry and the same pixels under either locale,
// also when the locale changes after the build.
TEST_F(CurveListTest, KeepsAnExpressionTheSameUnderEitherSeparator) {
    std::vector<Rgb> drawn;
    BuildExpression(plot, "0,5x^2-1,5", ',', false, kRed);
    drawn.assign(plot.layer.Bits(), plot.layer.Bits() + plot.layer.Width() * plot.layer.Height());
    ASSERT_EQ(plot.curves.size(), 1u);
    EXPECT_EQ(plot.curves[0].source.expression, "0.5x^2-1.5");
    Retrace(plot);
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), plot.layer.Bits()));
    EXPECT_EQ(CurveFormula(plot.curves[0], '.'), "y=0.5x^2-1.5");

    const std::vector<Curve> built = plot.curves;
    ClearCurves(plot);
    BuildExpression(plot, "0.5x^2-1.5", '.', false, kRed);
    EXPECT_EQ(plot.curves, built);
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), plot.layer.Bits()));
}

// A curve's parameters are drawn with its values put in: built from the page, at the defaults.
TEST_F(CurveListTest, DrawsParametersWithTheCurvesValues) {
    const auto pixels = [](const Plot& drawn) {
        return std::vector<Rgb>(drawn.layer.Bits(),
                                drawn.layer.Bits() + drawn.layer.Width() * drawn.layer.Height());
    };
    Plot written_out = plot;
    BuildExpression(plot, "a(x-b)^2+c", '.', false, kRed);
    ASSERT_EQ(plot.curves.size(), 1u);
    EXPECT_EQ(plot.curves[0].source.expression, "a(x-b)^2+c");
    EXPECT_EQ(plot.curves[0].source.parameters, kDefaultParameterValues);
    BuildExpression(written_out, "x^2", '.', false, kRed);
    EXPECT_TRUE(pixels(plot) == pixels(written_out));

    plot.curves[0].source.parameters = {-1, 2, 3, 1};
    Retrace(plot);
    ClearCurves(written_out);
    // Not "-(x-2)^2": the calculator's sign goes with the group's value before the power.
    BuildExpression(written_out, "-1*(x-2)^2+3", '.', false, kRed);
    EXPECT_TRUE(pixels(plot) == pixels(written_out));
    EXPECT_EQ(CurveFormula(plot.curves[0], '.'), "y=-(x-2)^2+3");
}

}  // namespace
