// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <array>

class Dialogs;
class PlotDocument;
class QAction;
class QListView;

// "График" → "Производная" and "Вторая производная": the derivative of the selected curve as a
// row of its own, in a colour of its own, or a box that says why there is none.
class DerivativeCommands final : public QObject {
  public:
    // The actions of the first and the second derivative.
    DerivativeCommands(PlotDocument& document, Dialogs& dialogs, QListView* list,
                       const std::array<QAction*, 2>& actions, QObject* parent);

  private:
    void Add(int order);

    PlotDocument& document_;
    Dialogs& dialogs_;
    QListView* list_;
};
