// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/expression.h"

namespace {

void StartExpression(benchmark::State& state) {
    CalculatorState calculator(',');
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateExpression(calculator, "2*x^2+3*x+4", 2));
    }
}
BENCHMARK(StartExpression);

// The sign that joins a term to the one before is not in its count: Generated() subtracts that
// itself.
struct Term {
    const char* text;  // '#' stands for a digit from 1 to 9
    int operations;
};

// Terms of every rank, some with brackets, whose values stay small.
constexpr Term kTerms[] = {
    {"#*(#+#)", 2}, {"#/#", 1}, {"@#", 1}, {"#^2", 1}, {"(#-#)/(#+#)", 3}, {"#,5*#-#", 2},
};

// A sum and difference of terms with `operations` operations in all.
std::string Generated(int operations) {
    std::string text;
    int digit = 0;
    // The count is tested between terms only, so the last term may run past it: 3 gives
    // "1*(2+3)-4/5", which has 4.
    for (int term = 0; operations > 0; ++term) {
        if (!text.empty()) {
            text += term % 2 == 0 ? '+' : '-';
            --operations;
        }
        const Term& t = kTerms[term % std::size(kTerms)];
        for (const char* c = t.text; *c != '\0'; ++c) {
            // Digits run from 1 to 9 and round again. Zero never appears, so no divisor is zero.
            text += *c == '#' ? char('1' + digit++ % 9) : *c;
        }
        operations -= t.operations;
    }
    return text;
}

void GeneratedExpression(benchmark::State& state) {
    const std::string expression = Generated(int(state.range(0)));
    // The separator has to match the "#,5" in kTerms.
    CalculatorState calculator(',');
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateExpression(calculator, expression, 0));
    }
    state.SetComplexityN(state.range(0));
    state.counters["characters"] = double(expression.size());
}
BENCHMARK(GeneratedExpression)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// Every whole text of the working kept, as a steps view would.
void GeneratedExpressionSteps(benchmark::State& state) {
    const std::string expression = Generated(int(state.range(0)));
    CalculatorState calculator(',');
    std::vector<std::string> steps;
    const StepObserver record = [&steps](const std::string& step) { steps.push_back(step); };
    for (auto _ : state) {
        // clear() keeps the capacity, so later iterations do not pay for growing the vector.
        steps.clear();
        benchmark::DoNotOptimize(EvaluateExpression(calculator, expression, 0, &record));
    }
    state.counters["steps"] = double(steps.size());
}
BENCHMARK(GeneratedExpressionSteps)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
