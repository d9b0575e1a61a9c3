// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_sound.h"

#include <QAction>
#include <QListView>

#include "sound/curve_sweep.h"
#include "sound/trace_tone.h"
#include "sound_player/sound_output.h"
#include "ui/catcher.h"
#include "ui/dialogs.h"

namespace {

// Plays the selected curve as a sweep and the trace's steps as short tones, both through one
// output: the test's if set, otherwise the module's. The two share sweeping_, which tells whether
// the last sound started was a sweep. A tone clears it, so the next command starts a sweep instead
// of merely stopping the tone.
constexpr char kNoDevice[] = "Звук не воспроизводится: не найдено устройство вывода звука.";
constexpr char kNoModule[] = "Звук не воспроизводится: не загружается модуль вывода звука.";

}  // namespace

GraphSound::GraphSound(const std::vector<Curve>& curves, QListView* list, QAction* action,
                       Dialogs& dialogs, QObject* parent)
    : QObject(parent), curves_(curves), list_(list), dialogs_(dialogs) {
    connect(action, &QAction::triggered, this,
            [this] { RunCaught(dialogs_, [this] { Sweep(); }); });
}

SoundOutput* GraphSound::Output() {
    return test_output_ ? test_output_ : module_.Output();
}

void GraphSound::Sweep() {
    const int row = list_->currentIndex().row();
    if (row < 0 || row >= int(curves_.size())) {
        return;
    }
    SoundOutput* output = Output();
    if (!output) {
        SaySilent(kNoModule);
        return;
    }
    // sweeping_ stays true after a sweep has run out, so Playing() is asked too; otherwise the
    // next command would stop silence instead of playing.
    if (sweeping_ && output->Playing()) {
        output->Stop();
        sweeping_ = false;
        return;
    }
    sweeping_ = output->Play(CurveSweep(curves_[std::size_t(row)]));
    if (!sweeping_) {
        SaySilent(kNoDevice);
    }
}

void GraphSound::Tone(double x, std::optional<double> y) {
    // Worked out only where it can be heard: a trace step has little time.
    SoundOutput* output = Output();
    if (!output) {
        return;
    }
    const StereoSamples tone = TraceTone(x, y);
    if (!tone.empty()) {
        output->Play(tone);
        sweeping_ = false;
    }
}

void GraphSound::SaySilent(const char* why) {
    // One flag serves both messages: once either has been shown, neither appears again.
    if (!said_) {
        said_ = true;
        dialogs_.ShowMessage(why);
    }
}
