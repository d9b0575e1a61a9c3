// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/shape.h"

#include <QPainter>

// Fills its whole area with one colour and leaves mouse events to whatever lies beneath.
Shape::Shape(QColor fill, QWidget* parent) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), fill_);
}
