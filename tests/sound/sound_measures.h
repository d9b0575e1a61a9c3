// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "sound/stereo_samples.h"

// What a test hears in samples: frames are counted from 0, a channel is 0 (left) or 1 (right).

inline int FrameCount(const StereoSamples& samples) {
    return int(samples.size()) / kChannels;
}

inline int Sample(const StereoSamples& samples, int frame, int channel) {
    return samples[std::size_t(frame * kChannels + channel)];
}

inline int FrameAt(double seconds) {
    return int(std::lround(seconds * kSampleRate));
}

// Of both channels together, which only a change of the tone's sign makes cross 0: the
// crossings from `from` to `to` (frames), each placed between its frames, and the pitch from the
// first to the last. 0 with fewer than two crossings.
inline double MeasuredPitch(const StereoSamples& samples, int from, int to) {
    std::vector<double> crossings;
    const auto both = [&](int frame) {
        return double(Sample(samples, frame, 0)) + Sample(samples, frame, 1);
    };
    for (int frame = from; frame + 1 < to; ++frame) {
        const double a = both(frame);
        const double b = both(frame + 1);
        if ((a < 0 && b >= 0) || (a >= 0 && b < 0)) {
            crossings.push_back(frame + a / (a - b));
        }
    }
    if (crossings.size() < 2) {
        return 0;
    }
    const double periods = double(crossings.size() - 1) / 2;
    return periods * kSampleRate / (crossings.back() - crossings.front());
}

// The root mean square of one channel over frames [from, to), of full scale.
inline double Loudness(const StereoSamples& samples, int channel, int from, int to) {
    double sum = 0;
    for (int frame = from; frame < to; ++frame) {
        const double value = Sample(samples, frame, channel) / 32767.0;
        sum += value * value;
    }
    return std::sqrt(sum / std::max(1, to - from));
}

inline bool Silent(const StereoSamples& samples, int from, int to) {
    for (int frame = from; frame < to; ++frame) {
        if (Sample(samples, frame, 0) != 0 || Sample(samples, frame, 1) != 0) {
            return false;
        }
    }
    return true;
}

// The first frame of each burst louder than `level` of full scale on either channel; bursts
// closer than 10 ms are one.
inline std::vector<int> LoudBursts(const StereoSamples& samples, double level) {
    const int threshold = int(level * 32767);
    const int apart = FrameAt(0.01);
    std::vector<int> starts;
    int last_loud = -apart;
    for (int frame = 0; frame < FrameCount(samples); ++frame) {
        if (std::abs(Sample(samples, frame, 0)) <= threshold &&
            std::abs(Sample(samples, frame, 1)) <= threshold) {
            continue;
        }
        if (frame - last_loud >= apart) {
            starts.push_back(frame);
        }
        last_loud = frame;
    }
    return starts;
}
