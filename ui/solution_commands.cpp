// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solution_commands.h"

#include "study/exact_answers.h"
#include "study/relation_answer.h"
#include "ui/cas_client.h"
#include "ui/solution_dialog.h"

// Shows the selected relation in the dialog and has the worker find its exact answer. The base
// class is given a test that accepts only curves of the Relation family. ShowSelected fills the
// dialog at once and asks only when there is a worker, the curve yields a request and the shared
// answers do not hold it yet.
SolutionCommands::SolutionCommands(const PlotDocument& document,
                                   const DecimalSeparatorSource& separator, Dialogs& dialogs,
                                   QListView* list, QAction* action, QWidget* window,
                                   const QWidget& plot)
    : SelectedCurveCommand(
          document, separator, dialogs, list, action, window, plot,
          [](const Curve& curve) { return curve.source.family == Family::Relation; }) {}

QWidget* SolutionCommands::MakeDialog(QWidget* window) {
    dialog_ = new SolutionDialog(window);
    return dialog_;
}

void SolutionCommands::SetWorker(CasClient* worker) {
    worker_ = worker;
    asked_.clear();
    connect(worker_, &CasClient::Answered, this, [this](const std::string& request) {
        // An answer to a request since replaced by another does not refresh the dialog.
        if (request == asked_) {
            Follow();
        }
    });
}

void SolutionCommands::ShowSelected() {
    const Curve* curve = SelectedCurve();
    dialog_->ShowCurve(curve, Separator());
    const std::optional<std::string> request =
        curve ? RelationWorkingRequest(*curve) : std::nullopt;
    if (worker_ == nullptr || !request || ExactAnswers::Shared().Find(*request)) {
        return;
    }
    // Asking again for the same relation must not withdraw its own pending request.
    if (asked_ != *request) {
        worker_->Withdraw(asked_);
    }
    asked_ = *request;
    worker_->Ask(*request);
}
