// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QToolButton>

// A flat button: no border until the pointer is over it, and it never takes the focus.
class FlatButton final : public QToolButton {
    Q_OBJECT

  public:
    explicit FlatButton(QWidget* parent = nullptr);
};
