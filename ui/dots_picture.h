// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <array>
#include <vector>

#include "picture/end_labels.h"
#include "picture/plot_picture.h"

class QPainter;

// The special points' dots as the window lays them over each new picture of the curves. A step of
// a slider draws the curves again before their new points arrive, and a couple of hundred
// antialiased dots with their letters cost more to paint than the curves: so they are painted once
// into a see-through picture, laid over every new one while the dots, the ticks, the end values
// and the size stay as they were.
class DotsPicture {
  public:
    // The dots have changed: the next Paint paints them anew.
    void Drop() { picture_ = QImage(); }
    // Over the painter's image, as PaintDots would paint them on it.
    void Paint(QPainter& painter, const std::vector<OverlayDot>& dots, const EndLabels& labels,
               bool ticks);

  private:
    QImage picture_;
    bool ticks_ = false;
    QFont font_;
    std::array<QRect, 4> boxes_{};
};
