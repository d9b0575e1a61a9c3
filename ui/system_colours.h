#pragma once

#include <QColor>

#include "plot/colour.h"

// The desktop elements the colour lists offer after the fixed colours, in list order.
struct SystemColourEntry {
    SystemColour id;
    const char* name;
};
extern const SystemColourEntry kSystemColours[kSystemColourCount];

// The colour the application palette gives a desktop element now.
QColor PaletteColour(SystemColour id);

// Makes drawing with a system colour use the application palette.
void InstallPaletteColourResolver();
