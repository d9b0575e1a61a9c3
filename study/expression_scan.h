#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/parameters.h"
#include "study/intervals.h"
#include "study/properties.h"

// What sampling a typed expression on the plot's segment finds: a sample every 0.05, each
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
    // Why the expression cannot be worked out at any sample; nothing else is filled then.
    std::string error;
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

// Works the expression out as a curve does, its parameters standing for their values, with a
// calculator state of its own that reads its numbers with the decimal separator; the brackets
// must pair (a bracket fault would reach the message dialog).
ExpressionShape ScanExpression(const std::string& text, const ParameterValues& parameters,
                               char separator);
