#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "plot/layer.h"

// Shows the drawing layer at its own size with its white pixels see-through, and reports the
// pointer's pixel as it moves over the layer.
class LayerView final : public QWidget {
    Q_OBJECT

  public:
    explicit LayerView(const DrawingLayer& layer, QWidget* parent = nullptr);

    // Repaints when the layer has changed since it was last shown.
    void Refresh();

  signals:
    void PointerMoved(int column, int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    const DrawingLayer& layer_;
    QImage shown_;
    std::uint64_t shown_generation_ = ~std::uint64_t(0);
};
