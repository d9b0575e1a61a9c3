// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <limits>

#include "calc/table_range.h"
#include "calc/value_table.h"

namespace {

// The largest table the dialog allows, worked out as its batches do, in one go.
void LargestTable(benchmark::State& state) {
    const TableRange range{-50000, 49999, 1};
    const RowPlan plan = PlanRows(range);
    for (auto _ : state) {
        ValueTable table("2*x^2+3*x+4", kDefaultParameterValues, ',', range, plan.rows);
        table.ComputeUntil(ValueTable::Clock::time_point::max());
        benchmark::DoNotOptimize(table.Rows().data());
    }
    state.counters["rows"] = double(plan.rows);
}
BENCHMARK(LargestTable)->Unit(benchmark::kMillisecond);

}  // namespace
