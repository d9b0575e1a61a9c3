// SPDX-License-Identifier: GPL-3.0-or-later
// A typed curve of 20 operations worked out at 800 points: by the rewriter, as curves are drawn
// now, and by the tree of its text read once.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/calculator_state.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "expr/calculator_reading.h"
#include "expr/evaluate.h"

namespace {

constexpr char kCurve[] = "0.5*x^3-2*x^2+3*x+(x-1)/(x+2)-@(x*x+1)+x/3-a*x^4";
constexpr int kPoints = 800;
constexpr ParameterValues kParameters{0.25, 0, 0, 1};

double PointX(int index) {
    return -10 + 20.0 * index / kPoints;
}

int Operations(const FunctionTree& tree) {
    int count = 0;
    for (const Node& node : tree.nodes) {
        count += node.kind == NodeKind::Operation || node.kind == NodeKind::Root;
    }
    return count;
}

void BM_RewriterAt800Points(benchmark::State& state) {
    CalculatorState calculator('.');
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            try {
                benchmark::DoNotOptimize(
                    EvaluateExpression(calculator, kCurve, PointX(i), kParameters));
            } catch (const ProgramError&) {
            }
        }
    }
}
BENCHMARK(BM_RewriterAt800Points)->Unit(benchmark::kMicrosecond);

void BM_TreeAt800Points(benchmark::State& state) {
    const FunctionTree tree = ReadCalculatorText(kCurve, '.');
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            benchmark::DoNotOptimize(ValueAt(tree, PointX(i), kParameters));
        }
    }
    state.counters["operations"] = Operations(tree);
}
BENCHMARK(BM_TreeAt800Points)->Unit(benchmark::kMicrosecond);

// Once for a curve, when its text is typed or read from a file.
void BM_ReadCalculatorText(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadCalculatorText(kCurve, '.'));
    }
}
BENCHMARK(BM_ReadCalculatorText)->Unit(benchmark::kMicrosecond);

}  // namespace
