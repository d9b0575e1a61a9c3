// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A pixel value: 0xFFRRGGBB (the layout of a 32-bit RGB image).
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int red, int green, int blue) {
    return 0xFF000000u | (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) |
           std::uint32_t(blue);
}
constexpr Rgb kWhite = MakeRgb(255, 255, 255);
