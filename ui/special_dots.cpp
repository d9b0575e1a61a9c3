#include "ui/special_dots.h"

#include "study/plot_points.h"

std::vector<OverlayDot> SpecialDots(const std::vector<Curve>& curves, char separator) {
    const PlotPoints points(curves, separator);
    std::vector<OverlayDot> dots;
    for (const LetteredDot& dot : points.Dots()) {
        dots.push_back({dot.x, dot.y, QString::fromStdString(dot.letter)});
    }
    return dots;
}
