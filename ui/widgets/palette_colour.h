#pragma once

#include <QColor>

#include "plot/colour.h"

// The colour the application palette gives a desktop element now.
QColor PaletteColour(SystemColour id);
