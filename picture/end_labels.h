// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The four axis end values as every picture shows them: panels with a two-line frame, sunk
// outside and raised inside, over the ends of the axes. The window says where they stand, what
// they read and in which font and colours; the picture only draws them.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>

class QPainter;

struct EndLabel {
    QRect box;  // in the plot's pixels from its corner; it may stand out of the plot
    QString text;
};

struct EndLabels {
    std::array<EndLabel, 4> labels;
    QFont font;
    QColor ground;  // inside the frame
    QColor text;
    QColor light;  // the frame's lit edges
    QColor dark;   // and its shaded ones
};

// Paints the labels with the painter's origin at the plot's corner, one unit a plot pixel.
void PaintEndLabels(QPainter& painter, const EndLabels& labels);
