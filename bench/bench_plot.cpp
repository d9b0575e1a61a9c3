// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "plot/expression_curve.h"
#include "plot/families.h"

namespace {

struct FamilyCase {
    Family family;
    std::vector<std::string> texts;
};

const FamilyCase kCases[kFamilyCount] = {
    {Family::Line, {"1", "0"}}, {Family::Parabola, {"1", "0", "0"}},
    {Family::Hyperbola, {"1"}}, {Family::Sine, {"1"}},
    {Family::Cosine, {"1"}},    {Family::Logarithm, {"1"}},
    {Family::Exponent, {"5"}},
};

const char* const kNames[kFamilyCount] = {"Line",   "Parabola",  "Hyperbola", "Sine",
                                          "Cosine", "Logarithm", "Exponent"};

void BM_BuildFamily(benchmark::State& state) {
    const FamilyCase& build = kCases[state.range(0)];
    state.SetLabel(kNames[state.range(0)]);
    Plot plot;
    SetupPlotFrame(plot.frame, {"-10", "10", "-10", "10"}, '.', DrawingLayer::kWidth,
                   DrawingLayer::kHeight);
    const Rgb red = MakeRgb(255, 0, 0);
    for (auto _ : state) {
        BuildFamily(plot, build.family, build.texts, '.', false, red);
        benchmark::DoNotOptimize(plot.layer.Bits());
        plot.curves.clear();  // the list would otherwise grow by one a press
    }
}
BENCHMARK(BM_BuildFamily)->DenseRange(0, kFamilyCount - 1)->Unit(benchmark::kMicrosecond);

// Every sample, every look between neighbours for a pole, and the drawing.
void BM_ExpressionCurve(benchmark::State& state) {
    Plot plot = MakePlot();
    plot.layer.SetPenColour(MakeRgb(255, 0, 0));
    for (auto _ : state) {
        ExpressionCurve::Sample(plot.frame, "2*x^2+3*x+4", kDefaultParameterValues, '.')
            .Draw(plot.frame, plot.layer);
        benchmark::DoNotOptimize(plot.layer.Bits());
    }
}
BENCHMARK(BM_ExpressionCurve)->Unit(benchmark::kMillisecond);

// The same curve with its coefficients as parameters: what putting their values in costs.
void BM_ExpressionCurveWithParameters(benchmark::State& state) {
    Plot plot = MakePlot();
    plot.layer.SetPenColour(MakeRgb(255, 0, 0));
    const ParameterValues values{2, 3, 4, 1};
    for (auto _ : state) {
        ExpressionCurve::Sample(plot.frame, "a*x^2+b*x+c", values, '.')
            .Draw(plot.frame, plot.layer);
        benchmark::DoNotOptimize(plot.layer.Bits());
    }
}
BENCHMARK(BM_ExpressionCurveWithParameters)->Unit(benchmark::kMillisecond);

// Curves that leave the plot, run into poles or end in their domain, and ones that never come
// onto it: what following a curve to the plot's edge costs.
const char* const kEdgeExpressions[] = {
    "1/x",      "x^3",   "@x", "0.1/(x-0.3125)", "1/(x-0.05)", "@((x-0.325)^2-0.0004)",
    "10^300*x", "1/x^9",
};

void BM_ExpressionCurveAtEdges(benchmark::State& state) {
    const char* const text = kEdgeExpressions[state.range(0)];
    state.SetLabel(text);
    Plot plot = MakePlot();
    plot.layer.SetPenColour(MakeRgb(255, 0, 0));
    for (auto _ : state) {
        ExpressionCurve::Sample(plot.frame, text, kDefaultParameterValues, '.')
            .Draw(plot.frame, plot.layer);
        benchmark::DoNotOptimize(plot.layer.Bits());
    }
}
BENCHMARK(BM_ExpressionCurveAtEdges)
    ->DenseRange(0, int(std::size(kEdgeExpressions)) - 1)
    ->Unit(benchmark::kMillisecond);

// A typed curve of 20 operations drawn on a layer of 800 columns, with every look for a pole
// and every way to the plot's edge.
void BM_TypedCurveOf20OperationsAt800Columns(benchmark::State& state) {
    Plot plot = MakePlot(800);
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = "0.5*x^3-2*x^2+3*x+(x-1)/(x+2)-@(x*x+1)+x/3-a*x^4";
    curve.source.parameters = {0.25, 0, 0, 1};
    for (auto _ : state) {
        plot.sampled.Clear();  // the samples a retrace would keep
        DrawCurve(plot, curve);
        benchmark::DoNotOptimize(plot.layer.Bits());
    }
}
BENCHMARK(BM_TypedCurveOf20OperationsAt800Columns)->Unit(benchmark::kMillisecond);

// From the centre to an endpoint 2^62 pixels away: only the visible part may cost anything.
void BM_LineToFarEndpoint(benchmark::State& state) {
    const std::int64_t far = kFarCoordinate;
    const std::int64_t targets[][2] = {{200, -far}, {far, far / 3}, {-far, -far}};
    const auto& target = targets[state.range(0)];
    DrawingLayer layer;
    layer.SetPenColour(MakeRgb(0, 0, 255));
    for (auto _ : state) {
        layer.MoveTo(200, 200);
        layer.LineTo(target[0], target[1]);
        benchmark::DoNotOptimize(layer.Bits());
    }
}
BENCHMARK(BM_LineToFarEndpoint)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
