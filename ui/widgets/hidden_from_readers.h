// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Leaves a widget out of what screen readers say, for a piece of a picture that another widget
// names as a whole, such as one glyph of a formula drawn from several labels.
void HideFromReaders(QWidget* widget);
