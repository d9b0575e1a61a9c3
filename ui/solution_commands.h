// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "ui/selected_curve_command.h"

class CasClient;
class SolutionDialog;

// "График" → "Решение…" (and the list's menu on a relation's row): the method of intervals for
// the selected equation or inequality, in a dialog that follows the selection and the list's
// changes, a slider's among them.
class SolutionCommands final : public SelectedCurveCommand {
    Q_OBJECT

  public:
    SolutionCommands(const PlotDocument& document, const DecimalSeparatorSource& separator,
                     Dialogs& dialogs, QListView* list, QAction* action, QWidget* window,
                     const QWidget& plot);

    SolutionDialog* Dialog() const { return dialog_; }
    // Asks it for the exact answer of the relation shown, shown again when it comes.
    void SetWorker(CasClient* worker);

  private:
    QWidget* MakeDialog(QWidget* window) override;
    void ShowSelected() override;

    SolutionDialog* dialog_ = nullptr;
    CasClient* worker_ = nullptr;
    // The request of the relation shown, as asked.
    std::string asked_;
};
