// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_axes_view.h"

#include <QPainter>
#include <QPixmap>

#include "picture/axis_ticks.h"
#include "picture/plot_picture.h"
#include "ui/window_end_labels.h"

namespace {

QImage OneBit(QSize size) {
    QImage ink(size, QImage::Format_Mono);
    ink.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    ink.fill(0);
    return ink;
}

void Set(QImage& ink, int column, int row) {
    ink.scanLine(row)[column / 8] |= uchar(0x80 >> (column % 8));
}

// One bit a pixel, 1 where the picture is dark.
QImage Ink(const QImage& picture) {
    if (picture.format() == QImage::Format_Mono && picture.colorCount() == 2 &&
        picture.color(1) == qRgb(0, 0, 0)) {
        return picture;
    }
    const QImage colours = picture.convertToFormat(QImage::Format_RGB32);
    QImage ink = OneBit(picture.size());
    for (int row = 0; row < colours.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(colours.constScanLine(row));
        for (int column = 0; column < colours.width(); ++column) {
            if (qGray(in[column]) < 128) {
                Set(ink, column, row);
            }
        }
    }
    return ink;
}

// A picture of one bit a pixel as a pixmap over the plot's 400 pixels; a painter draws it as a
// mask in its pen's colour.
QPixmap Mask(const QImage& ink) {
    QPixmap pixmap = QPixmap::fromImage(ink, Qt::NoFormatConversion);
    pixmap.setDevicePixelRatio(double(ink.width()) / kPlotSide);
    return pixmap;
}

}  // namespace

PlotAxesView::PlotAxesView(QWidget* parent) : QLabel(parent) {
    // The axes are black ink on the label's own white ground, with the grid between the two.
    QPalette ink = palette();
    ink.setColor(QPalette::Window, Qt::white);
    ink.setColor(QPalette::WindowText, Qt::black);
    setPalette(ink);
    setAutoFillBackground(true);
}

void PlotAxesView::SetAxes(const QImage& axes) {
    setPixmap(Mask(Ink(axes)));
}

void PlotAxesView::SetGrid(bool shown) {
    if (grid_shown_ != shown) {
        grid_shown_ = shown;
        update();
    }
}

void PlotAxesView::SetTicks(bool shown) {
    if (ticks_shown_ != shown) {
        ticks_shown_ = shown;
        update();
    }
}

void PlotAxesView::paintEvent(QPaintEvent* event) {
    if (grid_shown_) {
        // One device pixel a line, at the device pixels the axes picture has: a rectangle covers
        // the pixels whose middles it holds, so each line takes its own column or row whatever the
        // ratio.
        const int side = pixmap().width();
        const double pixel = double(width()) / side;
        const QColor grey = QColor::fromRgb(kGridColour);
        QPainter painter(this);
        for (int k = 0; k < kGridLines; ++k) {
            const double at = GridPixel(k, side) * pixel;
            painter.fillRect(QRectF(at, 0, pixel, height()), grey);
            painter.fillRect(QRectF(0, at, width(), pixel), grey);
        }
    }
    QLabel::paintEvent(event);
    if (ticks_shown_) {
        // As wide as the axes at these pixels, the numbers in the window's font.
        const int side = pixmap().width();
        QPainter painter(this);
        PaintTicks(painter, side, ScreenTraceAt(double(side) / kPlotSide).line_width,
                   double(width()) / side);
        PaintAxisTexts(painter, WindowEndLabels());
    }
}
