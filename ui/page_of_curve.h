// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPushButton;
class QWidget;

// Where a curve is shown to be changed: the page of its kind (-1 for the "y =" line below the
// pages), the field that takes the focus and the build button that then changes it.
struct PageOfCurve {
    int page;
    QWidget* focus;
    QPushButton* build;
};
