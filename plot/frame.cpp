// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/frame.h"

#include <algorithm>
#include <cmath>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace {

// R of the product, then the origin's pixel added with the given sign. A product too large to
// round lands far out on its own side instead of failing, so a clipped line keeps its direction.
std::int64_t MapToPixel(std::int32_t centre, int sign, Extended product) {
    if (std::isnan(product)) {
        throw EInvalidOp();
    }
    WideInt rounded;
    if (std::fabs(product) < kTwoTo63) {
        // The default rounding mode is to nearest with ties to even; llrint, unlike nearbyint,
        // does not save and restore the floating-point environment on every call.
        rounded = std::llrint(product);
    } else {
        rounded = product < 0 ? -kFarCoordinate : kFarCoordinate;
    }
    const WideInt pixel = centre + sign * rounded;
    return std::int64_t(std::clamp<WideInt>(pixel, -kFarCoordinate, kFarCoordinate));
}

}  // namespace

void SetupPlotFrame(PlotFrame& frame, const RangeTexts& texts, char separator, int width,
                    int height) {
    frame.XMin = TextToNumber(texts.xmin, separator);
    frame.XMax = TextToNumber(texts.xmax, separator);
    frame.YMin = TextToNumber(texts.ymin, separator);
    frame.YMax = TextToNumber(texts.ymax, separator);
    frame.ScaleX = StoreDouble(CheckedDiv(width, CheckedSub(frame.XMax, frame.XMin)));
    frame.ScaleY = StoreDouble(CheckedDiv(height, CheckedSub(frame.YMax, frame.YMin)));
}

void CentreOnLayer(PlotFrame& frame, int width, int height) {
    frame.CenterX = width / 2;
    frame.CenterY = height / 2;
}

std::int64_t PixelColumn(const PlotFrame& frame, Extended x) {
    return MapToPixel(frame.CenterX, 1, x * Extended(frame.ScaleX));
}

std::int64_t PixelRow(const PlotFrame& frame, Extended y) {
    return MapToPixel(frame.CenterY, -1, y * Extended(frame.ScaleY));
}

PlotPoint PointerPosition(const PlotFrame& frame, int column, int row) {
    const Extended x = Extended(std::int64_t(column) - 200) / frame.ScaleX;
    const Extended y = Extended(200 - std::int64_t(row)) / frame.ScaleY;
    return {static_cast<double>(x), static_cast<double>(y)};
}

void ClearPlot(DrawingLayer& layer) {
    layer.SetPenColour(kWhite);
    layer.SetBrushColour(kWhite);
    layer.Rectangle(0, 0, layer.Width(), layer.Height());
}
