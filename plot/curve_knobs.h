// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "plot/curve.h"

// The numbers of a curve that a pupil may turn, each by its letter: a family's coefficients (k
// and b; a, b and c; k), or the parameters a typed function uses (calc/parameters.h). The window
// shows a slider for each and changes the curve in place.
struct Knob {
    char letter;
    // Its place in the curve's coefficients, or in its parameters for a typed function.
    std::size_t index;
    bool parameter = false;
    // Only a value above 0 makes the curve, as a logarithm's k.
    bool positive = false;

    friend bool operator==(const Knob&, const Knob&) = default;
};

// In the order the family's formula names them; none for a curve without any.
std::vector<Knob> KnobsOf(const Curve& curve);
double KnobValue(const Curve& curve, const Knob& knob);
void SetKnob(Curve& curve, const Knob& knob, double value);
// Why the knob cannot take the value, in the words of its curve's page; nothing when it can.
std::optional<std::string> KnobRefusal(const Knob& knob, double value);
// The most knobs any of the curves has.
std::size_t MostKnobs(const std::vector<Curve>& curves);

// A value turned by `delta`, without the binary noise that adding tenths leaves behind
// (0.1 + 0.2 is 0.3, not 0.30000000000000004).
double Turned(double value, double delta);

// A knob that plays sweeps from `low` to `high` and back, this long each way.
inline constexpr double kSweepSeconds = 5;

// Where a knob that started playing at `start` is after `seconds`: on its way up first, turning
// at `high` and at `low`, to a hundredth. A start outside the range begins at its nearer end.
double SweptValue(double start, double low, double high, double seconds);
