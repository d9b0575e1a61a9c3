// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "plot/window_plot.h"

// Where the letters of the special points' dots stand, so that every letter shown can be read:
// in the plot's pixels at 100 %, which every picture shows enlarged, so that the window and each
// picture put them in the same places.
//
// Dots that overlap as drawn (their centres nearer than kCoincide) are given one label, "B = C",
// beside the first of them; the others keep their dots and their letters elsewhere (the study,
// the trace). Each label takes the first of the eight places around its dot, in kLabelPlaces'
// order, that stays on the plot and overlaps no other label, no dot and no box that other marks
// cover (the axes' end values); where none is free the dot is drawn alone. The labels are placed
// in the order of their letters: where places run short, the earlier letters keep theirs.

// A box in the plot's pixels, with its top left corner and its bottom right one.
struct PixelBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// Whether two boxes share more than an edge.
bool Overlap(const PixelBox& a, const PixelBox& b);

// A dot's centre in the plot's pixels and its letter.
struct PixelDot {
    double column = 0;
    double row = 0;
    std::string letter;
};

// How much room a label's text takes as drawn, in the plot's pixels.
struct TextSize {
    double width = 0;
    double height = 0;
};
using TextMeasure = std::function<TextSize(const std::string& text)>;

// Half a dot's width with its white rim.
inline constexpr double kDotReach = 3.5;
// Between a dot's centre and its label's nearest edge.
inline constexpr double kLabelOffset = kDotReach + 0.5;
// Dots whose centres are nearer than this overlap, and take one label.
inline constexpr double kCoincide = 2 * kDotReach;

// The eight places of a label around its dot, the first tried first: up and to the right, as a
// pupil writes a point's letter, then the other corners, then the four sides.
enum class LabelPlace { UpRight, UpLeft, DownRight, DownLeft, Right, Left, Up, Down };
inline constexpr LabelPlace kLabelPlaces[] = {
    LabelPlace::UpRight, LabelPlace::UpLeft, LabelPlace::DownRight, LabelPlace::DownLeft,
    LabelPlace::Right,   LabelPlace::Left,   LabelPlace::Up,        LabelPlace::Down};

// The box of a label of that size at that place around a dot.
PixelBox LabelBox(const PixelDot& dot, TextSize size, LabelPlace place);

// The box a dot covers, its rim included.
PixelBox DotBox(const PixelDot& dot);

struct DotLabel {
    // The dots it names, as places in the list given, the one it stands beside first.
    std::vector<std::size_t> dots;
    // "B", or "B = C" for dots that coincide.
    std::string text;
    // Where it stands; nothing where no place is free, and the dots are drawn alone.
    std::optional<PixelBox> box;
};

// The labels of the dots, in the order of their first dots, on a plot `side` pixels square.
std::vector<DotLabel> PlaceDotLabels(const std::vector<PixelDot>& dots, const TextMeasure& measure,
                                     const std::vector<PixelBox>& covered,
                                     double side = kPlotColumns);
