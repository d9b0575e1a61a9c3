// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

// A font as the window's tables name it. A missing family falls back to the desktop's
// sans-serif or monospaced font at the same pixel height.
struct FontSpec {
    const char* family;
    bool monospaced;
    int pixel_size;
    bool bold = false;
};

inline constexpr FontSpec kWindowFont{"MS Sans Serif", false, 11};
inline constexpr FontSpec kPromptFont{"MS Sans Serif", false, 13};
inline constexpr FontSpec kFormulaFont{"Lucida Console", true, 21};
inline constexpr FontSpec kExponentFont{"Lucida Console", true, 13, true};
inline constexpr FontSpec kTitleFont{"MS Sans Serif", false, 16, true};

QFont MakeFont(const FontSpec& entry);
// The same for a text drawn from the top left of a box of `size`: where its glyphs would reach
// the box's last row or column (a fall-back face is often taller than the face the box was made
// for), the largest pixel height at which they do not, so that the text is whole.
QFont MakeFontWithin(const FontSpec& entry, QSize size, const QString& text);

// Reads the desktop's font configuration (fontconfig's files and caches) on a thread of its own:
// called before the application object, which takes as long to set itself up. It is most of what
// reading the font database costs.
void ReadFontConfiguration();
// Reads the font database and looks for the families above on a thread of their own, once the
// configuration is read, while the program does other things; MakeFont waits for the answers.
void PrepareFonts();
