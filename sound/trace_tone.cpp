// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/trace_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/tone_writer.h"
#include "plot/window_plot.h"

namespace {

constexpr int kFadeFrames = int(0.01 * kSampleRate);

// A raised cosine over the first and last kFadeFrames.
double FadeAt(int frame) {
    // Distance to the nearer end: 0 on the first and the last frame, so the tone starts and stops
    // at silence.
    const int from_edge = std::min(frame, kToneFrames - 1 - frame);
    if (from_edge >= kFadeFrames) {
        return 1;
    }
    // With 441 fade frames, frame 147 is a third of the way: (1 - cos 60°) / 2 = 0.25.
    return (1 - std::cos(std::numbers::pi * from_edge / kFadeFrames)) / 2;
}

}  // namespace

StereoSamples TraceTone(double x, std::optional<double> y) {
    // The plot's edges count as on it: y = 10 sounds, 10.01 gives no samples.
    if (!y || !OnPlot(x, *y)) {
        return {};
    }
    StereoSamples samples;
    samples.reserve(std::size_t(kToneFrames) * kChannels);
    ToneWriter tone(samples);
    const double pitch = PitchAt(*y);
    const Pan pan = PanAt(x);
    for (int frame = 0; frame < kToneFrames; ++frame) {
        tone.Write(pitch, kToneLevel * FadeAt(frame), pan);
    }
    return samples;
}
