// SPDX-License-Identifier: GPL-3.0-or-later
// The study of a curve: a family's within 0.2 ms, a typed expression of 20 operations over
// [-10; 10] within 20 ms; writing its values again, far less.
#include <benchmark/benchmark.h>

#include <string>

#include "study/study.h"
#include "study/study_values.h"
#include "study/study_writer.h"
#include "tests/support/family_curve.h"

namespace {

// One curve of each family; the last parabola's coefficients have 15 digits, so its
// discriminant's root takes the whole trial division.
const Curve kFamilies[] = {
    FamilyCurve(Family::Line, {2, -3}),
    FamilyCurve(Family::Parabola, {2, 3, -1}),
    FamilyCurve(Family::Hyperbola, {2}),
    FamilyCurve(Family::Sine, {2}),
    FamilyCurve(Family::Cosine, {3}),
    FamilyCurve(Family::Logarithm, {3}),
    FamilyCurve(Family::Exponent, {0.5}),
    FamilyCurve(Family::Parabola, {0.123456789012345, 1.23456789012345, -2.34567890123456}),
};

void FamilyStudy(benchmark::State& state) {
    const Curve& curve = kFamilies[state.range(0)];
    for (auto _ : state) {
        benchmark::DoNotOptimize(StudyCurve(curve, ','));
    }
    state.SetLabel(StudyCurve(curve, '.').formula);
}
BENCHMARK(FamilyStudy)->DenseRange(0, std::size(kFamilies) - 1)->Unit(benchmark::kMicrosecond);

Curve ExpressionOf(const std::string& text) {
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = text;
    return curve;
}

// 20 operations each: a smooth one with extrema and zeros, and one with a pole and a gap.
const std::string kExpressions[] = {
    "(x^3-2*x^2+x-1)/(x^2+1)+3*x/(x+12)-@(x^2+4)*2+x/5",
    "(x^2-1)/(x-2.03)+@(x+5)*3-x^3/(4*x^2+1)-2*x+x/7-1",
};

void ExpressionStudy(benchmark::State& state) {
    const Curve curve = ExpressionOf(kExpressions[state.range(0)]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(StudyCurve(curve, ','));
    }
    state.SetLabel(curve.source.expression);
}
BENCHMARK(ExpressionStudy)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A change of the separator writes the values found again: the periodic family has the most
// points to write, the typed expression the most found numerically.
void WriteAgain(benchmark::State& state) {
    const Curve curve = state.range(0) == 0 ? kFamilies[3] : ExpressionOf(kExpressions[0]);
    const StudyValues values = StudyValuesOf(curve);
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteStudy(values, ','));
    }
    state.SetLabel(StudyFormula(curve, '.'));
}
BENCHMARK(WriteAgain)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

}  // namespace
