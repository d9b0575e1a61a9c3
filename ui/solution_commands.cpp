// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solution_commands.h"

#include <QAction>
#include <QListView>

#include "study/exact_answers.h"
#include "study/relation_answer.h"
#include "ui/cas_client.h"
#include "ui/catcher.h"
#include "ui/decimal_separator_source.h"
#include "ui/plot_document.h"
#include "ui/solution_dialog.h"

SolutionCommands::SolutionCommands(const PlotDocument& document,
                                   const DecimalSeparatorSource& separator, Dialogs& dialogs,
                                   QListView* list, QAction* action, QWidget* window)
    : QObject(window),
      document_(document),
      separator_(separator.Value()),
      dialogs_(dialogs),
      list_(list),
      action_(action),
      window_(window) {
    connect(&separator, &DecimalSeparatorSource::Changed, this, [this](char value) {
        separator_ = value;
        if (dialog_ && dialog_->isVisible()) {
            ShowSelected();
        }
    });
    connect(action_, &QAction::triggered, this,
            [this] { RunCaught(dialogs_, [this] { Open(); }); });
    const auto follow = [this] {
        const int row = list_->currentIndex().row();
        const auto& curves = document_.Curves();
        action_->setEnabled(row >= 0 && row < int(curves.size()) &&
                            curves[std::size_t(row)].source.family == Family::Relation);
        if (dialog_ && dialog_->isVisible()) {
            RunCaught(dialogs_, [this] { ShowSelected(); });
        }
    };
    connect(list_->model(), &QAbstractItemModel::modelReset, this, follow);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, follow);
    connect(&document_, &PlotDocument::CurveChanged, this, follow);
    follow();
}

void SolutionCommands::Open() {
    if (!dialog_) {
        dialog_ = new SolutionDialog(window_);
    }
    ShowSelected();
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void SolutionCommands::SetWorker(CasClient* worker) {
    worker_ = worker;
    asked_.clear();
    connect(worker_, &CasClient::Answered, this, [this](const std::string& request) {
        if (request == asked_ && dialog_ && dialog_->isVisible()) {
            RunCaught(dialogs_, [this] { ShowSelected(); });
        }
    });
}

void SolutionCommands::ShowSelected() {
    const int row = list_->currentIndex().row();
    const auto& curves = document_.Curves();
    const Curve* curve = row >= 0 && row < int(curves.size()) ? &curves[std::size_t(row)] : nullptr;
    dialog_->ShowCurve(curve, separator_);
    const std::optional<std::string> request =
        curve ? RelationWorkingRequest(*curve) : std::nullopt;
    if (worker_ == nullptr || !request || ExactAnswers::Shared().Find(*request)) {
        return;
    }
    if (asked_ != *request) {
        worker_->Withdraw(asked_);
    }
    asked_ = *request;
    worker_->Ask(*request);
}
