#pragma once

#include <cstdint>
#include <functional>

// A pixel value: 0xFFRRGGBB (the layout of a 32-bit RGB image).
using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int red, int green, int blue) {
    return 0xFF000000u | (std::uint32_t(red) << 16) | (std::uint32_t(green) << 8) |
           std::uint32_t(blue);
}
constexpr Rgb kWhite = MakeRgb(255, 255, 255);

// Desktop elements whose colour the desktop decides; resolved when something is drawn.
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

// An RGB colour, or a system colour resolved at draw time.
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

// The window shell installs a resolver reading the desktop palette; the default gives the
// classic desktop colours.
using SystemColourResolver = std::function<Rgb(SystemColour)>;
// An empty resolver puts the classic colours back.
void InstallSystemColourResolver(SystemColourResolver resolver);
Rgb ResolveColour(const Colour& colour);
