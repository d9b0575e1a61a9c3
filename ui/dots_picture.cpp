// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dots_picture.h"

#include <QPaintDevice>
#include <QPainter>

namespace {

// Reduces the labels to their four boxes, the part of them that Paint compares, along with the
// font, to see whether its picture still holds.
std::array<QRect, 4> Boxes(const EndLabels& labels) {
    std::array<QRect, 4> boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = labels.labels[i].box;
    }
    return boxes;
}

}  // namespace

void DotsPicture::Paint(QPainter& painter, const std::vector<OverlayDot>& dots,
                        const EndLabels& labels, bool ticks) {
    // The cast below holds only for a QImage; on another device the dots are painted directly and
    // the kept picture stays untouched.
    if (painter.device()->devType() != QInternal::Image) {
        PaintDots(painter, dots, labels, ticks);
        return;
    }
    const auto* image = static_cast<const QImage*>(painter.device());
    // After Drop() the picture is null and its size differs from the image's, which forces a
    // repaint. The dots themselves are not compared, so a change in them shows only after Drop().
    if (picture_.size() != image->size() ||
        picture_.devicePixelRatio() != image->devicePixelRatio() || ticks_ != ticks ||
        font_ != labels.font || boxes_ != Boxes(labels)) {
        picture_ = QImage(image->size(), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter opens, so that it works in the same logical units as the
        // caller's: at a ratio of 2 an image of 800 pixels is 400 units wide.
        picture_.setDevicePixelRatio(image->devicePixelRatio());
        // A new QImage holds uninitialised pixels, which would otherwise cover the curves.
        picture_.fill(Qt::transparent);
        QPainter dots_painter(&picture_);
        dots_painter.setFont(painter.font());
        PaintDots(dots_painter, dots, labels, ticks);
        ticks_ = ticks;
        font_ = labels.font;
        boxes_ = Boxes(labels);
    }
    painter.drawImage(QPointF(0, 0), picture_);
}
