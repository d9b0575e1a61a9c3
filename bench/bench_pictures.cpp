// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the plot: a 1600-pixel PNG and an SVG of 20 curves, and the window's plot repainted
// at a device pixel ratio of 2 after a build and a step of the trace, on Qt's offscreen platform;
// the letters of 200 special points placed within 5 ms.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "files/graphs_file.h"
#include "picture/plot_picture.h"
#include "plot/families.h"
#include "tests/support/recording_dialogs.h"
#include "ui/main_window.h"
#include "ui/program_module.h"
#include "ui/special_dots.h"
#include "ui/window_end_labels.h"
#include "vector_output/page_output.h"

namespace {

std::vector<Curve> TwentyCurves() {
    Plot plot = MakePlot();
    const std::vector<std::pair<Family, std::vector<std::string>>> builds = {
        {Family::Line, {"1", "0"}},  {Family::Parabola, {"0.5", "1", "-3"}},
        {Family::Hyperbola, {"2"}},  {Family::Sine, {"3"}},
        {Family::Cosine, {"-2"}},    {Family::Logarithm, {"1.5"}},
        {Family::Exponent, {"0.4"}},
    };
    for (int i = 0; i < 20; ++i) {
        const auto& [family, texts] = builds[std::size_t(i) % builds.size()];
        BuildFamily(plot, family, texts, '.', false, MakeRgb(i * 12, 0, 255));
    }
    return plot.curves;
}

void BM_ExportPicture(benchmark::State& state, const char* name, int scale) {
    const std::vector<Curve> curves = TwentyCurves();
    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromUtf8(name));
    const EndLabels labels = WindowEndLabels();
    ProgramModule print_module(ProgramModule::Name::Print,
                               {QStringLiteral(KRIVELLA_PRINT_MODULE_DIR)});
    const auto pages = [&] { return print_module.Get<PageOutput>(); };
    for (auto _ : state) {
        if (ExportPlot(path, pages, curves, scale, labels)) {
            state.SkipWithError("the export failed");
        }
    }
}
BENCHMARK_CAPTURE(BM_ExportPicture, Png1600, "plot.png", 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportPicture, Svg, "plot.svg", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExportPicture, Pdf, "plot.pdf", 1)->Unit(benchmark::kMillisecond);

void BM_PlotImage(benchmark::State& state) {
    const std::vector<Curve> curves = TwentyCurves();
    const EndLabels labels = WindowEndLabels();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlotImage(curves, int(state.range(0)), labels));
    }
}
BENCHMARK(BM_PlotImage)->Arg(4)->Unit(benchmark::kMillisecond);

// At a scale, with lines of a width in its pixels: 1, or 2 and 8 pixels at 100 % for paper.
void BM_TraceCurves(benchmark::State& state) {
    const std::vector<Curve> curves = TwentyCurves();
    for (auto _ : state) {
        benchmark::DoNotOptimize(TraceCurves(curves, int(state.range(0)), int(state.range(1))));
    }
}
BENCHMARK(BM_TraceCurves)->Args({4, 1})->Args({4, 8})->Args({4, 32})->Unit(benchmark::kMillisecond);

// The letters of the 200 dots the plot shows at most placed as the window and the pictures
// place them, measured in the window's font, among twenty curves and nine lines.
void BM_DotLetters(benchmark::State& state) {
    std::vector<Curve> curves = TwentyCurves();
    Plot plot = MakePlot();
    for (int k = -4; k <= 4; ++k) {
        BuildFamily(plot, Family::Line, {std::to_string(k * 0.5), "1"}, '.', false, kWhite);
    }
    curves.insert(curves.end(), plot.curves.begin(), plot.curves.end());
    const std::vector<OverlayDot> dots = SpecialDots(PlotPoints(curves, '.'));
    const EndLabels labels = WindowEndLabels();
    const QFont font = DotLetterFont(QFont());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DotLetters(dots, labels, font));
    }
    state.counters["dots"] = double(dots.size());
}
BENCHMARK(BM_DotLetters)->Unit(benchmark::kMillisecond);

// The window shown with 20 lines on the plot; false, said to the benchmark, where it does not show.
bool ShowWithCurves(TForm1& form, benchmark::State& state) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not shown");
        return false;
    }
    auto* button = form.findChild<QAbstractButton*>("BitBtn1");
    for (int i = 0; i < 20; ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    return true;
}

