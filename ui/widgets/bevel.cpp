// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/bevel.h"

// Draws a one-pixel sunken box and passes mouse events to the widgets beneath.
Bevel::Bevel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setMidLineWidth(0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
