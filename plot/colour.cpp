#include "plot/colour.h"

#include <array>
#include <utility>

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

namespace {

// The classic desktop scheme, indexed by SystemColour.
constexpr std::array<Rgb, kSystemColourCount> kClassicColours = {
    MakeRgb(212, 208, 200),  // ScrollBar
    MakeRgb(58, 110, 165),   // Background
    MakeRgb(10, 36, 106),    // ActiveCaption
    MakeRgb(128, 128, 128),  // InactiveCaption
    MakeRgb(212, 208, 200),  // Menu
    MakeRgb(255, 255, 255),  // Window
    MakeRgb(0, 0, 0),        // WindowFrame
    MakeRgb(0, 0, 0),        // MenuText
    MakeRgb(0, 0, 0),        // WindowText
    MakeRgb(255, 255, 255),  // CaptionText
    MakeRgb(212, 208, 200),  // ActiveBorder
    MakeRgb(212, 208, 200),  // InactiveBorder
    MakeRgb(128, 128, 128),  // AppWorkSpace
    MakeRgb(10, 36, 106),    // Highlight
    MakeRgb(255, 255, 255),  // HighlightText
    MakeRgb(212, 208, 200),  // BtnFace
    MakeRgb(128, 128, 128),  // BtnShadow
    MakeRgb(128, 128, 128),  // GrayText
    MakeRgb(0, 0, 0),        // BtnText
    MakeRgb(212, 208, 200),  // InactiveCaptionText
    MakeRgb(255, 255, 255),  // BtnHighlight
    MakeRgb(64, 64, 64),     // DarkShadow3D
    MakeRgb(212, 208, 200),  // Light3D
    MakeRgb(0, 0, 0),        // InfoText
    MakeRgb(255, 255, 225),  // InfoBk
};

Rgb ClassicColour(SystemColour id) {
    return kClassicColours[std::size_t(id)];
}

SystemColourResolver& InstalledResolver() {
    static SystemColourResolver resolver = ClassicColour;
    return resolver;
}

}  // namespace

void InstallSystemColourResolver(SystemColourResolver resolver) {
    InstalledResolver() = resolver ? std::move(resolver) : SystemColourResolver(ClassicColour);
}

Rgb ResolveColour(const Colour& colour) {
    return colour.is_system ? InstalledResolver()(colour.system) : colour.rgb;
}
