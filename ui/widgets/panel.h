// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A panel: a raised inner bevel inside a lowered outer one, its caption centred.
// It never takes the focus.
class Panel final : public QLabel {
    Q_OBJECT

  public:
    explicit Panel(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
