// SPDX-License-Identifier: GPL-3.0-or-later
// The exact study of typed functions through the algebra worker built here. The targets: the
// first exact study, the worker's start included, within 1 s; a warm study of a function of 20
// operations within 300 ms; `krivella --study` of a file of 40 school functions within 10 s; the
// window's thread never held more than 16 ms by one event meanwhile.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "files/graphs_file.h"
#include "plot/curve_function.h"
#include "study/exact_answers.h"
#include "study/study.h"
#include "study/typed_study.h"
#include "ui/cas_client.h"

namespace {

const QString kWorker = QStringLiteral(KRIVELLA_CAS_PATH);

Curve Typed(const std::string& text) {
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = text;
    ReadCurveText(curve.source);
    return curve;
}

// Asked, waited for and written, as the dialog shows it when the answer comes.
Study ExactStudy(CasClient& worker, const Curve& curve) {
    worker.Ask(RequestText(*TypedStudyRequest(curve.source)));
    worker.WaitForAll();
    return StudyCurve(curve, '.');
}

void BM_FirstExactStudy(benchmark::State& state) {
    const Curve curve = Typed("(x^2-1)/(x-2)");
    for (auto _ : state) {
        ExactAnswers::Shared().Clear();
        CasClient worker(kWorker);
        const Study study = ExactStudy(worker, curve);
        if (!study.exact) {
            state.SkipWithError("the study is not exact");
            return;
        }
    }
}
BENCHMARK(BM_FirstExactStudy)->Unit(benchmark::kMillisecond);

// 20 operations: powers, products, sums and a quotient; a new constant each time, so that each
// study asks the worker.
std::string TwentyOperations(int i) {
    return "(x^3-" + std::to_string(i % 7 + 2) + "*x^2+x-1)/(x^2+1)+(2*x-1)*(x+3)-x^4/5+(x-1)^2*x";
}

void BM_WarmStudy(benchmark::State& state) {
    CasClient worker(kWorker);
    ExactStudy(worker, Typed("x^2"));
    int i = 0;
    for (auto _ : state) {
        ExactAnswers::Shared().Clear();
        benchmark::DoNotOptimize(ExactStudy(worker, Typed(TwentyOperations(i++))));
    }
}
BENCHMARK(BM_WarmStudy)->Unit(benchmark::kMillisecond);

// Forty school functions as a pupil types them on the school line.
std::vector<Curve> FortyFunctions() {
    const char* texts[] = {
        "x^2-2x-1",     "(x^2-1)/(x-2)", "x^3-3x",       "√(x+3)",        "|x-2|",
        "√(x^2-4)",     "1/x",           "1/(x^2-4)",    "x/(x^2+1)",     "x+1/x",
        "(x-1)/(x+1)",  "x^4-2x^2",      "√(4-x^2)",     "ln x",          "ln(x^2-1)",
        "e^x-3",        "x e^x",         "ln x/x",       "2^x",           "lg(x-1)",
        "log_2 x",      "arcsin x",      "arccos x",     "tg x",          "ctg x",
        "sin x",        "cos 2x",        "sin x - 0.5",  "sin x + cos x", "3sin(2x-1)",
        "|x^2-4|",      "|x|-1",         "(2x+1)/(x-3)", "x^2/(x-1)",     "(x^2-4)/(x^2-1)",
        "(x-1)^2(x+2)", "e^(-x^2)",      "x ln x",       "x-ln x",        "√x+1",
    };
    std::vector<Curve> curves;
    for (const char* text : texts) {
        Curve curve;
        curve.source.family = Family::Function;
        curve.source.expression = text;
        ReadCurveText(curve.source);
        curve.style.colour = 0xFF0000FFu;
        curves.push_back(curve);
    }
    return curves;
}

void BM_StudyFileOfForty(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Функции.krivella"));
    if (WriteGraphsFile(path, FortyFunctions())) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        QProcess program;
        program.start(QStringLiteral(KRIVELLA_PROGRAM_PATH), {QStringLiteral("--study"), path});
        if (!program.waitForFinished(60000) || program.exitCode() != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}
BENCHMARK(BM_StudyFileOfForty)->Unit(benchmark::kMillisecond);

// Times each event it hands out: how long the window's thread was held by one handler.
class TimedApplication final : public QCoreApplication {
  public:
    using QCoreApplication::QCoreApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        QElapsedTimer clock;
        clock.start();
        const bool handled = QCoreApplication::notify(receiver, event);
        longest_event_ns = std::max(longest_event_ns, clock.nsecsElapsed());
        return handled;
    }

    qint64 longest_event_ns = 0;
};

// The worker started, asked and its answers studied as the dialog studies them, all from the
// event loop.
void BM_WindowThreadWhileStudying(benchmark::State& state) {
    auto& application = *static_cast<TimedApplication*>(QCoreApplication::instance());
    const std::vector<Curve> curves = FortyFunctions();
    qint64 longest = 0;
    for (auto _ : state) {
        ExactAnswers::Shared().Clear();
        CasClient worker(kWorker);
        QEventLoop loop;
        std::size_t next = 0;
        const auto ask = [&] {
            if (next == curves.size()) {
                loop.quit();
                return;
            }
            worker.Ask(RequestText(*TypedStudyRequest(curves[next].source)));
        };
        QObject::connect(&worker, &CasClient::Answered, [&] {
            benchmark::DoNotOptimize(StudyCurve(curves[next++], '.'));
            QTimer::singleShot(0, ask);
        });
        QObject::connect(&worker, &CasClient::Failed, [&] {
            ++next;
            QTimer::singleShot(0, ask);
        });
        application.longest_event_ns = 0;
        QTimer::singleShot(0, ask);
        loop.exec();
        longest = std::max(longest, application.longest_event_ns);
    }
    state.counters["longest_event_ms"] = double(longest) / 1e6;
}
BENCHMARK(BM_WindowThreadWhileStudying)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    TimedApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
