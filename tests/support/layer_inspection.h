// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "calc/extended.h"
#include "plot/layer.h"

using PixelSet = std::set<std::pair<int, int>>;  // (column, row)

// The pixels of the layer that hold the given colour.
inline PixelSet PixelsOf(const DrawingLayer& layer, Rgb colour) {
    PixelSet pixels;
    for (int row = 0; row < DrawingLayer::kHeight; ++row) {
        for (int column = 0; column < DrawingLayer::kWidth; ++column) {
            if (layer.Pixel(column, row) == colour) {
                pixels.insert({column, row});
            }
        }
    }
    return pixels;
}

// The line rule evaluated directly: for every layer coordinate along the major axis, the step
// that reaches it and the pixel that step sets, kept when it lies on the layer.
inline PixelSet ExpectedLinePixels(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                   std::int64_t y1) {
    const WideInt dx = WideInt(x1) - x0;
    const WideInt dy = WideInt(y1) - y0;
    const WideInt adx = dx < 0 ? -dx : dx;
    const WideInt ady = dy < 0 ? -dy : dy;
    const bool x_major = adx >= ady;
    const WideInt major = x_major ? adx : ady;
    const WideInt minor = x_major ? ady : adx;
    const int major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
    const int minor_sign = (x_major ? dy : dx) < 0 ? -1 : 1;
    const WideInt major_start = x_major ? x0 : y0;
    const WideInt minor_start = x_major ? y0 : x0;
    PixelSet pixels;
    if (major == 0) {
        return pixels;
    }
    for (int at = 0; at < 400; ++at) {
        const WideInt i = (at - major_start) * major_sign;
        if (i < 0 || i >= major) {
            continue;
        }
        const WideInt minor_at = minor_start + minor_sign * ((2 * i * minor + major) / (2 * major));
        if (minor_at < 0 || minor_at >= 400) {
            continue;
        }
        const int other = int(minor_at);
        pixels.insert(x_major ? std::pair{at, other} : std::pair{other, at});
    }
    return pixels;
}
