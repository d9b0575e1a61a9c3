// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/selected_curve_command.h"

#include <QAction>
#include <QListView>
#include <utility>

#include "ui/catcher.h"
#include "ui/decimal_separator_source.h"
#include "ui/dialog_placement.h"
#include "ui/plot_document.h"

// Ties an action and a dialog to the list's current curve. Changes of the model, the current row
// or a curve run one handler that enables the action and refreshes a visible dialog; a new
// separator refreshes the dialog alone. Derived classes supply the dialog and its filling.
SelectedCurveCommand::SelectedCurveCommand(const PlotDocument& document,
                                           const DecimalSeparatorSource& separator,
                                           Dialogs& dialogs, QListView* list, QAction* action,
                                           QWidget* window, const QWidget& plot,
                                           std::function<bool(const Curve&)> works_on)
    : QObject(window),
      document_(document),
      separator_(separator.Value()),
      dialogs_(dialogs),
      list_(list),
      action_(action),
      window_(window),
      placement_(new DialogPlacement(*window, plot, this)),
      works_on_(std::move(works_on)) {
    connect(&separator, &DecimalSeparatorSource::Changed, this, [this](char value) {
        separator_ = value;
        if (dialog_ && dialog_->isVisible()) {
            ShowSelected();
        }
    });
    connect(action_, &QAction::triggered, this,
            [this] { RunCaught(dialogs_, [this] { Open(); }); });
    const auto follow = [this] {
        const Curve* curve = SelectedCurve();
        action_->setEnabled(curve && works_on_(*curve));
        Follow();
    };
    connect(list_->model(), &QAbstractItemModel::modelReset, this, follow);
    // The list must have its model by now: setting another later brings a new selection model,
    // which these connections would not follow.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, follow);
    connect(&document_, &PlotDocument::CurveChanged, this, follow);
    // Sets the action's first state. No dialog exists yet, so the pure virtual ShowSelected is not
    // reached from this constructor.
    follow();
}

void SelectedCurveCommand::Open() {
    if (!dialog_) {
        dialog_ = MakeDialog(window_);
    }
    // Filled before it is shown, since Follow passes over a hidden dialog and its contents may be
    // old.
    ShowSelected();
    placement_->Show(*dialog_);
}

void SelectedCurveCommand::Follow() {
    if (dialog_ && dialog_->isVisible()) {
        RunCaught(dialogs_, [this] { ShowSelected(); });
    }
}

const Curve* SelectedCurveCommand::SelectedCurve() const {
    const int row = list_->currentIndex().row();
    const auto& curves = document_.Curves();
    // Without a current index the row is −1, which gives null.
    return row >= 0 && row < int(curves.size()) ? &curves[std::size_t(row)] : nullptr;
}
