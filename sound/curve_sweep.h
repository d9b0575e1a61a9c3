// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/curve.h"
#include "sound/stereo_samples.h"

// The curve heard from x = -10 to x = 10 in kSweepSeconds: a tone whose pitch follows y
// (sound/pitch_and_pan.h) and that moves from the left speaker to the right with x, silent where
// the curve is not defined or off the plot and fading in and out at the ends of each silence, and
// a click where it meets the x axis.
inline constexpr double kSweepSeconds = 3;
inline constexpr int kSweepFrames = int(kSweepSeconds * kSampleRate);

// The tone's loudness, of full scale; a click goes over it, louder.
inline constexpr double kSweepLevel = 0.4;
inline constexpr double kClickLevel = 0.9;
inline constexpr double kClickSeconds = 0.004;

// kSweepFrames frames. Never throws for a curve that cannot be worked out: it gives silence.
StereoSamples CurveSweep(const Curve& curve);
