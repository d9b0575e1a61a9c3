// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtPlugin>

#include "sound/stereo_samples.h"

// Where the window's sounds go: the player module's audio output (audio_sink_output.h), which
// the window loads when a sound is first asked for, or a test's recorder.
class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Plays the samples in place of whatever is playing; false where there is no device to play
    // them on.
    virtual bool Play(const StereoSamples& samples) = 0;
    virtual void Stop() = 0;
    // From Play until its last sample has been played, or Stop.
    virtual bool Playing() const = 0;
};

#define KRIVELLA_SOUND_OUTPUT_IID "io.github.krivella.Krivella.SoundOutput/1"
Q_DECLARE_INTERFACE(SoundOutput, KRIVELLA_SOUND_OUTPUT_IID)
