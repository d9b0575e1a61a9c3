// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/layer.h"

#include <algorithm>

namespace {

// Coordinates beyond kFarCoordinate are taken as kFarCoordinate when drawing, which keeps every
// product of two coordinate differences in WideInt.
// Lines with all coordinates within this keep every product in 64 bits, which is much faster.
constexpr std::int64_t kNarrowLimit = std::int64_t(1) << 29;

std::int64_t Limited(std::int64_t value) {
    return std::clamp(value, -kFarCoordinate, kFarCoordinate);
}

// b > 0
template <typename Int>
Int FloorDiv(Int a, Int b) {
    const Int quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}
template <typename Int>
Int CeilDiv(Int a, Int b) {
    return -FloorDiv<Int>(-a, b);
}

template <typename Int>
struct StepRange {
    Int first;
    Int last;  // empty when last < first
};

// The distances t for which start + sign * t lies in [low, high].
template <typename Int>
StepRange<Int> StepsInside(Int start, int sign, int low, int high) {
    return sign > 0 ? StepRange<Int>{low - start, high - start}
                    : StepRange<Int>{start - high, start - low};
}

// Where a line's pixels may lie to reach the layer: on it for a one-pixel pen, up to the pen's
// reach off each side for a square one.
struct Reach {
    int low_x, high_x, low_y, high_y;
};

// Step i (0 <= i < major) of a line sets the pixel major_start + major_sign * i along the major
// axis and minor_start + minor_sign * floor((2 * i * minor + major) / (2 * major)) along the
// other. Because that closed form is monotonic in i, the steps that land on the layer form one
// range found by division, so the far end of a line costs nothing. Each pixel within `reach` goes
// to put(x, y); returns whether there was any.
template <typename Int, typename Put>
bool RasteriseLine(const Reach& reach, Int x0, Int y0, Int x1, Int y1, const Put& put) {
    const Int dx = x1 - x0;
    const Int dy = y1 - y0;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const Int major_start = x_major ? x0 : y0;
    const Int minor_start = x_major ? y0 : x0;
    const Int major_delta = x_major ? dx : dy;
    const Int minor_delta = x_major ? dy : dx;
    const int major_sign = major_delta < 0 ? -1 : 1;
    const int minor_sign = minor_delta < 0 ? -1 : 1;
    const Int major = major_delta * major_sign;
    const Int minor = minor_delta * minor_sign;
    if (major == 0) {
        return false;
    }

    const auto along = x_major
                           ? StepsInside<Int>(major_start, major_sign, reach.low_x, reach.high_x)
                           : StepsInside<Int>(major_start, major_sign, reach.low_y, reach.high_y);
    Int first = std::max<Int>(0, along.first);
    Int last = std::min<Int>(major - 1, along.last);
    const auto across = x_major
                            ? StepsInside<Int>(minor_start, minor_sign, reach.low_y, reach.high_y)
                            : StepsInside<Int>(minor_start, minor_sign, reach.low_x, reach.high_x);
    if (minor == 0) {
        if (across.first > 0 || across.last < 0) {
            return false;
        }
    } else {
        // floor(n / d) >= m  <=>  n >= m * d;  floor(n / d) <= m  <=>  n <= (m + 1) * d - 1.
        first = std::max(first, CeilDiv<Int>(2 * major * across.first - major, 2 * minor));
        last = std::min(last, FloorDiv<Int>(2 * major * (across.last + 1) - major - 1, 2 * minor));
    }
    if (last < first) {
        return false;
    }

    // Walk the visible steps with an error term instead of a division per pixel.
    const Int denominator = 2 * major;
    const Int numerator = 2 * first * minor + major;
    auto major_at = int(major_start + major_sign * first);
    auto minor_at = int(minor_start + minor_sign * (numerator / denominator));
    Int remainder = numerator % denominator;
    const int x_step = x_major ? major_sign : 0;
    const int y_step = x_major ? 0 : major_sign;
    for (Int i = first; i <= last; ++i) {
        const int x = x_major ? major_at : minor_at;
        const int y = x_major ? minor_at : major_at;
        put(x, y);
        major_at += x_step + y_step;
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            minor_at += minor_sign;
        }
    }
    return true;
}

}  // namespace

DrawingLayer::DrawingLayer(int width, int height) : width_(width), height_(height) {}

