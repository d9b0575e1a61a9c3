// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cmath>
#include <random>
#include <vector>

#include "files/graphs_file.h"
#include "plot/curve_kinds.h"

namespace {

// A thousand curves of every family, coefficients as a pupil types them and as arithmetic leaves
// them; the target is 50 ms for each of open and save.
std::vector<Curve> ThousandCurves() {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> any(-100, 100);
    std::vector<Curve> curves(1000);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        Curve& curve = curves[i];
        curve.source.family = Family(i % (kFamilyCount + 1));
        for (int c = 0; c < CoefficientCount(curve.source.family); ++c) {
            curve.source.coefficients[std::size_t(c)] = i % 2 ? any(random) : double(i % 19) / 4;
        }
        // A file refuses a logarithm's k that is not above 0.
        if (KindOf(curve.source.family).positive_first) {
            curve.source.coefficients[0] = std::fabs(curve.source.coefficients[0]) + 0.25;
        }
        if (curve.source.family == Family::Expression) {
            // A graphs file's text names no function: its letters are x and the parameters.
            curve.source.expression = "x^3/4-2*x^2+a*x-3/(x+10)";
        }
        curve.style.colour = 0xFF000000u | Rgb(random() & 0xFFFFFFu);
        curve.style.visible = i % 3 != 0;
    }
    return curves;
}

void BM_OpenGraphsFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Графики.krivella"));
    // The result converts to true on failure, not on success.
    if (WriteGraphsFile(path, ThousandCurves())) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        const GraphsReading reading = ReadGraphsFile(path);
        // A short or empty reading would be quicker and spoil the figure.
        if (reading.curves.size() != 1000) {
            state.SkipWithError("the file did not read back");
            return;
        }
        benchmark::DoNotOptimize(reading.curves.data());
    }
}
BENCHMARK(BM_OpenGraphsFile)->Unit(benchmark::kMillisecond);

void BM_SaveGraphsFile(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Графики.krivella"));
    const std::vector<Curve> curves = ThousandCurves();
    for (auto _ : state) {
        if (WriteGraphsFile(path, curves)) {
            state.SkipWithError("cannot write the file");
            return;
        }
    }
}
BENCHMARK(BM_SaveGraphsFile)->Unit(benchmark::kMillisecond);

}  // namespace
