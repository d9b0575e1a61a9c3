// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/points_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "study/found_points.h"
#include "study/plot_points.h"
#include "tests/study/study_lines.h"

namespace {

// Every point with its letter, kind, curves and place as written, the points on each curve and
// the dots: all a find gives.
std::vector<std::string> Everything(const FoundPoints& found) {
    const PlotPoints plot = PlotPoints::Written(std::make_shared<const FoundPoints>(found), '.');
    std::vector<std::string> texts;
    for (const SpecialPoint& p : plot.Points()) {
        texts.push_back(p.letter + " " + std::to_string(int(p.kind)) + " " +
                        std::to_string(p.curve) + "/" + std::to_string(p.other) + " " +
                        PointText(p.x, p.y) + (p.approximate ? " ~" : ""));
    }
    for (std::size_t curve = 0; curve < found.curves().size(); ++curve) {
        std::string on = "on " + std::to_string(curve) + ":";
        for (std::size_t point : found.PointsOn(curve)) {
            on += " " + std::to_string(point);
        }
        texts.push_back(on);
    }
    for (const LetteredDot& dot : found.Dots()) {
        texts.push_back(dot.letter + " dot " + std::to_string(dot.x) + " " + std::to_string(dot.y));
    }
    texts.push_back("left out " + std::to_string(found.LeftOut()));
    return texts;
}

using Change = std::function<void(std::vector<Curve>&)>;

// A sequence of changes such as the window makes; after each, a find through one cache kept all
// along gives what a fresh find gives, letters and all.
TEST(PointsCacheTest, AFindAfterChangesIsAFreshFind) {
    std::vector<Curve> curves = {FamilyCurve(Family::Parabola, {1, -2, -1}),
                                 ExpressionCurveOf("a*x^2-3"), FamilyCurve(Family::Line, {2, 1}),
                                 ExpressionCurveOf("sqrt(x+4)"), ExpressionCurveOf("1/x")};
    const std::vector<Change> changes = {
        [](auto&) {},
        // A step of a slider, one way and back.
        [](auto& c) { c[1].source.parameters[0] = 0.5; },
        [](auto& c) { c[0].source.coefficients[2] = 2; },
        [](auto& c) { c[0].source.coefficients[2] = -1; },
        // The colour alone, then a curve hidden and shown again.
        [](auto& c) { c[2].style.colour = Rgb{0x00ff00}; },
        [](auto& c) { c[3].style.visible = false; },
        [](auto& c) { c[3].style.visible = true; },
        // Two curves swapped, whose meeting then comes the other way round.
        [](auto& c) { std::swap(c[0], c[3]); },
        // The same curve twice, which meets itself nowhere, and one taken away.
        [](auto& c) { c.push_back(c[2]); },
        [](auto& c) { c.erase(c.begin() + 1); },
        // A text changed, and a coefficient of 0 that becomes -0.
        [](auto& c) { c[2] = ExpressionCurveOf("x^3/10-x"); },
        [](auto& c) { c[1].source.coefficients[0] = -0.0; },
    };
    PointsCache cache;
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step](curves);
        EXPECT_EQ(Everything(FoundPoints(curves, cache)), Everything(FoundPoints(curves)))
            << "after change " << step;
    }
}

// A find stopped part way keeps what it worked out; the next complete find is still a fresh one.
TEST(PointsCacheTest, AStoppedFindLeavesTheCacheRight) {
    std::vector<Curve> curves = {ExpressionCurveOf("x^2-4"), FamilyCurve(Family::Sine, {1}),
                                 ExpressionCurveOf("2x+1")};
    PointsCache cache;
    FoundPoints(curves, cache);
    curves[0].source.expression = "x^2-1";
    std::stop_source stopped;
    stopped.request_stop();
    FoundPoints(curves, cache, stopped.get_token());
    curves[2].source.expression = "x-1";
    EXPECT_EQ(Everything(FoundPoints(curves, cache)), Everything(FoundPoints(curves)));
}

}  // namespace
