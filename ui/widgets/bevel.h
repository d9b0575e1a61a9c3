// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

// A lowered rectangular frame drawn over whatever lies beneath; it takes no input.
class Bevel final : public QFrame {
    Q_OBJECT

  public:
    explicit Bevel(QWidget* parent = nullptr);
};
