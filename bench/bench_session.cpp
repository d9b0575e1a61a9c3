// SPDX-License-Identifier: GPL-3.0-or-later
// The session kept while the plot changes 100 times a second, as a drag changes it: how long the
// window's thread goes at most without turning to its events. The keeper makes and writes the
// file on a thread of its own; written on the window's thread instead, for comparison.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "files/graphs_file.h"
#include "ui/session_keeper.h"

namespace {

constexpr int kChanges = 100;
constexpr int kChangeIntervalMs = 10;
constexpr int kTickMs = 1;

// Lines and parabolas, with a typed expression every tenth curve.
std::vector<Curve> Curves(int count) {
    std::vector<Curve> curves(std::size_t(count), Curve{});
    for (int i = 0; i < count; ++i) {
        Curve& curve = curves[std::size_t(i)];
        curve.source.family = i % 10 == 9 ? Family::Expression
                              : i % 2     ? Family::Parabola
                                          : Family::Line;
        curve.source.coefficients = {0.25 * i, -1.5, 3};
        if (curve.source.family == Family::Expression) {
            curve.source.expression = "0.5x^2-3*sin(x)+" + std::to_string(i);
        }
        curve.style.colour = MakeRgb(i % 256, 0, 255);
    }
    return curves;
}

// Who writes each change; nobody, for what the machine itself holds the thread up.
enum class Writer { Keeper, WindowThread, Nobody };

// Times each event it hands out: how long the window's thread was held by one handler, whatever
// else the machine was doing.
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

    static TimedApplication& Instance() {
        return *static_cast<TimedApplication*>(QCoreApplication::instance());
    }

    qint64 longest_event_ns = 0;
};

struct Stalls {
    double longest_gap_ms = 0;    // beyond a 1 ms tick, between two of its runs
    double longest_event_ms = 0;  // of one event's handling
};

// The window's thread over 100 changes at 10 ms apart, each kept.
Stalls LongestStalls(std::vector<Curve>& curves, const QString& folder, Writer writer) {
    SessionKeeper keeper(folder);
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 last_tick = 0;
    qint64 longest_gap = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(kTickMs);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest_gap = std::max(longest_gap, now - last_tick);
        last_tick = now;
    });
    int changes = 0;
    QTimer change;
    change.setTimerType(Qt::PreciseTimer);
    change.setInterval(kChangeIntervalMs);
    QObject::connect(&change, &QTimer::timeout, [&] {
        curves.front().source.coefficients[1] = ++changes;
        if (writer == Writer::Keeper) {
            keeper.Changed(curves);
        } else if (writer == Writer::WindowThread) {
            WriteGraphsFile(keeper.FilePath(), curves);
        }
        if (changes == kChanges) {
            loop.quit();
        }
    });
    TimedApplication::Instance().longest_event_ns = 0;
    clock.start();
    tick.start();
    change.start();
    loop.exec();
    return {double(longest_gap) / 1e6 - kTickMs,
            double(TimedApplication::Instance().longest_event_ns) / 1e6};
}

void BM_SessionWhileChanging(benchmark::State& state, Writer writer) {
    std::vector<Curve> curves = Curves(int(state.range(0)));
    QTemporaryDir folder;
    Stalls longest;
    for (auto _ : state) {
        const Stalls stalls = LongestStalls(curves, folder.path(), writer);
        longest.longest_gap_ms = std::max(longest.longest_gap_ms, stalls.longest_gap_ms);
        longest.longest_event_ms = std::max(longest.longest_event_ms, stalls.longest_event_ms);
    }
    state.counters["longest_stall_ms"] = longest.longest_gap_ms;
    state.counters["longest_event_ms"] = longest.longest_event_ms;
    state.counters["file_kB"] = double(FormatGraphs(curves).size()) / 1024;
}
BENCHMARK_CAPTURE(BM_SessionWhileChanging, Keeper, Writer::Keeper)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SessionWhileChanging, WindowThread, Writer::WindowThread)
    ->Arg(1'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SessionWhileChanging, Nobody, Writer::Nobody)
    ->Arg(1'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What one change costs the window's thread: the copy of the list handed to the keeper.
void BM_SessionChange(benchmark::State& state) {
    const std::vector<Curve> curves = Curves(int(state.range(0)));
    QTemporaryDir folder;
    SessionKeeper keeper(folder.path(), std::chrono::hours(1));
    for (auto _ : state) {
        keeper.Changed(curves);
    }
}
BENCHMARK(BM_SessionChange)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// A whole session made and written: the work the keeper's thread does for a change.
void BM_SessionWrite(benchmark::State& state) {
    const std::vector<Curve> curves = Curves(int(state.range(0)));
    QTemporaryDir folder;
    SessionKeeper keeper(folder.path());
    for (auto _ : state) {
        if (keeper.KeepNow(curves)) {
            state.SkipWithError("the session was not written");
        }
    }
}
BENCHMARK(BM_SessionWrite)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// What the start spends looking for a session to offer back: the newest three, the newest held
// by a running program (this one), the next left open by a killed one.
void BM_LookForSessionLeftOpen(benchmark::State& state) {
    QTemporaryDir folder;
    SessionKeeper running(folder.path());
    for (int i = 0; i < 2; ++i) {
        const QString session = folder.filePath(QStringLiteral("session-%1.krivella").arg(i));
        WriteGraphsFile(session, Curves(10));
        WriteSessionState(session, {{}, true, 10, false});
    }
    running.KeepNow(Curves(10));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SessionKeeper::LeftOpen(folder.path()));
    }
}
BENCHMARK(BM_LookForSessionLeftOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    TimedApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
