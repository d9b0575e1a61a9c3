#pragma once

// The one picture of the plot that every output shows: the window at its pixel ratio, PNG, SVG,
// PDF, the printer and the clipboard.

#include <QImage>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

#include "plot/curve.h"
#include "plot/layer.h"

class QPainter;

// The side of the plot at 100 %, in pixels.
inline constexpr int kPlotSide = DrawingLayer::kWidth;

// White with the two axes one pixel wide through the centre, side x side: what the plot area's
// background shows, drawn at the device's pixels.
QImage PlotAxes(int side);

// The visible curves traced one after the other on a layer of 400·scale pixels square, by the
// same rule as on the window: finer, not enlarged.
DrawingLayer TraceCurves(const std::vector<Curve>& curves, int scale);

// The plot as pixels, 400·scale square: white, the two axes one pixel wide through the centre,
// the curves as traced at that scale, and the four axis end values over them.
QImage PlotImage(const std::vector<Curve>& curves, int scale);

// The same picture with every curve as a line in its colour, drawn into a square target of any
// size: for vector files and printing.
void PaintPlotLines(QPainter& painter, const QRectF& target, const std::vector<Curve>& curves);

// Writes the picture as PNG (at scale), SVG or PDF by the file's extension. A failed write leaves
// any earlier file whole; the message names the file.
std::optional<QString> ExportPlot(const QString& path, const std::vector<Curve>& curves, int scale);
