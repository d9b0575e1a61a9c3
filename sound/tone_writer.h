// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/pitch_and_pan.h"
#include "sound/stereo_samples.h"

// A sine tone written frame by frame whose phase runs on from each frame to the next, so that
// its pitch and loudness may change at any frame without a click.
class ToneWriter {
  public:
    explicit ToneWriter(StereoSamples& samples) : samples_(samples) {}

    // One frame of the tone at `frequency`, `level` of full scale, with `added` (a click, say)
    // over it, both placed by `pan`. Louder than full scale is cut to it.
    void Write(double frequency, double level, Pan pan, double added = 0);

  private:
    StereoSamples& samples_;
    double phase_ = 0;  // in cycles, from 0 to 1
};
