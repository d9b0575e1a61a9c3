#pragma once

#include <QColor>

#include "ui/widgets/colour_choice.h"

// The colour the application palette gives a desktop element now.
QColor PaletteColour(SystemColour id);