// A build press and the repaint of the plot area on a screen of two device pixels a pixel.
void BM_BuildAndRepaintAtRatio2(benchmark::State& state) {
    RecordingDialogs dialogs;
    TForm1 form(dialogs);
    if (!ShowWithCurves(form, state)) {
        return;
    }
    auto* button = form.findChild<QAbstractButton*>("BitBtn1");
    QWidget* plot_area = form.findChild<QWidget*>("Image1");
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        plot_area->repaint();
    }
    state.SetLabel("device pixel ratio " + std::to_string(plot_area->devicePixelRatioF()));
}
BENCHMARK(BM_BuildAndRepaintAtRatio2)->Unit(benchmark::kMillisecond);

// The plot area repainted, background and layer, with 20 curves on it, with neither the grid nor
// the axes' ticks (0), with the grid (1) and with the ticks (2): what each adds to a repaint.
void BM_RepaintPlotAreaAtRatio2(benchmark::State& state) {
    RecordingDialogs dialogs;
    TForm1 form(dialogs);
    if (!ShowWithCurves(form, state)) {
        return;
    }
    form.findChild<QAction*>("GridAction")->setChecked(state.range(0) == 1);
    form.findChild<QAction*>("TicksAction")->setChecked(state.range(0) == 2);
    QWidget* background = form.findChild<QWidget*>("Image2");
    QWidget* layer = form.findChild<QWidget*>("Image1");
    for (auto _ : state) {
        background->repaint();
        layer->repaint();
    }
    static const char* const kShown[] = {"neither", "grid", "ticks"};
    state.SetLabel(kShown[state.range(0)]);
    // Off again, so that the windows of the benchmarks after this one start without them.
    form.findChild<QAction*>("GridAction")->setChecked(false);
    form.findChild<QAction*>("TicksAction")->setChecked(false);
}
BENCHMARK(BM_RepaintPlotAreaAtRatio2)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Counts the repaints of a widget.
class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The window shown with the 20 curves of every family opened as a file, and the sine selected;
// false, said to the benchmark, where it does not show.
bool ShowWithAllFamilies(TForm1& form, benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("twenty.krivella"));
    if (WriteGraphsFile(path, TwentyCurves()) || !form.OpenGraphsFile(path)) {
        state.SkipWithError("the curves were not opened");
        return false;
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not shown");
        return false;
    }
    auto* list = form.findChild<QListView*>("CurveList");
    list->setCurrentIndex(list->model()->index(3, 0));  // y = sin(3x)
    return true;
}

