// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

#include "plot/curve.h"

class ColourBox;
class QLineEdit;
class QWidget;
struct Box;

// The glyph of every build button ("Построить").
inline constexpr QSize kBuildGlyphCell(16, 16);

// A field of a page, placed and named, that keeps all that is typed or pasted into it.
QLineEdit* MakeEdit(QWidget* parent, const char* name, const Box& box, const char* text);

// Selects the colour a curve was drawn in, as a fixed colour of the list, or else as the desktop
// element that shows it now; the list stays as it is when it has neither.
void SelectCurveColour(ColourBox& colours, Rgb rgb);
