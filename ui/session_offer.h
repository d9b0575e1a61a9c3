// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A quiet offer, in the curve list's room while the plot is empty, to bring back the curves that
// a program left open when it did not end in order (killed, crashed, a power cut): a line that
// says how many and two buttons, "Восстановить" and "Не нужно". It changes nothing itself.
class SessionOffer final : public QFrame {
    Q_OBJECT

  public:
    SessionOffer(int curves, QWidget* parent);

  signals:
    void RestoreClicked();
    void DismissClicked();
};
