// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "plot/colour.h"
#include "plot/curve.h"

// What the plot shows of a relation besides its sides' ink, in plot units, for the view and the
// pictures to paint over and under the drawing layer: the answer as a band on the x axis with its
// ends as a pupil draws them, the strip between the sides where the relation holds lightly
// shaded, the roots of an equation marked; for a region y ⋚ f(x) the region shaded and its
// border.

enum class EndDot { None, Hollow, Filled };

// A piece of the answer on the x axis, cut to the plot; a single point has from == to.
struct BandPiece {
    double from = 0;
    double to = 0;
    EndDot from_dot = EndDot::None;  // None where the piece runs on past the plot's edge
    EndDot to_dot = EndDot::None;
};

// One column of shading, from y_from up to y_to, cut to the plot.
struct ShadeColumn {
    double x = 0;
    double y_from = 0;
    double y_to = 0;
};

// A root of an equation: its x and where it lies on each side.
struct RootMark {
    double x = 0;
    std::vector<double> ys;
};

struct RelationMarks {
    Rgb colour = kWhite;
    std::vector<BandPiece> band;
    std::vector<ShadeColumn> shade;
    std::vector<RootMark> roots;
    // For a region y ⋚ f(x): its border in pieces, dashed for a strict sign.
    bool region = false;
    bool dashed = false;
    std::vector<std::vector<std::pair<double, double>>> border;
};

// The shading's columns a plot unit.
inline constexpr int kShadeColumnsPerUnit = 20;

// The marks of each visible relation of the list, in its order.
std::vector<RelationMarks> RelationMarksOf(const std::vector<Curve>& curves);

// The marks of one relation curve; nothing of them for a text that cannot be read.
RelationMarks MarksOf(const Curve& curve);
