#include "plot/layer.h"

#include <algorithm>

namespace {

// Wide enough for the products of two coordinate differences of up to 2^63.
__extension__ typedef __int128 Wide;

// Coordinates beyond this are taken as this when drawing, which keeps every product in Wide.
constexpr std::int64_t kCoordinateLimit = std::int64_t(1) << 62;

Wide Limited(std::int64_t value) {
    return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}

// b > 0
Wide FloorDiv(Wide a, Wide b) {
    const Wide quotient = a / b;
    return (a % b != 0 && a < 0) ? quotient - 1 : quotient;
}
Wide CeilDiv(Wide a, Wide b) {
    return -FloorDiv(-a, b);
}

struct StepRange {
    Wide first;
    Wide last;  // empty when last < first
};

// The distances t >= 0 for which start + sign * t lies in [0, size).
StepRange StepsInside(Wide start, int sign, int size) {
    return sign > 0 ? StepRange{-start, size - 1 - start} : StepRange{start - (size - 1), start};
}

}  // namespace

DrawingLayer::DrawingLayer() : pixels_(std::size_t(kWidth) * kHeight, kWhite) {}

void DrawingLayer::MoveTo(std::int64_t column, std::int64_t row) {
    pen_column_ = column;
    pen_row_ = row;
}

// Step i (0 <= i < major) of a line sets the pixel major_start + major_sign * i along the major
// axis and minor_start + minor_sign * floor((2 * i * minor + major) / (2 * major)) along the
// other. Because that closed form is monotonic in i, the steps that land on the layer form one
// range found by division, so the far end of a line costs nothing.
void DrawingLayer::LineTo(std::int64_t column, std::int64_t row) {
    const Wide x0 = Limited(pen_column_);
    const Wide y0 = Limited(pen_row_);
    const Wide dx = Limited(column) - x0;
    const Wide dy = Limited(row) - y0;
    pen_column_ = column;
    pen_row_ = row;

    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const Wide major_start = x_major ? x0 : y0;
    const Wide minor_start = x_major ? y0 : x0;
    const Wide major_delta = x_major ? dx : dy;
    const Wide minor_delta = x_major ? dy : dx;
    const int major_sign = major_delta < 0 ? -1 : 1;
    const int minor_sign = minor_delta < 0 ? -1 : 1;
    const Wide major = major_delta * major_sign;
    const Wide minor = minor_delta * minor_sign;
    if (major == 0) {
        return;
    }
    const int major_size = x_major ? kWidth : kHeight;
    const int minor_size = x_major ? kHeight : kWidth;

    const StepRange along = StepsInside(major_start, major_sign, major_size);
    Wide first = std::max<Wide>(0, along.first);
    Wide last = std::min<Wide>(major - 1, along.last);

    const StepRange across = StepsInside(minor_start, minor_sign, minor_size);
    if (minor == 0) {
        if (across.first > 0 || across.last < 0) {
            return;
        }
    } else {
        // floor(n / d) >= m  <=>  n >= m * d;  floor(n / d) <= m  <=>  n <= (m + 1) * d - 1.
        first = std::max(first, CeilDiv(2 * major * across.first - major, 2 * minor));
        last = std::min(last, FloorDiv(2 * major * (across.last + 1) - major - 1, 2 * minor));
    }
    if (last < first) {
        return;
    }

    // Walk the visible steps with an error term instead of a division per pixel.
    const Wide denominator = 2 * major;
    const Wide numerator = 2 * first * minor + major;
    auto offset = std::int64_t(numerator / denominator);
    Wide remainder = numerator % denominator;
    const Rgb colour = ResolveColour(pen_);
    for (Wide i = first; i <= last; ++i) {
        const auto major_at = std::int64_t(major_start + major_sign * i);
        const auto minor_at = std::int64_t(minor_start + minor_sign * offset);
        const auto x = x_major ? major_at : minor_at;
        const auto y = x_major ? minor_at : major_at;
        pixels_[std::size_t(y) * kWidth + std::size_t(x)] = colour;
        remainder += 2 * minor;
        if (remainder >= denominator) {
            remainder -= denominator;
            ++offset;
        }
    }
    ++generation_;
}

void DrawingLayer::Rectangle(std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom) {
    if (right <= left || bottom <= top) {
        return;
    }
    const auto fill = [this](std::int64_t left, std::int64_t top, std::int64_t right,
                             std::int64_t bottom, Rgb colour) {
        const auto x0 = std::max<std::int64_t>(left, 0);
        const auto x1 = std::min<std::int64_t>(right, kWidth);
        const auto y0 = std::max<std::int64_t>(top, 0);
        const auto y1 = std::min<std::int64_t>(bottom, kHeight);
        for (auto y = y0; y < y1; ++y) {
            for (auto x = x0; x < x1; ++x) {
                pixels_[std::size_t(y) * kWidth + std::size_t(x)] = colour;
            }
        }
    };
    fill(left, top, right, bottom, ResolveColour(brush_));
    const Rgb outline = ResolveColour(pen_);
    fill(left, top, right, top + 1, outline);
    fill(left, bottom - 1, right, bottom, outline);
    fill(left, top, left + 1, bottom, outline);
    fill(right - 1, top, right, bottom, outline);
    ++generation_;
}
