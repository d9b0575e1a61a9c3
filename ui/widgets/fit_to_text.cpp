// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/fit_to_text.h"

void FitToText(QLabel* label) {
    const bool plain = label->textFormat() == Qt::PlainText && !label->wordWrap() &&
                       label->margin() == 0 && label->indent() < 0 && label->frameWidth() == 0 &&
                       label->contentsMargins().isNull();
    if (!plain) {
        label->adjustSize();
        return;
    }
    label->ensurePolished();
    // QLabel's measure of such a text: its bounding box in a 2000-pixel square, aligned as the
    // label aligns it but not centred.
    const int flags = int(label->alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter));
    const QRect text =
        label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), flags, label->text());
    label->resize(text.size().expandedTo(label->minimumSize()));
}
