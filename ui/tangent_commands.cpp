// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tangent_commands.h"

#include <QAction>
#include <QListView>
#include <QScopedValueRollback>

#include "study/number_format.h"
#include "ui/catcher.h"
#include "ui/decimal_separator_source.h"
#include "ui/plot_document.h"
#include "ui/tangent_dialog.h"

TangentCommands::TangentCommands(PlotDocument& document, const DecimalSeparatorSource& separator,
                                 Dialogs& dialogs, QListView* list, QAction* action,
                                 QWidget* window)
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
        action_->setEnabled(row >= 0 && row < int(document_.Curves().size()));
        if (dialog_ && dialog_->isVisible() && !adding_) {
            RunCaught(dialogs_, [this] { ShowSelected(); });
        }
    };
    connect(list_->model(), &QAbstractItemModel::modelReset, this, follow);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, follow);
    follow();
}

void TangentCommands::Open() {
    if (!dialog_) {
        dialog_ = new TangentDialog(window_);
        connect(dialog_, &TangentDialog::AddLine, this,
                [this](double k, double b) { RunCaught(dialogs_, [&] { AddLine(k, b); }); });
    }
    ShowSelected();
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void TangentCommands::ShowSelected() {
    const int row = list_->currentIndex().row();
    const auto& curves = document_.Curves();
    dialog_->ShowCurve(row >= 0 && row < int(curves.size()) ? &curves[std::size_t(row)] : nullptr,
                       separator_);
}

// The window selects the line added; the dialog stays with the curve it touches.
void TangentCommands::AddLine(double k, double b) {
    const QScopedValueRollback keep(adding_, true);
    document_.BuildFamily(Family::Line, {NumberText(k, separator_), NumberText(b, separator_)},
                          separator_, false, kTangentColour);
}