const Rgb* DrawingLayer::Bits() const {
    if (pixels_.empty()) {
        pixels_.assign(std::size_t(width_) * std::size_t(height_), kWhite);
    }
    return pixels_.data();
}

Rgb* DrawingLayer::Pixels() {
    Bits();
    return pixels_.data();
}

void DrawingLayer::MoveTo(std::int64_t column, std::int64_t row) {
    pen_column_ = column;
    pen_row_ = row;
}

void DrawingLayer::LineTo(std::int64_t column, std::int64_t row) {
    const std::int64_t x0 = Limited(pen_column_);
    const std::int64_t y0 = Limited(pen_row_);
    const std::int64_t x1 = Limited(column);
    const std::int64_t y1 = Limited(row);
    pen_column_ = column;
    pen_row_ = row;
    const Rgb colour = pen_;
    if (recorder_) {
        recorder_(x0, y0, x1, y1, colour);
    }
    bool drawn = Rasterise(x0, y0, x1, y1, colour);
    // The copies of a wide line go across its run: down for one that runs more across.
    const WideInt dx = WideInt(x1) - x0;
    const WideInt dy = WideInt(y1) - y0;
    const int copies = stroke_width_ > 1 ? 1 : pen_width_;
    const bool across = copies > 1 && (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    for (int copy = 1; copy < copies; ++copy) {
        const std::int64_t down = across ? copy : 0;
        const std::int64_t right = across ? 0 : copy;
        drawn |= Rasterise(x0 + right, y0 + down, x1 + right, y1 + down, colour);
    }
    if (drawn) {
        ++generation_;
    }
}

bool DrawingLayer::Rasterise(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                             Rgb colour) {
    const bool narrow =
        std::max({x0, y0, x1, y1}) < kNarrowLimit && std::min({x0, y0, x1, y1}) > -kNarrowLimit;
    Rgb* const pixels = Pixels();
    const auto width = std::size_t(width_);
    if (stroke_width_ <= 1) {
        const Reach layer{0, width_ - 1, 0, height_ - 1};
        const auto put = [=](int x, int y) {
            pixels[std::size_t(y) * width + std::size_t(x)] = colour;
        };
        return narrow ? RasteriseLine<std::int64_t>(layer, x0, y0, x1, y1, put)
                      : RasteriseLine<WideInt>(layer, x0, y0, x1, y1, put);
    }
    // The square's sides from the line's pixel; an even width's extra pixel is below and right.
    const int before = (stroke_width_ - 1) / 2;
    const int after = stroke_width_ / 2;
    const Reach reach{-after, width_ - 1 + before, -after, height_ - 1 + before};
    const int right_edge = width_ - 1;
    const int bottom_edge = height_ - 1;
    const auto stamp = [=](int x, int y) {
        const auto left = std::size_t(std::max(x - before, 0));
        const auto right = std::size_t(std::min(x + after, right_edge)) + 1;
        const int last_row = std::min(y + after, bottom_edge);
        for (int row = std::max(y - before, 0); row <= last_row; ++row) {
            Rgb* const line = pixels + std::size_t(row) * width;
            std::fill(line + left, line + right, colour);
        }
    };
    return narrow ? RasteriseLine<std::int64_t>(reach, x0, y0, x1, y1, stamp)
                  : RasteriseLine<WideInt>(reach, x0, y0, x1, y1, stamp);
}

void DrawingLayer::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const auto fill = [this](std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom, Rgb colour) {
        const auto x0 = std::max<std::int64_t>(left, 0);
        const auto x1 = std::min<std::int64_t>(right, width_);
        const auto y0 = std::max<std::int64_t>(top, 0);
        const auto y1 = std::min<std::int64_t>(bottom, height_);
        if (x1 <= x0 || (colour == kWhite && Untouched())) {
            return;
        }
        Rgb* const pixels = Pixels();
        for (auto y = y0; y < y1; ++y) {
            std::fill(pixels + y * width_ + x0, pixels + y * width_ + x1, colour);
        }
    };
    fill(left, top, right, bottom, brush_);
    const Rgb outline = pen_;
    fill(left, top, right, top + 1, outline);
    fill(left, bottom - 1, right, bottom, outline);
    fill(left, top, left + 1, bottom, outline);
    fill(right - 1, top, right, bottom, outline);
    ++generation_;
}
