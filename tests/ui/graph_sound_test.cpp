// SPDX-License-Identifier: GPL-3.0-or-later
// "Звуковой график" and the trace's tones on the window: what reaches the sound output, and what
// the window says where nothing can be played.
#include <QAction>
#include <QListView>
#include <QTest>
#include <vector>

#include "plot/curve_function.h"
#include "sound/curve_sweep.h"
#include "sound/trace_tone.h"
#include "sound_player/sound_output.h"
#include "plot/window_plot.h"
#include "tests/support/family_curve.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"

namespace {

const std::string kNoDevice = "Звук не воспроизводится: не найдено устройство вывода звука.";
const std::string kNoModule = "Звук не воспроизводится: не загружается модуль вывода звука.";

// Keeps what it is given to play; a sound plays until the test ends it or stops it.
class RecordingOutput final : public SoundOutput {
  public:
    bool Play(const StereoSamples& samples) override {
        if (!device) {
            return false;
        }
        played.push_back(samples);
        playing = true;
        return true;
    }
    void Stop() override {
        ++stops;
        playing = false;
    }
    bool Playing() const override { return playing; }

    bool device = true;
    std::vector<StereoSamples> played;
    int stops = 0;
    bool playing = false;
};

// The tone of the trace on y = ln x at pixel column `column`.
StereoSamples LogarithmTone(int column) {
    const double x = ColumnX(column);
    return TraceTone(x, CurveFunction(FamilyCurve(Family::Logarithm, {1}).source).At(x));
}

}  // namespace

class GraphSoundTest : public WindowFixture {
    Q_OBJECT

  private:
    QAction* SoundAction() const { return Control<QAction>("SoundAction"); }
    QListView* List() const { return Control<QListView>("CurveList"); }
    void Select(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
    // The line y = 2x + 1, then the parabola y = x² - 1, the parabola selected.
    void BuildLineAndParabola() {
        SetText("Edit1", "2");
        SetText("Edit2", "1");
        Click("BitBtn1");
        Open(1);
        SetText("Edit5", "-1");
        Click("BitBtn3");
    }
    QWidget* Plot() const { return Control("Image1"); }
    void Press(Qt::Key key) { QTest::keyClick(Plot(), key); }

    RecordingOutput output_;

  private slots:
    void init() {
        output_ = {};
        OpenWindow();
        form_->SetSoundOutput(&output_);
    }
    void cleanup() { CloseWindow(); }

    // Off with no curve to hear, as "Исследование функции…" is; on once one is selected.
    void offWithoutSelectedCurve() {
        QVERIFY(!SoundAction()->isEnabled());
        SoundAction()->trigger();
        QVERIFY(output_.played.empty());
        QVERIFY(dialogs_->shown.empty());
        BuildLineAndParabola();
        QVERIFY(SoundAction()->isEnabled());
        QCOMPARE(SoundAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+A")));
    }

    // The selected curve's sweep goes to the output; pressed while it plays, the command stops
    // it, and pressed again it plays it anew.
    void playsAndStopsTheSelectedCurve() {
        BuildLineAndParabola();
        Select(0);
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(output_.played.size(), std::size_t(1));
        QVERIFY(output_.played[0] == CurveSweep(FamilyCurve(Family::Line, {2, 1})));
        SoundAction()->trigger();
        QCOMPARE(output_.stops, 1);
        QCOMPARE(output_.played.size(), std::size_t(1));
        Select(1);
        SoundAction()->trigger();
        QCOMPARE(output_.played.size(), std::size_t(2));
        QVERIFY(output_.played[1] == CurveSweep(FamilyCurve(Family::Parabola, {1, 0, -1})));
        // Played to its end, the next press plays it again.
        output_.playing = false;
        SoundAction()->trigger();
        QCOMPARE(output_.played.size(), std::size_t(3));
        QVERIFY(dialogs_->shown.empty());
    }

    // Without a device, or without the player module (none lies beside the tests), the command
    // says so once, and nothing else changes.
    void saysOnceThatNothingPlays_data() {
        QTest::addColumn<bool>("module");
        QTest::addColumn<QString>("message");
        QTest::newRow("no device") << true << QString::fromStdString(kNoDevice);
        QTest::newRow("no module") << false << QString::fromStdString(kNoModule);
    }
    void saysOnceThatNothingPlays() {
        QFETCH(bool, module);
        QFETCH(QString, message);
        output_.device = false;
        if (!module) {
            form_->SetSoundOutput(nullptr);
        }
        BuildLineAndParabola();
        const std::vector<Curve> curves = form_->PlotState().curves;
        const QImage plot = Grab("Image1");
        SoundAction()->trigger();
        SoundAction()->trigger();
        QCOMPARE(dialogs_->shown, std::vector<std::string>{"message: " + message.toStdString()});
        QVERIFY(form_->PlotState().curves == curves);
        QCOMPARE(Grab("Image1"), plot);
        QCOMPARE(List()->currentIndex().row(), 1);
    }

    // Each step of the trace plays the point's tone in place of what plays; where the curve is
    // not defined there is none.
    void traceStepsPlayTones() {
        Open(5);  // y = ln x
        Click("BitBtn7");
        SoundAction()->trigger();
        Control<QAction>("TraceAction")->trigger();
        Press(Qt::Key_Right);
        // From x = 0.1 back to 0.05, and to 0, where ln x is not defined.
        Press(Qt::Key_Left);
        Press(Qt::Key_Left);
        Press(Qt::Key_Left);
        const std::vector<StereoSamples> expected = {
            CurveSweep(FamilyCurve(Family::Logarithm, {1})), LogarithmTone(201), LogarithmTone(202),
            LogarithmTone(201)};
        QCOMPARE(output_.played.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QVERIFY2(output_.played[i] == expected[i], QByteArray::number(qulonglong(i)));
        }
        // The tone took the sweep's place: the command plays the sweep again, not stops it.
        SoundAction()->trigger();
        QCOMPARE(output_.stops, 0);
        QCOMPARE(output_.played.size(), expected.size() + 1);
    }

    // Without a device the trace is silent and says nothing.
    void traceWithoutDeviceSaysNothing() {
        output_.device = false;
        BuildLineAndParabola();
        Control<QAction>("TraceAction")->trigger();
        Press(Qt::Key_Right);
        QVERIFY(dialogs_->shown.empty());
    }
};

QTEST_MAIN(GraphSoundTest)
#include "graph_sound_test.moc"
