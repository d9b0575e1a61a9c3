// SPDX-License-Identifier: GPL-3.0-or-later
// The curve list: a retrace must fit in one 60 Hz frame (16 ms) for 100 curves of every family.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "plot/curve_history.h"
#include "plot/curve_knobs.h"
#include "plot/families.h"
#include "plot/saved_curves.h"

namespace {

Plot PlotWithCurves(int count) {
    Plot plot;
    SetupPlotFrame(plot.frame, {"-10", "10", "-10", "10"}, '.', DrawingLayer::kWidth,
                   DrawingLayer::kHeight);
    const std::vector<std::pair<Family, std::vector<std::string>>> builds = {
        {Family::Line, {"1", "0"}},  {Family::Parabola, {"0.5", "1", "-3"}},
        {Family::Hyperbola, {"2"}},  {Family::Sine, {"3"}},
        {Family::Cosine, {"-2"}},    {Family::Logarithm, {"1.5"}},
        {Family::Exponent, {"0.4"}},
    };
    for (int i = 0; i < count; ++i) {
        const auto& [family, texts] = builds[std::size_t(i) % builds.size()];
        BuildFamily(plot, family, texts, '.', false, MakeRgb(i % 256, 0, 255));
    }
    return plot;
}

void BM_Retrace(benchmark::State& state) {
    Plot plot = PlotWithCurves(int(state.range(0)));
    for (auto _ : state) {
        Retrace(plot);
        benchmark::DoNotOptimize(plot.layer.Bits());
    }
}
BENCHMARK(BM_Retrace)->Arg(100)->Unit(benchmark::kMillisecond);

// What every build, clear, delete or hide costs on top of drawing, with a long list.
void BM_RecordStep(benchmark::State& state) {
    const std::vector<Curve> curves = PlotWithCurves(int(state.range(0))).curves;
    CurveHistory history;
    for (auto _ : state) {
        history.Record(curves);
    }
}
BENCHMARK(BM_RecordStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The room the window keeps for the coefficients, worked out at every change of the list: typed
// functions without letters are the slowest, each text searched for every letter.
void BM_MostKnobs(benchmark::State& state) {
    Curve typed;
    typed.source.family = Family::Expression;
    typed.source.expression = "2*x^2+3*x+4";
    const std::vector<Curve> curves(std::size_t(state.range(0)), typed);
    for (auto _ : state) {
        benchmark::DoNotOptimize(MostKnobs(curves));
    }
}
BENCHMARK(BM_MostKnobs)->Arg(100000)->Unit(benchmark::kMillisecond);

// Whether the title's mark shows after a change: the whole list weighed against the one saved, at
// its dearest (the two equal), as after a build, a hide or an undo, which copy the list anyway.
void BM_MarkAfterChange(benchmark::State& state) {
    const std::vector<Curve> curves = PlotWithCurves(int(state.range(0))).curves;
    SavedCurves saved;
    saved.Save(curves);
    for (auto _ : state) {
        saved.Compare(curves);
        benchmark::DoNotOptimize(saved.Differs());
    }
}
BENCHMARK(BM_MarkAfterChange)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same after one step of a slider's drag, which changes one curve in place.
void BM_MarkAfterDragStep(benchmark::State& state) {
    const std::vector<Curve> curves = PlotWithCurves(int(state.range(0))).curves;
    SavedCurves saved;
    saved.Save(curves);
    Curve turned = curves.back();
    for (auto _ : state) {
        const Curve before = turned;
        turned.source.coefficients[0] += 0.1;
        saved.RowChanged(curves.size() - 1, before, turned);
        benchmark::DoNotOptimize(saved.Differs());
    }
}
BENCHMARK(BM_MarkAfterDragStep)->Arg(1000)->Arg(100000)->Unit(benchmark::kNanosecond);

}  // namespace
