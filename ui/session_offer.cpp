// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session_offer.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds the offer from a table in which a row holds a button's object name, its texts and the
// signal its click is passed on as. The constructor writes the number of curves into the text
// once, then walks the table, so the order of the rows is the order of the buttons from left to
// right. A click only emits a signal; the offer does not hide itself.
struct OfferButton {
    const char* name;
    const char* caption;
    const char* accessible_name;  // what a screen reader says, beyond the caption
    void (SessionOffer::*clicked)();
};

constexpr OfferButton kButtons[] = {
    {"RestoreOfferButton", "Восстановить", "Восстановить графики прошлого сеанса",
     &SessionOffer::RestoreClicked},
    {"DismissOfferButton", "Не нужно", "Не восстанавливать графики прошлого сеанса",
     &SessionOffer::DismissClicked},
};

}  // namespace

SessionOffer::SessionOffer(int curves, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("SessionOffer"));
    setFrameShape(QFrame::StyledPanel);
    setAccessibleName(QStringLiteral("Графики прошлого сеанса"));
    auto* text = new QLabel(
        QStringLiteral("Графики прошлого сеанса не были закрыты (%1).").arg(curves), this);
    text->setObjectName(QStringLiteral("SessionOfferText"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    setAccessibleDescription(text->text());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const OfferButton& entry : kButtons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.caption), this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setAccessibleName(QString::fromUtf8(entry.accessible_name));
        // Inside a dialog a push button is auto-default unless told otherwise, and could then take
        // Enter.
        button->setAutoDefault(false);
        // Signal is connected to signal, so no slot is needed; the checked flag of clicked is
        // dropped.
        connect(button, &QPushButton::clicked, this, entry.clicked);
        buttons->addWidget(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(text);
    layout->addLayout(buttons);
}
