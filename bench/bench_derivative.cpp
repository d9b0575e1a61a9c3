// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative and the tangent: f′ of a typed function of 20 operations found, simplified and
// drawn within 1 ms; a trace step with the tangent worked out within the 2 ms a step may take
// with the repaint, on a layer at ratio 2; a slider step of a curve and its derivative within
// twice the step of the curve alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "expr/calculator_reading.h"
#include "expr/derivative.h"
#include "plot/families.h"
#include "study/plot_points.h"
#include "study/tangent.h"
#include "study/trace.h"
#include "study/trace_label.h"
#include "tests/support/family_curve.h"

namespace {

constexpr char kCurve[] = "0.5*x^3-2*x^2+3*x+(x-1)/(x+2)-@(x*x+1)+x/3-a*x^4";
constexpr int kRatio = 2;

// A curve drawn from a tree of its own, as a derivative row is: rounded to double, as a school
// function's.
Curve CurveOfTree(FunctionTree tree, const ParameterValues& parameters) {
    tree.text = "f′";
    tree.separator = kKeptDecimalSeparator;
    Curve curve;
    curve.source.family = Family::Function;
    curve.source.expression = tree.text;
    curve.source.parameters = parameters;
    curve.source.read.tree = std::make_shared<const FunctionTree>(std::move(tree));
    return curve;
}

void BM_DerivativeBuiltAndDrawn(benchmark::State& state) {
    const FunctionTree f = ReadCalculatorText(kCurve, '.');
    Plot plot = MakePlot(400 * kRatio);
    for (auto _ : state) {
        DerivativeTree derivative = Derivative(f);
        DrawCurve(plot, CurveOfTree(std::move(*derivative.tree), kDefaultParameterValues));
    }
}
BENCHMARK(BM_DerivativeBuiltAndDrawn)->Unit(benchmark::kMicrosecond);

// A step right along a typed curve with its label, and with the tangent at the point when the
// argument is 1.
void BM_TraceStepWithTangent(benchmark::State& state) {
    const std::vector<Curve> curves = {TypedCurve(kCurve)};
    const PlotPoints plot(curves, ',');
    TracePoint point = StartTrace(plot, 0);
    const bool tangent = state.range(0) == 1;
    for (auto _ : state) {
        point = MoveTrace(plot, point, point.x < 10 ? TraceKey::Right : TraceKey::Home);
        benchmark::DoNotOptimize(TraceLabel(plot, point));
        if (tangent) {
            benchmark::DoNotOptimize(TangentAt(curves[0].source, {point.x, {}}, ','));
        }
    }
}
BENCHMARK(BM_TraceStepWithTangent)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One step of a drag of a's slider: the plot at ratio 2 drawn again with the curve, and with its
// derivative beside it when the argument is 1.
void BM_SliderStepWithDerivative(benchmark::State& state) {
    Curve curve = TypedCurve(kCurve);
    const FunctionTree f = ReadCalculatorText(kCurve, '.');
    const FunctionTree derivative = *Derivative(f).tree;
    Plot plot = MakePlot(400 * kRatio);
    int step = 0;
    for (auto _ : state) {
        curve.source.parameters[0] = 0.1 + 0.01 * (step++ % 20);
        plot.curves = {curve};
        if (state.range(0) == 1) {
            plot.curves.push_back(CurveOfTree(derivative, curve.source.parameters));
        }
        Retrace(plot);
    }
}
BENCHMARK(BM_SliderStepWithDerivative)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
