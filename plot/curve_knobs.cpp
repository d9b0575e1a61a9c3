// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_knobs.h"

#include <algorithm>
#include <cmath>

#include "calc/parameters.h"
#include "plot/curve_function.h"
#include "plot/curve_kinds.h"
#include "plot/families.h"

// Lists the numbers a user can turn on a curve, and reads, sets, checks and moves them. Each knob
// carries an index and a flag choosing between parameters and coefficients, which KnobValue and
// SetKnob follow without checking. SetKnob stores any value; KnobRefusal is the separate test for
// it.
std::vector<Knob> KnobsOf(const Curve& curve) {
    std::vector<Knob> knobs;
    if (IsTyped(curve.source.family)) {
        for (const char letter : SourceParameters(curve.source)) {
            knobs.push_back({letter, *ParameterIndex(letter), true});
        }
        return knobs;
    }
    const CurveKind& kind = KindOf(curve.source.family);
    for (std::size_t i = 0; kind.letters[i] != '\0'; ++i) {
        knobs.push_back({kind.letters[i], i, false, i == 0 && kind.positive_first});
    }
    return knobs;
}

double KnobValue(const Curve& curve, const Knob& knob) {
    return knob.parameter ? curve.source.parameters[knob.index]
                          : curve.source.coefficients[knob.index];
}

void SetKnob(Curve& curve, const Knob& knob, double value) {
    (knob.parameter ? curve.source.parameters[knob.index] : curve.source.coefficients[knob.index]) =
        value;
}

std::optional<std::string> KnobRefusal(const Knob& knob, double value) {
    // Written as a negation so that NaN is refused too.
    if (knob.positive && !(value > 0)) {
        return kLogarithmMessage;
    }
    return std::nullopt;
}

std::size_t MostKnobs(const std::vector<Curve>& curves) {
    std::size_t most = 0;
    for (const Curve& curve : curves) {
        most = std::max(most, KnobsOf(curve).size());
        if (most == kParameterCount) {
            break;  // no curve has more
        }
    }
    return most;
}

double Turned(double value, double delta) {
    // Twelve decimals hold every step of a hundredth exactly and keep far below what is shown.
    constexpr double kGrain = 1e12;
    const double turned = value + delta;
    // 0.1 + 0.2 comes out as 0.3 here. If the scaling overflows, the unrounded sum is returned.
    const double rounded = std::round(turned * kGrain) / kGrain;
    return std::isfinite(rounded) ? rounded : turned;
}

double SweptValue(double start, double low, double high, double seconds) {
    // Also keeps the division below from dividing by zero.
    if (!(high > low)) {
        return low;
    }
    // In sweeps from low: 0 at low, 1 at high, 2 back at low.
    const double from = (std::clamp(start, low, high) - low) / (high - low);
    // From 5 in the range 0 to 10, one kSweepSeconds later this is 1.5, so the share is 0.5: back
    // at 5, moving down.
    const double sweeps = std::fmod(from + std::max(0.0, seconds) / kSweepSeconds, 2.0);
    const double share = sweeps <= 1 ? sweeps : 2 - sweeps;
    // Rounding to hundredths can pass a limit, as 0.125 becomes 0.13, so the result is clamped
    // again.
    return std::clamp(std::round((low + share * (high - low)) * 100) / 100, low, high);
}
