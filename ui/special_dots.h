#pragma once

#include <vector>

#include "picture/plot_picture.h"
#include "plot/curve.h"

// The lettered dots of the special points of the visible curves, as the window and the pictures
// show them: the first kMostDots of them.
std::vector<OverlayDot> SpecialDots(const std::vector<Curve>& curves, char separator);
