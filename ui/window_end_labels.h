// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picture/end_labels.h"

// The axis end values as the window shows them: its panels' places over the plot area, the
// range fields' texts, the window's font and the application palette as it is now.
EndLabels WindowEndLabels();
