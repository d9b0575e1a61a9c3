// SPDX-License-Identifier: GPL-3.0-or-later
// The special points of the plot and the trace: one trace step (the move, its stop on a special
// point and the label) far within the 2 ms a step may take with the repaint; the special points of
// 20 curves of all families, where every two of them meet included, within 10 ms, and written
// again with another separator far quicker; the plot's
// description for a screen reader, a sentence a curve, rebuilt for 20 curves within 1 ms; the
// letters of the 200 dots the plot shows at most placed clear of each other within 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "study/dot_labels.h"
#include "plot/window_plot.h"
#include "study/plot_description.h"
#include "study/plot_points.h"
#include "study/trace.h"
#include "study/trace_label.h"
#include "tests/support/family_curve.h"

namespace {

// Twenty curves of the seven families, crossing each other all over the plot.
const std::vector<Curve> kTwentyCurves = {
    FamilyCurve(Family::Line, {2, -3}),
    FamilyCurve(Family::Line, {-0.5, 4}),
    FamilyCurve(Family::Line, {0, 2.5}),
    FamilyCurve(Family::Parabola, {1, -2, -1}),
    FamilyCurve(Family::Parabola, {-0.5, 1, 6}),
    FamilyCurve(Family::Parabola, {2, 3, -1}),
    FamilyCurve(Family::Parabola, {0.1, 0, -8}),
    FamilyCurve(Family::Hyperbola, {2}),
    FamilyCurve(Family::Hyperbola, {-3}),
    FamilyCurve(Family::Hyperbola, {0.5}),
    FamilyCurve(Family::Sine, {1}),
    FamilyCurve(Family::Sine, {2.5}),
    FamilyCurve(Family::Sine, {-0.5}),
    FamilyCurve(Family::Cosine, {1}),
    FamilyCurve(Family::Cosine, {3}),
    FamilyCurve(Family::Cosine, {0.7}),
    FamilyCurve(Family::Logarithm, {1}),
    FamilyCurve(Family::Logarithm, {3}),
    FamilyCurve(Family::Exponent, {0.5}),
    FamilyCurve(Family::Exponent, {-1}),
};

void PointsOfTwentyCurves(benchmark::State& state) {
    std::size_t points = 0;
    for (auto _ : state) {
        const PlotPoints plot(kTwentyCurves, ',');
        points = plot.Points().size();
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = double(points);
}
BENCHMARK(PointsOfTwentyCurves)->Unit(benchmark::kMillisecond);

// The points of the twenty curves found once and written again, as a change of the decimal
// separator writes them: far below finding them.
void PointsWrittenAgain(benchmark::State& state) {
    const PlotPoints found(kTwentyCurves, ',');
    char separator = '.';
    for (auto _ : state) {
        const PlotPoints written = PlotPoints::Written(found.Found(), separator);
        benchmark::DoNotOptimize(written.Points().data());
        separator = separator == '.' ? ',' : '.';
    }
    state.counters["points"] = double(found.Points().size());
}
BENCHMARK(PointsWrittenAgain)->Unit(benchmark::kMicrosecond);

// The same with two typed expressions more, whose every value is a whole working of the
// calculator and whose study samples them too.
void PointsWithExpressions(benchmark::State& state) {
    std::vector<Curve> curves = kTwentyCurves;
    curves.push_back(TypedCurve("x^3/10-x"));
    curves.push_back(TypedCurve("(x^2-1)/(x-2.03)"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotPoints(curves, ',').Points().size());
    }
}
BENCHMARK(PointsWithExpressions)->Unit(benchmark::kMillisecond);

// The letters of the first 200 dots of the twenty curves and more lines through them, placed
// beside their dots clear of each other, of every dot and of the end values; the letters seven
// pixels a character, as the window's nearly are.
void PlaceLettersOfTwoHundredDots(benchmark::State& state) {
    std::vector<Curve> curves = kTwentyCurves;
    for (double k = -2; k <= 2; k += 0.5) {
        curves.push_back(FamilyCurve(Family::Line, {k, 1}));
    }
    const PlotPoints plot(curves, ',');
    std::vector<PixelDot> dots;
    for (const LetteredDot& dot : plot.Dots()) {
        dots.push_back({ColumnOf(dot.x) + 0.5, RowOf(dot.y) + 0.5, dot.letter});
    }
    const std::vector<PixelBox> end_values = {
        {184, -3, 217, 14}, {0, 189, 33, 206}, {368, 189, 401, 206}, {184, 389, 217, 406}};
    const auto measure = [](const std::string& text) {
        return TextSize{7.0 * double(text.size()), 13};
    };
    std::size_t alone = 0;
    for (auto _ : state) {
        const std::vector<DotLabel> labels = PlaceDotLabels(dots, measure, end_values);
        alone = std::size_t(std::count_if(labels.begin(), labels.end(),
                                          [](const DotLabel& label) { return !label.box; }));
        benchmark::DoNotOptimize(alone);
    }
    state.counters["dots"] = double(dots.size());
    state.counters["alone"] = double(alone);
}
BENCHMARK(PlaceLettersOfTwoHundredDots)->Unit(benchmark::kMillisecond);

// A step right along a curve among the twenty, with its label and what a screen reader says;
// back Home at the end of the plot. Argument: the curve, a sine with points every π/2 on it or
// a typed expression.
void TraceStep(benchmark::State& state) {
    std::vector<Curve> curves = kTwentyCurves;
    curves.push_back(TypedCurve("x^3/10-x"));
    const PlotPoints plot(curves, ',');
    const std::size_t curve = std::size_t(state.range(0));
    TracePoint point = StartTrace(plot, curve);
    for (auto _ : state) {
        point = MoveTrace(plot, point, point.x < 10 ? TraceKey::Right : TraceKey::Home);
        benchmark::DoNotOptimize(TraceLabel(plot, point));
        benchmark::DoNotOptimize(TraceDescription(plot, point));
    }
    state.SetLabel(plot.Formula(curve));
}
BENCHMARK(TraceStep)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

// A click on the plot, looked for among the twenty curves.
void ClickOnCurve(benchmark::State& state) {
    const PlotPoints plot(kTwentyCurves, ',');
    for (auto _ : state) {
        benchmark::DoNotOptimize(TraceAtClick(plot, 231.4, 180));
    }
}
BENCHMARK(ClickOnCurve)->Unit(benchmark::kMicrosecond);

// Twenty curves, the last two typed functions in place of two exponents, whose study samples
// them over the plot.
std::vector<Curve> TwoOfThemTyped() {
    std::vector<Curve> curves = kTwentyCurves;
    curves[18] = TypedCurve("a*x^3/10-x");
    curves[19] = TypedCurve("(x^2-1)/(x-2.03)");
    return curves;
}

// The description made afresh, every curve studied; the twenty curves, two of them typed
// functions when the argument is 1.
void DescriptionAfresh(benchmark::State& state) {
    const std::vector<Curve> curves = state.range(0) == 1 ? TwoOfThemTyped() : kTwentyCurves;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotDescriber().Describe(curves, ','));
    }
}
BENCHMARK(DescriptionAfresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The description again after a step of a slider on one of the curves, as the window makes it:
// a parabola's, or a typed function's (argument 1), among twenty curves two of them typed.
void DescriptionAfterAStep(benchmark::State& state) {
    std::vector<Curve> curves = TwoOfThemTyped();
    PlotDescriber describer;
    describer.Describe(curves, ',');
    double step = 0;
    for (auto _ : state) {
        step += 0.1;
        if (state.range(0) == 1) {
            curves[18].source.parameters[0] = 1 + step;
        } else {
            curves[3].source.coefficients[0] = 1 + step;
        }
        benchmark::DoNotOptimize(describer.Describe(curves, ','));
    }
}
BENCHMARK(DescriptionAfterAStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
