#pragma once

#include <QColor>

#include "plot/colour.h"

// The colour the application palette gives a desktop element now.
QColor PaletteColour(SystemColour id);

// Makes drawing with a system colour use the application palette.
void InstallPaletteColourResolver();
