// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/edge_frame.h"

#include <qdrawutil.h>
#include <QPainter>

// Reserves a two-pixel margin on each chosen edge, etches a line in it, and stretches the client
// widget over the remaining contents rectangle at each resize.
EdgeFrame::EdgeFrame(int edges, QWidget* parent)
    : QFrame(parent), edges_(edges), client_(new QWidget(this)) {
    setContentsMargins((edges & kLeft) ? kEdgeWidth : 0, (edges & kTop) ? kEdgeWidth : 0, 0, 0);
}

void EdgeFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    // An etched line is two pixels wide, centred on the coordinate given.
    if (edges_ & kTop) {
        // Centred on y = 1, the line covers rows 0 and 1, exactly the kEdgeWidth margin.
        qDrawShadeLine(&painter, 0, 1, width() - 1, 1, palette(), true, 1, 0);
    }
    if (edges_ & kLeft) {
        qDrawShadeLine(&painter, 1, 0, 1, height() - 1, palette(), true, 1, 0);
    }
}

void EdgeFrame::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    client_->setGeometry(contentsRect());
}
