// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/tone_writer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kFullScale = std::numeric_limits<std::int16_t>::max();

std::int16_t SampleOf(double value) {
    // Clamped before the narrowing, as tone and click can add up past 1: 1.3 gives 32767.
    return std::int16_t(std::lround(std::clamp(value, -1.0, 1.0) * kFullScale));
}

}  // namespace

void ToneWriter::Write(double frequency, double level, Pan pan, double added) {
    const double value = level * std::sin(2 * std::numbers::pi * phase_) + added;
    samples_.push_back(SampleOf(value * pan.left));
    samples_.push_back(SampleOf(value * pan.right));
    phase_ += frequency / kSampleRate;
    // Dropping whole cycles leaves the sine unchanged and the phase small: 1.005 becomes 0.005.
    phase_ -= std::floor(phase_);
}
