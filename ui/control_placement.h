// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>
#include <vector>

#include "ui/main_window_layout.h"
#include "ui/widgets/fit_to_text.h"

// Building a window from its tables: names, places, labels.

inline QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A label is sized to its text the cheap way.
inline void FitToContents(QWidget* widget) {
    widget->adjustSize();
}
inline void FitToContents(QLabel* label) {
    FitToText(label);
}

// Names the widget and puts it at its place; a box without a size leaves the widget sized to
// its contents.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, const Box& box) {
    widget->setObjectName(Text(name));
    if (box.width > 0 && box.height > 0) {
        widget->setGeometry(box.x, box.y, box.width, box.height);
    } else {
        FitToContents(widget);
        widget->move(box.x, box.y);
    }
    return widget;
}

template <typename Widget>
Widget* Find(const QWidget* parent, const char* name) {
    return parent->findChild<Widget*>(Text(name));
}

QLabel* MakeLabel(QWidget* parent, const LabelSpec& entry);
// Labels that stand side by side, in the order given. Those with boxes of their own share the
// smallest of the pixel heights that keep each one's text whole: SharedFont.
std::vector<QLabel*> MakeLabels(QWidget* parent, const std::vector<LabelSpec>& entries);
QFont SharedFont(const std::vector<LabelSpec>& entries);
// A label in a font that it shares with others.
QLabel* MakeLabel(QWidget* parent, const LabelSpec& entry, const QFont& font);
