// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/special_dots.h"

// Copies each lettered dot's position and letter into an overlay dot, keeping the order.
std::vector<OverlayDot> SpecialDots(const PlotPoints& points) {
    std::vector<OverlayDot> dots;
    for (const LetteredDot& dot : points.Dots()) {
        dots.push_back({dot.x, dot.y, QString::fromStdString(dot.letter)});
    }
    return dots;
}
