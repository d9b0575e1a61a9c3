// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/copy_key_guard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

void CopyKeyGuard::Guard(QWidget& widget) {
    for (QWidget* field : widget.findChildren<QLineEdit*>()) {
        field->installEventFilter(this);
    }
    for (QWidget* field : widget.findChildren<QPlainTextEdit*>()) {
        field->installEventFilter(this);
    }
}

bool CopyKeyGuard::eventFilter(QObject* watched, QEvent* event) {
    // Qt offers a key to the focused widget as ShortcutOverride before it looks for a shortcut,
    // and a text field claims Copy there. Stopping the event here keeps the field from claiming
    // it; with a selection the event goes on and the field copies.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const auto* line = qobject_cast<QLineEdit*>(watched);
        const auto* memo = qobject_cast<QPlainTextEdit*>(watched);
        if ((line && !line->hasSelectedText()) || (memo && !memo->textCursor().hasSelection())) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
