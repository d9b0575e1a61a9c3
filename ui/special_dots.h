// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "picture/plot_picture.h"
#include "study/plot_points.h"

// The lettered dots of the special points of the visible curves, as the window and the pictures
// show them: the first kMostDots of them.
std::vector<OverlayDot> SpecialDots(const PlotPoints& points);
