#include "ui/plot_printing.h"

#include <QPainter>
#include <algorithm>

#include "ui/window_end_labels.h"

void PaintPrintedPlot(QPainter& painter, const QRectF& page, const std::vector<Curve>& curves,
                      const PictureOverlays& overlays) {
    const double side = std::min(page.width(), page.height());
    const QRectF square(page.x() + (page.width() - side) / 2, page.y() + (page.height() - side) / 2,
                        side, side);
    PaintPlotLines(painter, square, curves, WindowEndLabels(), overlays);
}
