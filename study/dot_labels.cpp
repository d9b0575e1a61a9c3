// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/dot_labels.h"

#include <algorithm>
#include <cmath>

namespace {

// Places the dots' letters greedily: each group of coinciding dots takes the first candidate box
// that lies inside the plot and is clear of everything reserved. The reserved list starts with the
// covered boxes and all the dots, and grows by each label placed, so earlier groups limit later
// ones and no label is moved afterwards. Rows grow downwards, so a place above a dot has the
// smaller row. A box may touch the plot's edge.
bool Inside(const PixelBox& box, double side) {
    return box.left >= 0 && box.top >= 0 && box.right <= side && box.bottom <= side;
}

bool Clear(const PixelBox& box, const std::vector<PixelBox>& taken) {
    return std::none_of(taken.begin(), taken.end(),
                        [&box](const PixelBox& other) { return Overlap(box, other); });
}

// The dots in groups of those that coincide with a group's first dot, in the order of the first
// dots; a dot near two groups' first dots joins the earlier group.
std::vector<std::vector<std::size_t>> Coinciding(const std::vector<PixelDot>& dots) {
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        // Only a group's first dot is compared, so closeness does not chain: with dots at columns
        // 0, 6 and 12 in one row, the second joins the first, but the third is 12 away and starts
        // its own group.
        const auto near = std::find_if(groups.begin(), groups.end(), [&](const auto& group) {
            const PixelDot& first = dots[group.front()];
            return std::hypot(dots[i].column - first.column, dots[i].row - first.row) < kCoincide;
        });
        if (near == groups.end()) {
            groups.push_back({i});
        } else {
            near->push_back(i);
        }
    }
    return groups;
}

}  // namespace

bool Overlap(const PixelBox& a, const PixelBox& b) {
    // Strict comparisons let boxes share an edge: columns 0 to 4 and 4 to 8 do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

PixelBox DotBox(const PixelDot& dot) {
    return {dot.column - kDotReach, dot.row - kDotReach, dot.column + kDotReach,
            dot.row + kDotReach};
}

PixelBox LabelBox(const PixelDot& dot, TextSize size, LabelPlace place) {
    // Both coordinates start centred on the dot, and each switch replaces one of them where the
    // place calls for it. A 10 by 8 label up and to the right of a dot at (100, 100) gets left 104
    // and top 100 - 4 - 8 = 88, so its box ends at (114, 96).
    double left = dot.column - size.width / 2;
    double top = dot.row - size.height / 2;
    switch (place) {
        case LabelPlace::UpRight:
        case LabelPlace::DownRight:
        case LabelPlace::Right:
            left = dot.column + kLabelOffset;
            break;
        case LabelPlace::UpLeft:
        case LabelPlace::DownLeft:
        case LabelPlace::Left:
            left = dot.column - kLabelOffset - size.width;
            break;
        case LabelPlace::Up:
        case LabelPlace::Down:
            break;
    }
    switch (place) {
        case LabelPlace::UpRight:
        case LabelPlace::UpLeft:
        case LabelPlace::Up:
            top = dot.row - kLabelOffset - size.height;
            break;
        case LabelPlace::DownRight:
        case LabelPlace::DownLeft:
        case LabelPlace::Down:
            top = dot.row + kLabelOffset;
            break;
        case LabelPlace::Right:
        case LabelPlace::Left:
            break;
    }
    return {left, top, left + size.width, top + size.height};
}

std::vector<DotLabel> PlaceDotLabels(const std::vector<PixelDot>& dots, const TextMeasure& measure,
                                     const std::vector<PixelBox>& covered, double side) {
    // What a label may not overlap: the covered boxes, every dot, and the labels placed so far.
    std::vector<PixelBox> taken = covered;
    for (const PixelDot& dot : dots) {
        // A label's own dot is reserved too; kLabelOffset exceeds kDotReach by half a pixel, so
        // the label still clears it.
        taken.push_back(DotBox(dot));
    }
    std::vector<DotLabel> labels;
    for (std::vector<std::size_t>& group : Coinciding(dots)) {
        DotLabel label{.dots = std::move(group), .text = {}, .box = std::nullopt};
        for (const std::size_t dot : label.dots) {
            label.text += (label.text.empty() ? "" : " = ") + dots[dot].letter;
        }
        const PixelDot& by = dots[label.dots.front()];
        // The joined text is measured, since "B = C" needs more room than "B".
        const TextSize size = measure(label.text);
        for (const LabelPlace place : kLabelPlaces) {
            const PixelBox box = LabelBox(by, size, place);
            if (Inside(box, side) && Clear(box, taken)) {
                label.box = box;
                taken.push_back(box);
                break;
            }
        }
        // A label that found no place is kept with an empty box, so its dots and text still reach
        // the caller.
        labels.push_back(std::move(label));
    }
    return labels;
}
