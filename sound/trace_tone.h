// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "sound/stereo_samples.h"

// A step of the trace heard: a short tone at the point's height, placed by its x, faded in and
// out (sound/pitch_and_pan.h).
inline constexpr double kToneSeconds = 0.07;
inline constexpr int kToneFrames = int(kToneSeconds * kSampleRate);
inline constexpr double kToneLevel = 0.4;

// kToneFrames frames; none where the point has no value or lies off the plot.
StereoSamples TraceTone(double x, std::optional<double> y);
