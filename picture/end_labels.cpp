// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/end_labels.h"

#include <QLineF>
#include <QPainter>

namespace {

// One ring of a frame, one pixel wide, as the window's panels draw theirs: the top and left
// edges in one colour, then the bottom and right edges, which own the two far corners, in the
// other. The same lines in the same order, so that every output shows the window's pixels; the
// pen is left as it was found, which keeps each ring's lines a group of their own in an SVG file.
void PaintRing(QPainter& painter, const QRect& ring, const QColor& top_left,
               const QColor& bottom_right) {
    const QPen before = painter.pen();
    const int left = ring.left();
    const int top = ring.top();
    const int right = ring.right();
    const int bottom = ring.bottom();
    const QLineF lit[] = {QLineF(left, top, right - 1, top),
                          QLineF(left, bottom - 1, left, top + 1)};
    painter.setPen(top_left);
    painter.drawLines(lit, 2);
    const QLineF shaded[] = {QLineF(left, bottom, right, bottom),
                             QLineF(right, top, right, bottom - 1)};
    painter.setPen(bottom_right);
    painter.drawLines(shaded, 2);
    painter.setPen(before);
}

}  // namespace

void PaintEndLabels(QPainter& painter, const EndLabels& labels) {
    painter.save();
    painter.setFont(labels.font);
    for (const EndLabel& label : labels.labels) {
        painter.fillRect(label.box, labels.ground);
        // A frame line one pixel wide covers that pixel of the window only when it runs through
        // the pixel's middle; on its edge it would stick out by half a pixel at a finer scale.
        painter.translate(0.5, 0.5);
        PaintRing(painter, label.box, labels.dark, labels.light);
        PaintRing(painter, label.box.adjusted(1, 1, -1, -1), labels.light, labels.dark);
        painter.translate(-0.5, -0.5);
        painter.setPen(labels.text);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}
