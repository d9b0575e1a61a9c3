// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pitch_and_pan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plot/window_plot.h"

namespace {

constexpr double kLowestPitch = 200;
// From the bottom of the plot to its top the pitch rises by this factor.
constexpr double kPitchRange = 5;

}  // namespace

double PitchAt(double y) {
    static const double kLogRange = std::log(kPitchRange);
    return kLowestPitch * std::exp(kLogRange * (y + kPlotEnd) / (2 * kPlotEnd));
}

Pan PanAt(double x) {
    const double across = (std::clamp(x, -kPlotEnd, kPlotEnd) + kPlotEnd) / (2 * kPlotEnd);
    const double angle = across * std::numbers::pi / 2;
    return {std::cos(angle), std::sin(angle)};
}
