// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "study/intervals.h"
#include "study/properties.h"

// What sampling a function of x on the plot's segment finds: a sample every 0.05, each
// feature between samples refined to kScanPrecision in x.

constexpr double kSegmentEnd = 10;  // the segment is [-10; 10]
constexpr int kScanIntervals = 400;
constexpr double kScanPrecision = 1e-9;

// Values from `from` to `to`; an end may be infinite, and is then open.
struct Stretch {
    double from;
    double to;
    bool from_closed;
    bool to_closed;
};

struct Extremum {
    double x;
    double y;
    bool maximum;
};

struct ExpressionShape {
    // It cannot be worked out at any sample; nothing else is filled then.
    bool nowhere = false;
    // Where it can be worked out: between the gaps and the poles.
    std::vector<Stretch> domain;
    // Sign changes, touching zeros and zeros at the end of a gap; all of them from left to right.
    std::vector<double> zeros;
    std::vector<Extremum> extrema;
    // Where the values run off to infinity.
    std::vector<double> poles;
    std::vector<Stretch> positive;
    std::vector<Stretch> negative;
    std::vector<std::pair<Stretch, Trend>> trends;
    // The values, as a union of stretches.
    std::vector<Stretch> range;
    std::optional<double> y_intercept;
    // Every sample gave this value.
    std::optional<double> constant;
    // As it holds on every sample.
    Parity parity = Parity::Neither;
};

// The function sampled: its value at x, or nothing where it cannot be worked out there.
using SampledFunction = std::function<std::optional<double>(double)>;

ExpressionShape ScanFunction(const SampledFunction& f);
