// SPDX-License-Identifier: GPL-3.0-or-later
// The samples of a curve's 3-second sweep within 10 ms, for a curve of each family and a typed
// function; a trace step's tone far within that.
#include <benchmark/benchmark.h>

#include "plot/curve_formula.h"
#include "sound/curve_sweep.h"
#include "sound/trace_tone.h"
#include "tests/support/family_curve.h"

namespace {

const Curve kCurves[] = {
    FamilyCurve(Family::Line, {2, -3}),
    FamilyCurve(Family::Parabola, {1, -2, -1}),
    FamilyCurve(Family::Hyperbola, {2}),
    FamilyCurve(Family::Sine, {3}),
    FamilyCurve(Family::Cosine, {1}),
    FamilyCurve(Family::Logarithm, {1}),
    FamilyCurve(Family::Exponent, {0.5}),
    // 20 operations, with a pole and a gap.
    TypedCurve("(x^2-1)/(x-2.03)+@(x+5)*3-x^3/(4*x^2+1)-2*x+x/7-1"),
};

void Sweep(benchmark::State& state) {
    const Curve& curve = kCurves[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(CurveSweep(curve));
    }
    state.SetLabel(CurveFormula(curve, '.'));
}
BENCHMARK(Sweep)->DenseRange(0, std::size(kCurves) - 1)->Unit(benchmark::kMillisecond);

void Tone(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TraceTone(2, 3.5));
    }
}
BENCHMARK(Tone)->Unit(benchmark::kMicrosecond);

}  // namespace
