// SPDX-License-Identifier: GPL-3.0-or-later
// A retrace after a change draws what a plot drawing the changed list afresh draws, though it
// keeps the samples of the typed curves that did not change (plot/sampled_curves.h).
#include "plot/families.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Checks that retracing a plot after a change gives the same pixels as tracing the changed list on
// a new plot. Each Change is a named edit applied to a plot that has been retraced once already,
// so samples from before the edit are there to be misused. The plot is then retraced again and
// compared with one that has only ever seen the final frame and curves.
struct Change {
    const char* name;
    std::function<void(Plot&)> apply;
};

void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

Curve Typed(const char* text, double a = 1) {
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = text;
    curve.source.parameters[0] = a;
    curve.style.colour = MakeRgb(255, 0, 0);
    return curve;
}

// The sizes are compared before the pixels, so std::equal never reads past the end of a smaller
// second layer.
bool SameLayers(const DrawingLayer& first, const DrawingLayer& second) {
    const std::size_t size = std::size_t(first.Width()) * std::size_t(first.Height());
    return first.Width() == second.Width() && first.Height() == second.Height() &&
           std::equal(first.Bits(), first.Bits() + size, second.Bits());
}

class SampledCurvesTest : public ::testing::TestWithParam<Change> {};

TEST_P(SampledCurvesTest, RetraceDrawsTheChangedList) {
    Plot plot = MakePlot();
    plot.curves = {Typed("a*x"), Typed("x^2/4-a"), Typed("a/x")};
    Retrace(plot);
    // Without this, two layers left blank would compare equal and prove nothing.
    ASSERT_FALSE(plot.layer.Untouched());
    GetParam().apply(plot);
    Retrace(plot);

    Plot afresh = MakePlot();
    // Only the frame and the list are copied, and after the change, so nothing else held by the
    // first plot can reach this one.
    afresh.frame = plot.frame;
    afresh.curves = plot.curves;
    Retrace(afresh);
    EXPECT_TRUE(SameLayers(plot.layer, afresh.layer));
}

const Change kChanges[] = {
    {"ParameterTurned", [](Plot& plot) { plot.curves[1].source.parameters[0] = 3; }},
    {"SameParameterOnAnother", [](Plot& plot) { plot.curves[0].source.parameters[0] = 3; }},
    {"TextChanged", [](Plot& plot) { plot.curves[2].source.expression = "a/x^2"; }},
    {"Hidden", [](Plot& plot) { plot.curves[0].style.visible = false; }},
    {"HiddenAndShownAfterATurn",
     [](Plot& plot) {
         plot.curves[0].style.visible = false;
         // Retraced while hidden, the curve misses one drawing; shown again with a = -2, it must
         // not come back with its samples for a = 1.
         Retrace(plot);
         plot.curves[0].source.parameters[0] = -2;
         plot.curves[0].style.visible = true;
     }},
    {"RangeNarrowed",
     [](Plot& plot) {
         SetupPlotFrame(plot.frame, {"-2", "2", "-1", "1"}, '.', DrawingLayer::kWidth,
                        DrawingLayer::kHeight);
     }},
    {"ClearedAndBuiltAgain",
     [](Plot& plot) {
         ClearCurves(plot);
         BuildExpression(plot, "a*x", '.', false, MakeRgb(0, 0, 255));
         // Set after the build has drawn the curve with a at its default, so only the test's next
         // Retrace can show a = 5.
         plot.curves[0].source.parameters[0] = 5;
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, SampledCurvesTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
