// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grey line that tells a pupil how the calculator reads the expression, where school reads it
// otherwise.

class QLabel;
class QWidget;

// Plain text, word-wrapped, in grey; empty until given a text.
QLabel* MakeReadingNoteLabel(QWidget* parent);
