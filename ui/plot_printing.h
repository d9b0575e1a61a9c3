// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "picture/plot_picture.h"
#include "plot/curve.h"
#include "study/study.h"

class QPainter;
class QPaintDevice;

// What a printed page shows under the plot, a sheet a teacher hands out.
struct PrintedExtras {
    // The shown curves' formulas, each in its curve's colour.
    bool curve_list = false;
    // The selected curve's study, when asked for and a curve is selected.
    std::optional<Study> study;
    // The formulas' decimal separator.
    char separator = '.';
};

// The curves' and axes' width on paper, which reads at 300 dots an inch, and the grid's.
inline constexpr double kPrintedLineMillimetres = 0.4;
inline constexpr double kPrintedGridMillimetres = 0.1;

// One text of the sheet, in the page's units: a legend entry in its curve's colour with a short
// line of that colour (swatch) before it, a heading or a line of the study. A colour too light to
// read on paper is written in black; its swatch still shows it.
struct SheetText {
    QString text;
    QColor colour;
    QRectF box;
    bool bold = false;
    QRectF swatch;  // empty but for a legend entry
};

// Where the sheet puts the plot's square picture and each text: the plot at the top, as large as
// the texts under it leave room for, but never less than half the page; texts that still do not
// fit are left out and a last line says how many.
struct PrintedSheet {
    QRectF plot;
    std::vector<SheetText> texts;
};
PrintedSheet LayOutSheet(const QRectF& page, const QPaintDevice& device,
                         const std::vector<Curve>& curves, const PrintedExtras& extras);

// The printed plot's picture on a page whose paintable area is `page`: its curves as lines
// kPrintedLineMillimetres wide, square and as large as the page allows, centred, or at the top
// with the extras under it; in colour or grey as the printer is set.
void PaintPrintedPlot(QPainter& painter, const QRectF& page, const std::vector<Curve>& curves,
                      const PictureOverlays& overlays = {}, const PrintedExtras& extras = {});
