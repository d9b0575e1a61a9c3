// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "calc/extended.h"
#include "plot/colour.h"

// Where a coordinate too far out to matter is put: outside any layer, on its own side.
constexpr std::int64_t kFarCoordinate = kTwoTo62;

// The drawing layer: a pixel buffer with one pen and one brush, 400 x 400 on the window at 100 %
// and 400·s square for a picture at scale s.
// Coordinates are 64-bit; lines are clipped to the layer in exact integer arithmetic before they
// are rasterised, so a far endpoint costs no more than a near one and the pixels on the layer are
// exactly those the unclipped line would set.
// Coordinates beyond +-2^62 (kFarCoordinate) are taken as +-2^62 when drawing.
class DrawingLayer {
  public:
    // The window's layer at 100 %.
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 400;

    explicit DrawingLayer(int width = kWidth, int height = kHeight);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Called with the unclipped ends of every line drawn, for pictures that keep lines as lines.
    using LineRecorder = std::function<void(std::int64_t x0, std::int64_t y0, std::int64_t x1,
                                            std::int64_t y1, Rgb colour)>;
    void SetLineRecorder(LineRecorder recorder) { recorder_ = std::move(recorder); }

    void SetPenColour(Rgb colour) { pen_ = colour; }
    void SetBrushColour(Rgb colour) { brush_ = colour; }
    Rgb PenColour() const { return pen_; }
    // Lines `width` pixels wide: the line's own pixels and width - 1 copies of them, each one
    // further down (a line that runs more across than down) or right (more down than across),
    // as one pixel of the window covers width device pixels. Rectangles keep one-pixel outlines.
    void SetPenWidth(int width) { pen_width_ = width; }
    int PenWidth() const { return pen_width_; }
    // Lines stroked with a square pen `width` pixels across, centred on each of the line's
    // pixels (an even width's extra pixel below and right of it): pictures for paper, whose
    // lines are as heavy whichever way they run. Takes the place of the pen width when above 1.
    void SetStrokeWidth(int width) { stroke_width_ = width; }

    void MoveTo(std::int64_t column, std::int64_t row);
    // From the pen's pixel up to, not including, the target; the pen ends at the target.
    void LineTo(std::int64_t column, std::int64_t row);
    // Outline with the pen, inside with the brush: left <= column < right, top <= row < bottom.
    void Rectangle(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);

    std::int64_t PenColumn() const { return pen_column_; }
    std::int64_t PenRow() const { return pen_row_; }

    Rgb Pixel(int column, int row) const {
        return pixels_.empty() ? kWhite : pixels_[std::size_t(row) * width_ + column];
    }
    // Row-major, Width() pixels a row, 0xFFRRGGBB each.
    const Rgb* Bits() const;
    // Whether nothing but white has been drawn since the layer was made; such a layer has no
    // pixels of its own until they are asked for.
    bool Untouched() const { return pixels_.empty(); }
    // Grows by one on every change, so a view can tell when to repaint.
    std::uint64_t Generation() const { return generation_; }

  private:
    // One line of the rule, one pixel wide; whether it set any pixel.
    bool Rasterise(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Rgb colour);
    Rgb* Pixels();

    int width_;
    int height_;
    // Made white at the first drawing in another colour, or when first read: the window's layer
    // stays empty until the first curve, which saves the window's start filling and keeping it.
    mutable std::vector<Rgb> pixels_;
    LineRecorder recorder_;
    Rgb pen_ = MakeRgb(0, 0, 0);
    Rgb brush_ = kWhite;
    int pen_width_ = 1;
    int stroke_width_ = 1;
    std::int64_t pen_column_ = 0;
    std::int64_t pen_row_ = 0;
    std::uint64_t generation_ = 0;
};
