// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The about box's layout tables.

#include <QRgb>
#include <vector>

#include "ui/main_window_layout.h"

// The about box as data, in 96-dpi pixels within its client area. The controls are listed in
// stacking order from the bottom; the memo, a window of its own, lies above them all.

struct ColouredLabelSpec {
    LabelSpec label;
    QRgb colour;
};

struct AboutLayout {
    const char* caption;
    Box client_size;
    QRgb background;

    const char* button;  // the flat "OK" button
    Box button_box;
    const char* button_caption;
    FontSpec button_font;

    ColouredLabelSpec title;

    const char* picture;       // the photograph, scaled to fit from the top-left corner
    const char* picture_name;  // what screen readers call it
    const char* bevel;         // framing the picture's whole box
    Box picture_box;

    ColouredLabelSpec version;

    const char* memo;
    Box memo_box;
    FontSpec memo_font;
    QRgb memo_background;
    std::vector<const char*> memo_lines;  // each shown centred
    const char* memo_name;                // what screen readers call it
};
extern const AboutLayout kAboutLayout;
