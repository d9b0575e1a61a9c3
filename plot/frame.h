// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "calc/extended.h"
#include "plot/layer.h"

// The plot frame: ranges, scales and the pixel of the origin.
struct PlotFrame {
    double XMin = 0;
    double XMax = 0;
    double YMin = 0;
    double YMax = 0;
    double ScaleX = 0;
    double ScaleY = 0;
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;

    friend bool operator==(const PlotFrame&, const PlotFrame&) = default;
};

// The four range texts, as the range fields hold them.
struct RangeTexts {
    std::string xmin;
    std::string xmax;
    std::string ymin;
    std::string ymax;
};

// Converts the range texts (TextToNumber with the decimal separator) and computes the scales for
// a layer of the given size. Copying the texts to the axis end labels is the window's part.
void SetupPlotFrame(PlotFrame& frame, const RangeTexts& texts, char separator, int width,
                    int height);

// CenterX/CenterY from the layer's size, as every build sets them before drawing.
void CentreOnLayer(PlotFrame& frame, int width, int height);

// Extended products rounded to the nearest integer, ties to even. A product too large to round
// saturates to +-kFarCoordinate, far outside the layer on the right side.
std::int64_t PixelColumn(const PlotFrame& frame, Extended x);
std::int64_t PixelRow(const PlotFrame& frame, Extended y);

// The same mappings in double with the fraction kept: where a point falls between pixels.
inline double FractionalColumn(const PlotFrame& frame, double x) {
    return x * frame.ScaleX + frame.CenterX;
}
inline double FractionalRow(const PlotFrame& frame, double y) {
    return frame.CenterY - y * frame.ScaleY;
}

// The pointer readout: x = (column - 200) / ScaleX, y = (200 - row) / ScaleY.
struct PlotPoint {
    double x;
    double y;
};
PlotPoint PointerPosition(const PlotFrame& frame, int column, int row);

// Makes every pixel of the layer white; pen and brush stay white.
void ClearPlot(DrawingLayer& layer);
