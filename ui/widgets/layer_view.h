// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "plot/layer.h"

// Shows the drawing layer at its own size with its white pixels see-through, and reports the
// pointer's pixel as it moves over the layer. On a screen of any other device pixel ratio than 1
// it shows a layer traced at the device's pixels instead, when it is given one, so that lines are
// even and sharp rather than an enlarged 400-pixel layer.
class QPainter;

class LayerView final : public QWidget {
    Q_OBJECT

  public:
    explicit LayerView(const DrawingLayer& layer, QWidget* parent = nullptr);

    // The same curves traced for a screen of `ratio` device pixels a pixel, on a square layer of
    // its device pixels; asked for at every repaint.
    using FineLayerSource = std::function<const DrawingLayer&(double ratio)>;
    void SetFineLayerSource(FineLayerSource source) { fine_source_ = std::move(source); }

    // Repaints when the layer has changed since it was last shown.
    void Refresh();

    // Paints over the layer, in the layer's pixels at 100 %: marks that are not the layer's ink.
    // What it paints is kept with the layer's picture, so that a repaint only copies it: it is
    // asked again when the layer changes and after OverlayChanged. Without one, a blank layer
    // keeps no picture at all.
    using OverlayPainter = std::function<void(QPainter& painter)>;
    void SetOverlayPainter(OverlayPainter painter) { overlay_ = std::move(painter); }
    void OverlayChanged();
    // Paints under the layer's ink, and over it before the overlay: a relation's shading, and
    // its band and marks. Kept with the layer's picture as the overlay is.
    void SetUnderPainter(OverlayPainter painter) { under_ = std::move(painter); }
    void SetMarksPainter(OverlayPainter painter) { marks_ = std::move(painter); }
    // Paints over all that at every repaint: a mark that moves, such as a point the keys walk.
    void SetTopPainter(OverlayPainter painter) { top_ = std::move(painter); }

  signals:
    void PointerMoved(int column, int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Takes the layer's pixels into the picture shown, its white see-through, and the overlay
    // over them.
    void TakeLayer(const DrawingLayer& layer);

    const DrawingLayer& layer_;
    FineLayerSource fine_source_;
    OverlayPainter overlay_;
    OverlayPainter under_;
    OverlayPainter marks_;
    OverlayPainter top_;
    bool overlay_changed_ = false;
    QImage shown_;
    std::uint64_t shown_generation_ = ~std::uint64_t(0);
    const DrawingLayer* shown_layer_ = nullptr;
};
