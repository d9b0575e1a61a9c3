// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/layer_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

// Keeps a composed picture of the layer and its painters' additions, rebuilt only while painting.
// Refresh and OverlayChanged merely schedule a repaint; paintEvent then decides whether TakeLayer
// must run, copies the picture and calls the top painter last. The layer is held by reference, so
// it must outlive the view.
LayerView::LayerView(const DrawingLayer& layer, QWidget* parent) : QWidget(parent), layer_(layer) {
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
}

void LayerView::Refresh() {
    if (layer_.Generation() != shown_generation_) {
        update();
    }
}

void LayerView::paintEvent(QPaintEvent*) {
    const double ratio = devicePixelRatioF();
    const DrawingLayer& layer = ratio != 1 && fine_source_ ? fine_source_(ratio) : layer_;
    // The finer layer follows the window's, so the window's generation tells both apart.
    if (layer_.Generation() != shown_generation_ || &layer != shown_layer_ || overlay_changed_ ||
        (!shown_.isNull() && shown_.width() != layer.Width())) {
        // Recorded even when TakeLayer finds the layer blank, so an empty plot is not scanned
        // again at each repaint.
        shown_generation_ = layer_.Generation();
        shown_layer_ = &layer;
        overlay_changed_ = false;
        TakeLayer(layer);
    }
    QPainter painter(this);
    if (!shown_.isNull()) {
        painter.drawImage(0, 0, shown_);
    }
    if (top_) {
        top_(painter);
    }
}

void LayerView::OverlayChanged() {
    overlay_changed_ = true;
    update();
}

void LayerView::TakeLayer(const DrawingLayer& layer) {
    const std::size_t count = std::size_t(layer.Width()) * std::size_t(layer.Height());
    const auto blank = [&] {
        return layer.Untouched() || std::all_of(layer.Bits(), layer.Bits() + count,
                                                [](Rgb pixel) { return pixel == kWhite; });
    };
    // An empty plot shows nothing and keeps no copy: the window starts with one.
    if (!overlay_ && !under_ && !marks_ && blank()) {
        shown_ = QImage();
        return;
    }
    const Rgb* const bits = layer.Bits();
    const Rgb* const end = bits + count;
    if (shown_.width() != layer.Width() || shown_.height() != layer.Height()) {
        shown_ = QImage(layer.Width(), layer.Height(), QImage::Format_ARGB32_Premultiplied);
    }
    // The layer's pixels are opaque; white ones become fully transparent here.
    constexpr QRgb kSeeThrough = 0x00000000;
    // A 32-bit image has no padding between rows, so the picture is written as one run, and every
    // old pixel is overwritten.
    auto* out = reinterpret_cast<QRgb*>(shown_.bits());
    std::transform(bits, end, out,
                   [](Rgb pixel) { return pixel == kWhite ? kSeeThrough : QRgb(pixel); });
    // An 800-pixel layer in a 400-pixel widget gets ratio 2, so the painters below work in widget
    // pixels. It must be set before they begin.
    shown_.setDevicePixelRatio(double(layer.Width()) / width());
    if (under_) {
        QPainter painter(&shown_);
        // Fills in only behind what is already there, so the ink must be in the picture first.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        under_(painter);
    }
    if (marks_) {
        QPainter painter(&shown_);
        marks_(painter);
    }
    if (overlay_) {
        QPainter painter(&shown_);
        overlay_(painter);
    }
}

void LayerView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit PointerMoved(at.x(), at.y());
}
