// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one picture of the plot that every output shows: the window at its pixel ratio, PNG, SVG,
// PDF, the printer and the clipboard.

#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "picture/end_labels.h"
#include "plot/curve.h"
#include "plot/layer.h"
#include "study/relation_marks.h"

class PageOutput;
class QPainter;

// The side of the plot at 100 %, in pixels.
inline constexpr int kPlotSide = DrawingLayer::kWidth;

// The white border around the plot in every picture, in the plot's pixels: as wide as the axis
// end values stand out of the plot, so that they show whole.
int PictureMargin(const EndLabels& labels);
// The side of a picture at 100 %: the plot with its border.
int PictureSide(const EndLabels& labels);

// How the window traces the plot for a screen of `ratio` device pixels a pixel: on the device's
// own pixels, with lines as heavy as one pixel is at 100 %.
struct ScreenTrace {
    int side;        // round(400 · ratio)
    int line_width;  // round(ratio), at least one
};
ScreenTrace ScreenTraceAt(double ratio);

// White with the two axes line_width pixels wide through the centre, side x side: what the plot
// area's background shows, drawn at the device's pixels.
QImage PlotAxes(int side, int line_width = 1);

// The special points' dots and letters.
inline constexpr QRgb kDotColour = qRgb(32, 32, 96);

// A special point of the plot as a lettered dot, in plot units.
struct OverlayDot {
    double x;
    double y;
    QString letter;
};

// What a picture shows besides the plot's own ink, as the window shows it, and how heavy its ink
// is.
struct PictureOverlays {
    bool grid = false;
    bool ticks = false;  // the axes' ticks, numbers and names
    std::vector<OverlayDot> dots{};
    // The relations' shading under the curves, their bands, borders and roots over them.
    std::vector<RelationMarks> relations{};
    // The curves' and the axes' width in the plot's pixels at 100 %. 1 is the finest line at
    // every scale, one device pixel of a PNG; a wider one is that many pixels at 100 % and N·s in
    // a PNG at scale s, for paper. A PNG takes it whole, from 1 to kMostLineWidth.
    double line_width = 1;
    // The grid's width in the same pixels, for vector pictures; 0 is one device pixel.
    double grid_width = 0;
};
inline constexpr int kMostLineWidth = 8;

// The lines of a PNG at that scale are this many pixels wide.
int PictureLineWidth(const PictureOverlays& overlays, int scale);

// The letters' font: the typeface given, bold, at the letters' size.
QFont DotLetterFont(const QFont& typeface);

// A label of the dots as painted, in the plot's pixels at 100 %: one letter, or the letters of
// dots that overlap, "B = C".
struct DotLetter {
    QRectF box;
    QString text;
};

// Where the dots' labels stand in that font: on the plot, each clear of the others, of every dot
// and of the end labels, and of the axes' numbers while they are shown; a dot with no such place
// beside it has none.
std::vector<DotLetter> DotLetters(const std::vector<OverlayDot>& dots, const EndLabels& labels,
                                  const QFont& font, bool ticks = false);

// The dots over the curves and their letters where DotLetters puts them, in the painter's
// typeface, with the painter at the plot's corner, one unit a pixel of the plot at 100 %.
void PaintDots(QPainter& painter, const std::vector<OverlayDot>& dots, const EndLabels& labels,
               bool ticks = false);

// The grid: light grey lines at every integer of both axes, one device pixel wide, under the axes
// and the curves.
inline constexpr QRgb kGridColour = qRgb(221, 221, 221);
// Its lines across each axis: x = -10 to 9 (x = 10 is the plot's far edge, just outside it).
inline constexpr int kGridLines = 20;
// The pixel column (and row) of the grid line at x = -10 + k (y = 10 - k), k from 0 to
// kGridLines - 1, on a plot `side` pixels square.
int GridPixel(int k, int side);

// The visible curves traced one after the other on a layer of 400·scale pixels square, by the
// same rule as on the window: finer, not enlarged; stroked with a square pen of stroke_width
// pixels.
DrawingLayer TraceCurves(const std::vector<Curve>& curves, int scale, int stroke_width = 1);

// The picture as pixels, PictureSide()·scale square: the plot, 400·scale square, in a white
// border PictureMargin()·scale wide; on it the grid when asked for, the two axes through the
// centre, their ticks and numbers when asked for, the curves as traced at that scale, the special
// points' dots when given, and over them the four axis end values, standing out of the plot into
// the border as on the window.
QImage PlotImage(const std::vector<Curve>& curves, int scale, const EndLabels& labels,
                 const PictureOverlays& overlays = {});

// The same picture with every curve as a line in its colour, border, overlays and all, drawn
// into a square target of any size: for vector files and printing.
void PaintPlotLines(QPainter& painter, const QRectF& target, const std::vector<Curve>& curves,
                    const EndLabels& labels, const PictureOverlays& overlays = {});

// The printing module's output, asked for only when an SVG file is written; null where the module
// cannot be loaded.
using PageOutputSource = std::function<const PageOutput*()>;

// Writes the picture as PNG (at scale), SVG or PDF by the file's extension. A failed write leaves
// any earlier file whole; the message names the file.
std::optional<QString> ExportPlot(const QString& path, const PageOutputSource& pages,
                                  const std::vector<Curve>& curves, int scale,
                                  const EndLabels& labels, const PictureOverlays& overlays = {});
