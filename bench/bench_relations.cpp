// SPDX-License-Identifier: GPL-3.0-or-later
// Relations: one of 20 operations drawn with its band and shading on a layer at ratio 2 within
// 2 ms; a slider step of a relation, drawn again with its marks and its answer found again, within
// 8 ms; --solve of 40 relations within 10 s.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "app/solve_printout.h"
#include "picture/relation_painting.h"
#include "plot/curve_function.h"
#include "plot/families.h"
#include "study/relation_answer.h"
#include "study/relation_marks.h"
#include "tests/support/recording_dialogs.h"

namespace {

constexpr int kRatio = 2;
constexpr char kRelation[] = "0.5x^3 - 2x^2 + 3x + (x - 1)/(x + 2) - √(x^2 + 1) > a x^4 - x/3";

Curve RelationCurve() {
    Curve curve;
    curve.source.family = Family::Relation;
    curve.source.expression = kRelation;
    curve.source.parameters = {0.25, 0, 0, 1};
    curve.style.colour = MakeRgb(0, 0, 255);
    ReadCurveText(curve.source);
    return curve;
}

// The plot at ratio 2 drawn again, its marks found and painted under and over it as the window
// paints them.
void DrawWithMarks(Plot& plot, QImage& picture) {
    Retrace(plot);
    const std::vector<RelationMarks> marks = RelationMarksOf(plot.curves);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(kRatio, kRatio);
    PaintRelationShading(painter, marks);
    PaintRelationMarks(painter, marks);
}

void BM_RelationDrawnWithBandAndShading(benchmark::State& state) {
    Plot plot = MakePlot(400 * kRatio);
    plot.curves = {RelationCurve()};
    QImage picture(400 * kRatio, 400 * kRatio, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        DrawWithMarks(plot, picture);
    }
}
BENCHMARK(BM_RelationDrawnWithBandAndShading)->Unit(benchmark::kMillisecond);

// One step of a drag of a's slider: drawn again with its marks, and the list's answer found anew.
void BM_RelationSliderStep(benchmark::State& state) {
    Plot plot = MakePlot(400 * kRatio);
    Curve curve = RelationCurve();
    QImage picture(400 * kRatio, 400 * kRatio, QImage::Format_ARGB32_Premultiplied);
    int step = 0;
    for (auto _ : state) {
        curve.source.parameters[0] = 0.1 + 0.01 * (step++ % 20);
        plot.curves = {curve};
        DrawWithMarks(plot, picture);
        benchmark::DoNotOptimize(RelationAnswer(curve, ','));
    }
}
BENCHMARK(BM_RelationSliderStep)->Unit(benchmark::kMillisecond);

// Forty relations of every kind a pupil meets, worked out as --solve prints them.
const std::vector<std::string> kForty = {
    "2x - 4 > 0",
    "3x + 6 ≤ 0",
    "x + 1 = 2x - 3",
    "x² - 4 > 0",
    "x² = x + 2",
    "x² - 2x + 1 ≤ 0",
    "x² + 1 > 0",
    "3x² - x - 2 < 0",
    "x² - 2 > 0",
    "x³ - x > 0",
    "x⁴ - 5x² + 4 < 0",
    "(x - 1)/(x + 2) ≥ 0",
    "1/x ≤ 1",
    "(x - 1)²/(x - 3) ≤ 0",
    "x/(x² - 1) ≥ 0",
    "1/(x - 1)² > 0",
    "√x < 2",
    "√(x + 2) > x",
    "√(x - 1) = x - 3",
    "√(4 - x²) ≥ 0",
    "|x - 1| ≤ 2",
    "|x| > 3",
    "|2x - 1| = x + 1",
    "|x + 2| = -1",
    "ln x < 1",
    "log_2 x > 3",
    "lg x ≤ 2",
    "2^x ≥ 1/4",
    "e^x > 1",
    "(1/2)^x ≥ 4",
    "sin x ≥ 1/2",
    "cos x < 0",
    "tg x > 1",
    "sin x = 0",
    "cos x = 1/2",
    "sin 2x ≥ 0",
    "sin x + cos x > 0",
    "sin x > 2",
    "y > x²",
    "y ≤ 2x + 1",
};

void BM_SolveFortyRelations(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("relations.txt"));
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "w");
    for (const std::string& relation : kForty) {
        std::fputs((relation + '\n').c_str(), file);
    }
    std::fclose(file);
    std::FILE* out = std::fopen("/dev/null", "w");
    RecordingDialogs dialogs;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PrintSolutions(path, '.', out, dialogs));
    }
    std::fclose(out);
}
BENCHMARK(BM_SolveFortyRelations)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
