// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Dialogs;
class QMenuBar;
class Wiring;

// "Вид" → "Масштаб окна": the window's scales, one of them checked. A choice is remembered for
// the next start, which the note says once for each change.
class WindowScaleMenu final : public QObject {
    Q_OBJECT

  public:
    WindowScaleMenu(QMenuBar& bar, Dialogs& dialogs, const Wiring& wire, QObject* parent);

    void Choose(int percent);

  private:
    Dialogs& dialogs_;
    int started_;  // in per cent, as the window was started
};
