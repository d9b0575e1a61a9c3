/*
 * Draws the curves as lines in the largest square centred on the printable area.
 */
#include "ui/plot_printing.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "ui/window_end_labels.h"

void PrintPlot(QPrinter& printer, const std::vector<Curve>& curves,
               const PictureOverlays& overlays) {
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // On an area of 800 by 1100 the side is 800 and the square starts at (0, 150).
    const double side = std::min(page.width(), page.height());
    // The painter's origin is the printable area's corner already.
    const QRectF square((page.width() - side) / 2, (page.height() - side) / 2, side, side);
    PaintPlotLines(painter, square, curves, WindowEndLabels(), overlays);
}
