// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reading_note_label.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

// Sets up the label's look once, so that callers only give it text; a parent, when given, owns it.
QLabel* MakeReadingNoteLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName("ReadingNote");
    label->setTextFormat(Qt::PlainText);  // the pupil's own numbers are in it
    label->setWordWrap(true);
    // Changes a copy of the label's palette, keeping its other colours.
    QPalette grey = label->palette();
    grey.setColor(QPalette::WindowText, QColor(0x5F, 0x5F, 0x5F));
    label->setPalette(grey);
    return label;
}
