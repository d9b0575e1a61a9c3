// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/number_text.h"

namespace {

// Times the turning of doubles into text and back, and the check of a text that holds a product.
// The fixed seed gives both conversion benchmarks the same 1024 values, of magnitudes up to about
// 1e23.
std::vector<double> SampleValues() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1000, 1000);
    std::uniform_int_distribution<int> power(-20, 20);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, power(random)));
    }
    return values;
}

void BM_NumberToText(benchmark::State& state) {
    const auto values = SampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index, 1024 giving 0 again; it works only while the sample count is a
        // power of two.
        benchmark::DoNotOptimize(NumberToText(values[i++ & 1023], '.'));
    }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state) {
    std::vector<std::string> texts;
    for (double value : SampleValues()) {
        // Written before the timed loop, so that only the reading is measured.
        texts.push_back(NumberToText(value, '.'));
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextToNumber(texts[i++ & 1023], '.'));
    }
}
BENCHMARK(BM_TextToNumber);

void BM_IsNumberTextNo(benchmark::State& state) {
    const std::string text = "12,5*3";
    for (auto _ : state) {
        benchmark::DoNotOptimize(IsNumberText(text, '.'));
    }
}
BENCHMARK(BM_IsNumberTextNo);

}  // namespace
