#include "ui/widgets/layer_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

LayerView::LayerView(const DrawingLayer& layer, QWidget* parent)
    : QWidget(parent),
      layer_(layer),
      shown_(DrawingLayer::kWidth, DrawingLayer::kHeight, QImage::Format_ARGB32) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

void LayerView::Refresh() {
    if (layer_.Generation() != shown_generation_) {
        update();
    }
}

void LayerView::paintEvent(QPaintEvent*) {
    if (layer_.Generation() != shown_generation_) {
        // The layer's pixels are opaque; white ones become fully transparent here.
        constexpr QRgb kSeeThrough = 0x00FFFFFF;
        const Rgb* bits = layer_.Bits();
        auto* out = reinterpret_cast<QRgb*>(shown_.bits());
        std::transform(bits, bits + DrawingLayer::kWidth * DrawingLayer::kHeight, out,
                       [](Rgb pixel) { return pixel == kWhite ? kSeeThrough : QRgb(pixel); });
        shown_generation_ = layer_.Generation();
    }
    QPainter(this).drawImage(0, 0, shown_);
}

void LayerView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit PointerMoved(at.x(), at.y());
}
