// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/colour_choice.h"

#include "ui/widgets/palette_colour.h"

const Rgb kFixedColours[20] = {
    MakeRgb(0, 0, 0),        // Black
    MakeRgb(128, 0, 0),      // Maroon
    MakeRgb(0, 128, 0),      // Green
    MakeRgb(128, 128, 0),    // Olive
    MakeRgb(0, 0, 128),      // Navy
    MakeRgb(128, 0, 128),    // Purple
    MakeRgb(0, 128, 128),    // Teal
    MakeRgb(128, 128, 128),  // Gray
    MakeRgb(192, 192, 192),  // Silver
    MakeRgb(255, 0, 0),      // Red
    MakeRgb(0, 255, 0),      // Lime
    MakeRgb(255, 255, 0),    // Yellow
    MakeRgb(0, 0, 255),      // Blue
    MakeRgb(255, 0, 255),    // Fuchsia
    MakeRgb(0, 255, 255),    // Aqua
    MakeRgb(255, 255, 255),  // White
    MakeRgb(192, 220, 192),  // MoneyGreen
    MakeRgb(166, 202, 240),  // SkyBlue
    MakeRgb(255, 251, 240),  // Cream
    MakeRgb(160, 160, 164),  // MedGray
};

Rgb ResolveColour(const Colour& colour) {
    return colour.is_system ? Rgb(PaletteColour(colour.system).rgb()) : colour.rgb;
}