// One step of the trace along the sine among 20 curves of every family, with the special points
// shown: the key, the point moved and snapped, and the plot's layer and overlays repainted.
void BM_TraceStep(benchmark::State& state) {
    RecordingDialogs dialogs;
    TForm1 form(dialogs);
    if (!ShowWithAllFamilies(form, state)) {
        return;
    }
    form.findChild<QAction*>("PointsAction")->setChecked(true);
    form.findChild<QAction*>("TraceAction")->trigger();
    QWidget* layer = form.findChild<QWidget*>("Image1");
    QTest::keyClick(layer, Qt::Key_Home);
    PaintCounter counter;
    layer->installEventFilter(&counter);
    int step = 0;
    for (auto _ : state) {
        // There and back across the plot.
        QTest::keyClick(layer, (step++ / 300) % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
        // The repaint the event loop makes of what the step changed.
        QApplication::processEvents();
    }
    if (layer->accessibleDescription().isEmpty() || counter.paints < step) {
        state.SkipWithError("no trace, or a step not repainted");
    }
    form.findChild<QAction*>("PointsAction")->setChecked(false);  // remembered otherwise
    state.SetLabel("device pixel ratio " + std::to_string(layer->devicePixelRatioF()));
}
BENCHMARK(BM_TraceStep)->Unit(benchmark::kMicrosecond);

// One step of a drag each iteration, up and down a stretch of the slider as a drag
// goes, each step repainted; with the special points while the benchmark's argument says so,
// which are off again afterwards.
void DragSlider(benchmark::State& state, TForm1& form, QSlider* slider) {
    QWidget* layer = form.findChild<QWidget*>("Image1");
    PaintCounter counter;
    layer->installEventFilter(&counter);
    slider->setSliderDown(true);
    int step = 0;
    for (auto _ : state) {
        slider->setValue(30 + (step % 40 < 20 ? step % 20 : 20 - step % 20));
        ++step;
        QApplication::processEvents();
    }
    slider->setSliderDown(false);
    if (counter.paints < step / 2) {
        state.SkipWithError("the steps were not repainted");
    }
    state.SetLabel((state.range(0) != 0 ? "points, " : "") + std::string("device pixel ratio ") +
                   std::to_string(layer->devicePixelRatioF()));
    form.findChild<QAction*>("PointsAction")->setChecked(false);
}

// One step of a slider with 20 curves of every family on the plot: the sine's k turned by a
// tenth, the curve changed in place, the list retraced and the plot repainted through the event
// loop, at the screen's device pixel ratio (2 here; QT_SCALE_FACTOR=1 in the environment for 1).
void BM_SliderStep(benchmark::State& state) {
    RecordingDialogs dialogs;
    TForm1 form(dialogs);
    if (!ShowWithAllFamilies(form, state)) {
        return;
    }
    // Without the special points (0) and with them (1), which follow every step.
    form.findChild<QAction*>("PointsAction")->setChecked(state.range(0) != 0);
    auto* slider = form.findChild<QSlider*>("CoefficientSlider_k");
    DragSlider(state, form, slider);
}
BENCHMARK(BM_SliderStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 20 typed functions of a parameter each, of one operation to twenty.
std::vector<Curve> TwentyTypedCurves() {
    const char* const texts[] = {
        "a*x^2-3",     "a*x+1",           "a/x",
        "(x-a)^2/4",   "a*@(x+10)-5",     "x^3/20-a*x",
        "a*x^3/50",    "a*(x-1)/(x+2)",   "0.5*x^3-2*x^2+3*x+(x-1)/(x+2)-@(x*x+1)+x/3-a*x^4",
        "a*x^2/4-x+2", "x^2/(a+1)-4",     "a*(x+1)*(x-2)/3",
        "a-x/2",       "(x+a)*(x-a)/5",   "a*x*x-x",
        "x/(a+x*x)",   "a*x^4/100-x^2/2", "@(100-x*x)*a",
        "a*x-x^3/30",  "2^(x/a)-1",
    };
    Plot plot = MakePlot();
    int i = 0;
    for (const char* text : texts) {
        BuildExpression(plot, text, '.', false, MakeRgb(i++ * 12, 0, 255));
    }
    return plot.curves;
}

// One step of a slider with these 20 curves on the plot: the first one's a turned by a tenth,
// the list retraced and the plot repainted, at a device pixel ratio of 2; without the special
// points (0) and with them (1).
void SliderStepAmong(benchmark::State& state, const std::vector<Curve>& curves) {
    RecordingDialogs dialogs;
    TForm1 form(dialogs);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("curves.krivella"));
    if (WriteGraphsFile(path, curves) || !form.OpenGraphsFile(path)) {
        state.SkipWithError("the curves were not opened");
        return;
    }
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    form.findChild<QAction*>("PointsAction")->setChecked(state.range(0) != 0);
    auto* list = form.findChild<QListView*>("CurveList");
    list->setCurrentIndex(list->model()->index(0, 0));
    auto* slider = form.findChild<QSlider*>("CoefficientSlider_a");
    if (slider == nullptr) {
        state.SkipWithError("no slider for a");
        return;
    }
    DragSlider(state, form, slider);
}

// Among 20 typed functions of the calculator's reading.
void BM_SliderStepAmongTypedFunctions(benchmark::State& state) {
    SliderStepAmong(state, TwentyTypedCurves());
}
BENCHMARK(BM_SliderStepAmongTypedFunctions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 20 school functions of a parameter each, as typed in the "y =" line.
std::vector<Curve> TwentySchoolFunctions() {
    const char* const texts[] = {
        "a sin x",        "ax^2 - 3",         "a/x",          "tg(x/a)",
        "a√(x + 10) − 5", "|x − a| − 1",      "a ln(x + 10)", "2sin(x − a) + 1",
        "x³/20 − ax",     "a(x − 1)/(x + 2)", "a·2^(x/4)",    "log_2(x + a + 10)",
        "a cos 2x",       "(x + a)(x − a)/5", "∛(ax)",        "x/(a + x²)",
        "a e^(−x²/8)",    "arctg(ax)",        "a|sin x|",     "0.5x^3-2x^2+3x+(x-1)/(x+2)-ax^4/30",
    };
    std::vector<Curve> curves;
    int i = 0;
    for (const char* text : texts) {
        Curve curve;
        curve.source.family = Family::Function;
        curve.source.expression = text;
        curve.style.colour = MakeRgb(i++ * 12, 0, 255);
        curves.push_back(curve);
    }
    return curves;
}

// Among 20 school functions.
void BM_SliderStepAmongSchoolFunctions(benchmark::State& state) {
    SliderStepAmong(state, TwentySchoolFunctions());
}
BENCHMARK(BM_SliderStepAmongSchoolFunctions)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        qputenv("QT_SCALE_FACTOR", "2");
    }
    QApplication application(argc, argv);
    // The view's switches go to Qt's test folders, not the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
