// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

// Ctrl+C copies the plot's picture unless a field has text selected to copy: the key is kept
// from a field with nothing selected, so that it reaches the window's own command.
class CopyKeyGuard final : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

    // Every line and text field within `widget`, as it has them now.
    void Guard(QWidget& widget);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
