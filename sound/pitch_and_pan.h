// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a point of the plot is heard: its height as a pitch, its place along x as a place between
// the two speakers.

// 200 Hz at y = -10 to 1,000 Hz at y = 10, on a musical scale: equal steps of y are equal
// intervals, whatever the height.
double PitchAt(double y);

// The loudness of each side, an equal-power pan: all left at x = -10, all right at x = 10, and
// as loud overall everywhere between. Beyond the plot it stays at the nearer end.
struct Pan {
    double left;
    double right;
};
Pan PanAt(double x);
