// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a colour list offers: the fixed colours and the desktop's own.

#include "plot/colour.h"

// Desktop elements whose colour the desktop decides; resolved when a curve is built with one.
enum class SystemColour {
    ScrollBar,
    Background,
    ActiveCaption,
    InactiveCaption,
    Menu,
    Window,
    WindowFrame,
    MenuText,
    WindowText,
    CaptionText,
    ActiveBorder,
    InactiveBorder,
    AppWorkSpace,
    Highlight,
    HighlightText,
    BtnFace,
    BtnShadow,
    GrayText,
    BtnText,
    InactiveCaptionText,
    BtnHighlight,
    DarkShadow3D,
    Light3D,
    InfoText,
    InfoBk,
};
constexpr int kSystemColourCount = int(SystemColour::InfoBk) + 1;

// A colour list's entry: an RGB colour, or a desktop colour resolved when a curve is built.
struct Colour {
    bool is_system = false;
    Rgb rgb = kWhite;
    SystemColour system = SystemColour::Window;

    static constexpr Colour FromRgb(Rgb value) {
        return Colour{false, value, SystemColour::Window};
    }
    static constexpr Colour FromSystem(SystemColour id) { return Colour{true, 0, id}; }
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The 20 fixed colours at the head of every colour list, in list order (black, maroon, ...).
extern const Rgb kFixedColours[20];

// The RGB a choice draws in now: a desktop colour as the application palette shows it.
Rgb ResolveColour(const Colour& colour);
