// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ticks at the integers of both axes with their numbers, the axes' names at their ends and O
// at the origin: drawn over the axes and under the curves, on the window and in every picture.

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <vector>

#include "picture/end_labels.h"

class QPainter;

// A tick reaches this far to either side of its axis, in pixels of the plot at 100 %.
inline constexpr int kTickReach = 3;

// The ticks at x and at y = -9 to 9 but 0, as rectangles of pixels on a plot `side` pixels square
// whose axes are line_width pixels wide: each as wide as the axes, at its grid line's pixel.
std::vector<QRect> TickBoxes(int side, int line_width);
// Paints them in black, a pixel of that plot `pixel` units of the painter wide.
void PaintTicks(QPainter& painter, int side, int line_width, double pixel = 1);

// A text beside an axis: a number, an axis's name or the origin's O.
struct AxisText {
    QString text;
    QPointF baseline;  // where the text is drawn from
    QRectF ink;        // what its letters cover
};

// The texts in the plot's pixels at 100 %, from its corner, in the end values' font: the numbers
// at every integer, or at every second one where they would crowd, below the x axis and left of
// the y axis; x and y at the axes' far ends, beside the end values; O at the origin. A text that
// would meet an end value's panel or another text is left out.
std::vector<AxisText> AxisTexts(const EndLabels& labels);

// What the texts cover on a plot drawn `scale` times finer than 400 pixels, from its corner, with
// a pixel of the plot at 100 % to spare for the letters' smoothed edges and their finer shapes:
// for whatever else is placed on the plot and must keep clear of them.
std::vector<QRectF> AxisTextBoxes(const EndLabels& labels, double scale);

// Paints the texts in black with the painter's origin at the plot's corner, one unit a pixel of
// the plot at 100 %.
void PaintAxisTexts(QPainter& painter, const EndLabels& labels);
