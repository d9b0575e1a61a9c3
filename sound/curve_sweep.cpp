// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/curve_sweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/heard_curve.h"
#include "sound/tone_writer.h"
#include "plot/window_plot.h"

namespace {

// Short enough to keep the edges of a silence where they are, long enough not to click.
constexpr double kFadeSeconds = 0.005;
constexpr double kFadeStep = 1 / (kFadeSeconds * kSampleRate);
// A click is a short burst high above the tone's pitches, dying away fast.
constexpr double kClickPitch = 3000;
constexpr double kClickDecaySeconds = 0.001;
constexpr int kClickFrames = int(kClickSeconds * kSampleRate);

constexpr double kColumnsPerFrame = double(kPlotColumns) / (kSweepFrames - 1);

int FrameOf(double x) {
    return int(std::lround(ColumnOf(x) / kColumnsPerFrame));
}

double ClickAt(int frame) {
    const double t = double(frame) / kSampleRate;
    return kClickLevel * std::sin(2 * std::numbers::pi * kClickPitch * t) *
           std::exp(-t / kClickDecaySeconds);
}

}  // namespace

StereoSamples CurveSweep(const Curve& curve) {
    const HeardCurve heard = HearCurve(curve);
    // Each frame's click, as it sounds there.
    std::vector<double> clicks(kSweepFrames);
    for (const double zero : heard.zeros) {
        const int start = FrameOf(zero);
        for (int frame = start; frame < std::min(start + kClickFrames, kSweepFrames); ++frame) {
            clicks[std::size_t(frame)] += ClickAt(frame - start);
        }
    }
    StereoSamples samples;
    samples.reserve(std::size_t(kSweepFrames) * kChannels);
    ToneWriter tone(samples);
    double level = 0;
    // Kept through a silence, so that the tone fades out at the pitch it had.
    double pitch = PitchAt(0);
    for (int frame = 0; frame < kSweepFrames; ++frame) {
        const double position = frame * kColumnsPerFrame;
        const int column = std::min(int(position), kPlotColumns - 1);
        const bool joined = heard.joined[std::size_t(column)];
        if (joined) {
            const double from = *heard.heights[std::size_t(column)];
            const double to = *heard.heights[std::size_t(column) + 1];
            pitch = PitchAt(from + (to - from) * (position - column));
        }
        level = std::clamp(level + (joined ? kFadeStep : -kFadeStep), 0.0, 1.0);
        // The sweep ends in silence however the curve ends.
        level = std::min(level, (kSweepFrames - 1 - frame) * kFadeStep);
        tone.Write(pitch, kSweepLevel * level, PanAt(ColumnX(0) + position / kPixelsPerUnit),
                   clicks[std::size_t(frame)]);
    }
    return samples;
}
