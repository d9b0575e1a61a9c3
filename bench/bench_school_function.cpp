// SPDX-License-Identifier: GPL-3.0-or-later
// School functions: a text of 40 characters read, one sample of a function of 20 operations, and
// a function drawn with its looks for poles on the layer of a screen of ratio 2 (800 columns).
#include <benchmark/benchmark.h>

#include <string>

#include "expr/evaluate.h"
#include "expr/school_reading.h"
#include "plot/curve_function.h"
#include "plot/families.h"

namespace {

constexpr char kFortyCharacters[] = "2sin(x-pi/3)+1-|x-2|/sqrt(x^2+3)+lg(x+5)";

void BM_ReadSchoolText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSchoolText(kFortyCharacters, '.'));
    }
    state.counters["characters"] = double(std::string(kFortyCharacters).size());
}
BENCHMARK(BM_ReadSchoolText)->Unit(benchmark::kMicrosecond);

constexpr char kTwentyOperations[] = "0.5x^3-2x^2+3x+(x-1)/(x+2)-sqrt(x x+1)+x/3-a x^4";

int Operations(const FunctionTree& tree) {
    int count = 0;
    for (const Node& node : tree.nodes) {
        count += node.kind != NodeKind::Number && node.kind != NodeKind::Letter;
    }
    return count;
}

// One value a sample, at x across the plot, as drawing asks for them.
void BM_SchoolSampleOf20Operations(benchmark::State& state) {
    const FunctionTree tree = *ReadSchoolText(kTwentyOperations, '.').tree;
    const ParameterValues parameters{0.25, 0, 0, 1};
    double x = -10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValueAt(tree, x, parameters));
        x = x < 10 ? x + 0.025 : -10;
    }
    state.counters["operations"] = Operations(tree);
}
BENCHMARK(BM_SchoolSampleOf20Operations)->Unit(benchmark::kNanosecond);

const char* const kDrawn[] = {"2sin(x-pi/3)+1", "tg x", "(x+1)/(x-1)", "sqrt(x+3)", "sin(1/x)",
                              kTwentyOperations};

// Drawn on the 800 columns of a screen of ratio 2, with every look for a pole and every way to
// the plot's edge.
void BM_SchoolCurveAt800Columns(benchmark::State& state) {
    Plot plot = MakePlot(800);
    Curve curve;
    curve.source.family = Family::Function;
    curve.source.expression = kDrawn[state.range(0)];
    curve.source.parameters = {0.25, 0, 0, 1};
    ReadCurveText(curve.source);
    for (auto _ : state) {
        plot.sampled.Clear();  // the samples a retrace would keep
        DrawCurve(plot, curve);
        benchmark::DoNotOptimize(plot.layer.Bits());
    }
    state.SetLabel(kDrawn[state.range(0)]);
}
BENCHMARK(BM_SchoolCurveAt800Columns)
    ->DenseRange(0, int(std::size(kDrawn)) - 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
