// SPDX-License-Identifier: GPL-3.0-or-later
// Any sequence of moves, lines and rectangles with any coordinates, with a one-pixel pen or a
// square one, touches only the pixels the line rule gives (around each, the square's), all on
// the layer.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plot/layer.h"
#include "tests/support/layer_inspection.h"

namespace {

// Hands out the input byte by byte. Once it has run out, further bytes read as 0, so an operation
// cut short still gets all its coordinates.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return size_ == 0; }
    std::uint8_t Byte() {
        if (size_ == 0) {
            return 0;
        }
        --size_;
        return *data_++;
    }
    // Small, 32-bit or 64-bit coordinates, chosen by the input.
    std::int64_t Coordinate() {
        // Picks a width of 2, 4 or 8 bytes, which are then read high byte first: the bytes 00 01
        // F4 choose two bytes and give 500.
        const std::uint8_t kind = Byte() % 3;
        std::uint64_t raw = 0;
        const int bytes = kind == 0 ? 2 : kind == 1 ? 4 : 8;
        for (int i = 0; i < bytes; ++i) {
            raw = (raw << 8) | Byte();
        }
        if (kind == 0) {
            // The 16-bit cast brings in the sign and the remainder keeps it, so results lie from
            // -999 to 999: FF FE gives -2, and 7F FF, which is 32767, gives 767.
            return std::int64_t(std::int16_t(raw)) % 1000;
        }
        if (kind == 1) {
            return std::int32_t(std::uint32_t(raw));
        }
        return std::int64_t(raw);
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
};

constexpr std::int64_t kLimit = kFarCoordinate;

// The expected line is worked out from ends held within kFarCoordinate on either side, so the
// layer has to draw farther ends the same way for the check to pass.
std::int64_t Limited(std::int64_t value) {
    return std::clamp(value, -kLimit, kLimit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    // Kept from input to input: each line is checked against the layer as it was just before,
    // and big buffers made afresh per input would cost more than the drawing.
    static DrawingLayer layer;
    static std::vector<Rgb> before(std::size_t(DrawingLayer::kWidth) * DrawingLayer::kHeight);
    static std::vector<bool> expected(before.size());
    static std::vector<bool> row_touched(DrawingLayer::kHeight);
    int stroke = 1;
    layer.SetStrokeWidth(stroke);
    for (int op = 0; op < 16 && !in.Empty(); ++op) {
        const Rgb colour = MakeRgb(op, 1, 2);
        layer.SetPenColour(colour);
        layer.SetBrushColour(colour);
        switch (in.Byte() % 4) {
            case 0:
                layer.MoveTo(in.Coordinate(), in.Coordinate());
                break;
            case 1: {
                const std::int64_t x0 = layer.PenColumn();
                const std::int64_t y0 = layer.PenRow();
                const std::int64_t x1 = in.Coordinate();
                const std::int64_t y1 = in.Coordinate();
                std::memcpy(before.data(), layer.Bits(), before.size() * sizeof(Rgb));
                layer.LineTo(x1, y1);
                // The square pen's pixels are those of the line moved by each of its offsets.
                PixelSet line;
                for (int down = -(stroke - 1) / 2; down <= stroke / 2; ++down) {
                    for (int right = -(stroke - 1) / 2; right <= stroke / 2; ++right) {
                        line.merge(ExpectedLinePixels(Limited(x0) + right, Limited(y0) + down,
                                                      Limited(x1) + right, Limited(y1) + down));
                    }
                }
                for (const auto& [column, row] : line) {
                    expected[std::size_t(row) * DrawingLayer::kWidth + column] = true;
                    row_touched[std::size_t(row)] = true;
                }
                for (int row = 0; row < DrawingLayer::kHeight; ++row) {
                    const std::size_t first = std::size_t(row) * DrawingLayer::kWidth;
                    // Rows the line misses must be unchanged; compared whole, they cost little.
                    if (!row_touched[std::size_t(row)]) {
                        if (std::memcmp(layer.Bits() + first, before.data() + first,
                                        DrawingLayer::kWidth * sizeof(Rgb)) != 0) {
                            std::abort();
                        }
                        continue;
                    }
                    for (std::size_t at = first; at < first + DrawingLayer::kWidth; ++at) {
                        if (expected[at] ? layer.Bits()[at] != colour
                                         : layer.Bits()[at] != before[at]) {
                            std::abort();
                        }
                    }
                }
                for (const auto& [column, row] : line) {
                    expected[std::size_t(row) * DrawingLayer::kWidth + column] = false;
                    row_touched[std::size_t(row)] = false;
                }
                break;
            }
            case 2:
                stroke = 1 + in.Byte() % 4;
                layer.SetStrokeWidth(stroke);
                break;
            default:
                layer.Rectangle(in.Coordinate(), in.Coordinate(), in.Coordinate(), in.Coordinate());
                break;
        }
    }
    return 0;
}
