// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

// The program's own message box: the title, the message as given (plain text, wrapped within
// half the screen's width) and one centred "OK" that answers both Enter and Esc.
class MessageDialog final : public QDialog {
    Q_OBJECT

  public:
    MessageDialog(const QString& title, const QString& message, QWidget* parent = nullptr);
};
