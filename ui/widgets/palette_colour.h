// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "ui/widgets/colour_choice.h"

// The colour the application palette gives a desktop element now.
QColor PaletteColour(SystemColour id);
