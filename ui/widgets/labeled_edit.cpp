// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/labeled_edit.h"

#include "ui/widgets/fit_to_text.h"

LabeledEdit::LabeledEdit(const QString& caption, QWidget* parent)
    : QLineEdit(parent), label_(new QLabel(caption, parent)) {
    label_->setTextFormat(Qt::PlainText);
    FitToText(label_);
    label_->setBuddy(this);
}

void LabeledEdit::PlaceLabel() {
    label_->move(x(), y() - label_->height() - kLabelSpacing);
}

// A hidden field gets its move event only when shown, hence PlaceLabel for the first place.
void LabeledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    PlaceLabel();
}
