// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

// Sound as the program makes it: 16-bit samples, left and right in turn, kSampleRate frames (a
// left and a right sample each) a second.
inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

using StereoSamples = std::vector<std::int16_t>;
