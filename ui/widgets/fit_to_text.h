// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// Sizes a one-line plain-text label to its text, just as adjustSize() would, with one layout of
// the text instead of three: QLabel works out its minimum size along with its size hint.
void FitToText(QLabel* label);
