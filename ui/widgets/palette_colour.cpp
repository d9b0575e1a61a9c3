// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/palette_colour.h"

#include <QApplication>
#include <QPalette>

namespace {

struct PaletteSlot {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// Qt has no desktop, caption or border colours of its own; each element takes the palette
// colour that plays its part in a Qt window (a border is the window's own colour).
constexpr PaletteSlot kSlots[kSystemColourCount] = {
    {QPalette::Active, QPalette::Button},           // ScrollBar
    {QPalette::Active, QPalette::Dark},             // Background
    {QPalette::Active, QPalette::Highlight},        // ActiveCaption
    {QPalette::Inactive, QPalette::Mid},            // InactiveCaption
    {QPalette::Active, QPalette::Window},           // Menu
    {QPalette::Active, QPalette::Base},             // Window
    {QPalette::Active, QPalette::Shadow},           // WindowFrame
    {QPalette::Active, QPalette::WindowText},       // MenuText
    {QPalette::Active, QPalette::WindowText},       // WindowText
    {QPalette::Active, QPalette::HighlightedText},  // CaptionText
    {QPalette::Active, QPalette::Window},           // ActiveBorder
    {QPalette::Inactive, QPalette::Window},         // InactiveBorder
    {QPalette::Active, QPalette::Mid},              // AppWorkSpace
    {QPalette::Active, QPalette::Highlight},        // Highlight
    {QPalette::Active, QPalette::HighlightedText},  // HighlightText
    {QPalette::Active, QPalette::Button},           // BtnFace
    {QPalette::Active, QPalette::Dark},             // BtnShadow
    {QPalette::Disabled, QPalette::WindowText},     // GrayText
    {QPalette::Active, QPalette::ButtonText},       // BtnText
    {QPalette::Inactive, QPalette::WindowText},     // InactiveCaptionText
    {QPalette::Active, QPalette::Light},            // BtnHighlight
    {QPalette::Active, QPalette::Shadow},           // DarkShadow3D
    {QPalette::Active, QPalette::Midlight},         // Light3D
    {QPalette::Active, QPalette::ToolTipText},      // InfoText
    {QPalette::Active, QPalette::ToolTipBase},      // InfoBk
};

}  // namespace

QColor PaletteColour(SystemColour id) {
    const PaletteSlot& slot = kSlots[int(id)];
    return QApplication::palette().color(slot.group, slot.role);
}
