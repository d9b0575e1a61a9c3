#include "ui/special_dots.h"

#include "study/plot_points.h"

std::vector<OverlayDot> SpecialDots(const std::vector<Curve>& curves, char separator) {
    std::vector<OverlayDot> dots;
    for (const LetteredDot& dot : PlotPoints(curves, separator).Dots()) {
        dots.push_back({dot.x, dot.y, QString::fromStdString(dot.letter)});
    }
    return dots;
}
