// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <string>

class CasClient;
class DecimalSeparatorSource;
class Dialogs;
class PlotDocument;
class QAction;
class QListView;
class QWidget;
class SolutionDialog;

// "График" → "Решение…" (and the list's menu on a relation's row): the method of intervals for
// the selected equation or inequality, in a dialog that follows the selection and the list's
// changes, a slider's among them.
class SolutionCommands final : public QObject {
    Q_OBJECT

  public:
    SolutionCommands(const PlotDocument& document, const DecimalSeparatorSource& separator,
                     Dialogs& dialogs, QListView* list, QAction* action, QWidget* window);

    void Open();
    SolutionDialog* Dialog() const { return dialog_; }
    // Asks it for the exact answer of the relation shown, shown again when it comes.
    void SetWorker(CasClient* worker);

  private:
    void ShowSelected();

    const PlotDocument& document_;
    char separator_;
    Dialogs& dialogs_;
    QListView* list_;
    QAction* action_;
    QWidget* window_;
    SolutionDialog* dialog_ = nullptr;
    CasClient* worker_ = nullptr;
    // The request of the relation shown, as asked.
    std::string asked_;
};
