// SPDX-License-Identifier: GPL-3.0-or-later
// `krivella --study` of a graphs file of 1,000 curves, as the program runs it after start-up:
// read the file, study each curve, write the text. The target is 1 s for the whole run.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/study_printout.h"
#include "files/graphs_file.h"
#include "plot/curve_kinds.h"
#include "ui/dialogs.h"

namespace {

// Every family with coefficients as a pupil types them, and every eighth curve a typed function
// with a pole, a root and a domain that ends, each studied numerically.
std::vector<Curve> ThousandCurves() {
    std::vector<Curve> curves(1000);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        Curve& curve = curves[i];
        curve.source.family = Family(i % (kFamilyCount + 1));
        for (int c = 0; c < CoefficientCount(curve.source.family); ++c) {
            curve.source.coefficients[std::size_t(c)] = double(int(i % 19) - 9) / 4 + c;
        }
        // A logarithm's k above 0, as a file must have it.
        if (KindOf(curve.source.family).positive_first) {
            curve.source.coefficients[0] = double(i % 19 + 1) / 4;
        }
        if (curve.source.family == Family::Expression) {
            curve.source.expression = "(x^2-1)/(x-" + std::to_string(i % 5 + 1) + ")+@(x+5)*" +
                                      std::to_string(i % 3 + 1) + "-x/7";
        }
        curve.style.colour = 0xFF0000FFu;
    }
    return curves;
}

// The file reads, so nothing is ever said.
class SilentDialogs final : public Dialogs {
  public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
};

void BM_StudyGraphsFile(benchmark::State& state) {
    SilentDialogs silent;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Графики.krivella"));
    if (WriteGraphsFile(path, ThousandCurves())) {
        state.SkipWithError("cannot write the file");
        return;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen("/dev/null", "w"),
                                                              &std::fclose);
    for (auto _ : state) {
        if (PrintStudies(path, '.', out.get(), silent) != 0) {
            state.SkipWithError("the file did not read");
            return;
        }
    }
}
BENCHMARK(BM_StudyGraphsFile)->Unit(benchmark::kMillisecond);

}  // namespace
