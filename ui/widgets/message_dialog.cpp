// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/message_dialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

MessageDialog::MessageDialog(const QString& title, const QString& message, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setModal(true);

    auto* text = new QLabel(message, this);
    text->setObjectName("Message");
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    // QLabel picks its own wrapping width; fix it so a long text fills half the screen first.
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int limit = screen->geometry().width() / 2;
    const QRect needed = QFontMetrics(text->font())
                             .boundingRect(QRect(0, 0, limit, 1 << 20), Qt::TextWordWrap, message);
    text->setFixedWidth(std::min(limit, needed.width() + 1));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setDefault(true);  // Enter; Esc rejects, which closes the dialog just the same
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignHCenter);

    adjustSize();
    move(screen->geometry().center() - rect().center());
}
