// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_commands.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include "study/relation_answer.h"
#include "study/trace_label.h"
#include "study/typed_study.h"
#include "ui/cas_client.h"
#include "ui/catcher.h"
#include "ui/decimal_separator_source.h"
#include "ui/study_dialog.h"

// Opens a study of the curve selected in the list and keeps that one dialog in step with it. The
// button and both menus go through the same action to Open, which creates the dialog on first use;
// a changed selection or a model reset goes through SelectionChanged to StudyAgain. Both paths end
// in ShowSelected, which fills the dialog first and then asks the worker, if one is set. The
// worker's answer returns through ExactAnswered, which shows the curve again if it is still the
// one asked about.
StudyCommands::StudyCommands(const std::vector<Curve>& curves,
                             const DecimalSeparatorSource& separator, Dialogs& dialogs,
                             QListView* list, QAction* action, QPushButton* button, QWidget* window)
    : QObject(window),
      curves_(curves),
      separator_(separator.Value()),
      dialogs_(dialogs),
      list_(list),
      action_(action),
      button_(button),
      window_(window) {
    // Only the stored character changes here; the dialog is written with it at the next
    // ShowSelected.
    connect(&separator, &DecimalSeparatorSource::Changed, this,
            [this](char value) { separator_ = value; });
    connect(action_, &QAction::triggered, this,
            [this] { RunCaught(dialogs_, [this] { Open(); }); });
    connect(button_, &QPushButton::clicked, action_, &QAction::trigger);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, &StudyCommands::ShowListMenu);
    // A change of the list resets the selection quietly before the window selects a row again.
    connect(list_->model(), &QAbstractItemModel::modelReset, this,
            &StudyCommands::SelectionChanged);
    // The list must have its model by now: setModel gives a view a new selection model, which this
    // connection would not follow.
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &StudyCommands::SelectionChanged);
    SelectionChanged();
}

void StudyCommands::Open() {
    const Curve* curve = SelectedCurve();
    if (!curve) {
        return;
    }
    // Noted before the dialog is made, so that it is placed once, after its first study has given
    // it a height; later openings leave it where the user moved it.
    const bool first = !dialog_;
    if (first) {
        dialog_ = new StudyDialog(window_);
        connect(dialog_, &StudyDialog::DerivativeAsked, this, [this] {
            if (derivative_) {
                derivative_->trigger();
            }
        });
    }
    ShowSelected();
    if (first) {
        dialog_->PlaceBeside(*window_);
    }
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

// The pointer goes into curves_ and holds only until that vector changes. No current row is -1 and
// gives nullptr, as does row 3 of three curves.
const Curve* StudyCommands::SelectedCurve() const {
    const int row = list_->currentIndex().row();
    return row >= 0 && row < int(curves_.size()) ? &curves_[std::size_t(row)] : nullptr;
}

void StudyCommands::StudyAgain() {
    if (dialog_ && dialog_->isVisible()) {
        RunCaught(dialogs_, [this] { ShowSelected(); });
    }
}

// Needs dialog_ to exist: Open makes it first, and the other callers check.
void StudyCommands::ShowSelected() {
    const int row = list_->currentIndex().row();
    std::vector<StudyLine> points;
    // The points come in an object of their own, so the row is checked against its curves too;
    // without a match the study gets no point lines.
    if (points_ && row >= 0 && std::size_t(row) < points_->curves().size()) {
        points = PlotPointLines(*points_, std::size_t(row));
    }
    dialog_->ShowCurve(SelectedCurve(), separator_, points);
    AskExact();
}

void StudyCommands::SetWorker(CasClient* worker) {
    worker_ = worker;
    connect(worker_, &CasClient::Answered, this, &StudyCommands::ExactAnswered);
}

namespace {

// What the worker is asked for the curve's exact study: a relation's is its exact working.
std::optional<std::string> ExactRequestOf(const Curve& curve) {
    if (curve.source.family == Family::Relation) {
        return RelationWorkingRequest(curve);
    }
    const std::optional<ExactRequest> request = TypedStudyRequest(curve.source);
    return request ? std::optional<std::string>(RequestText(*request)) : std::nullopt;
}

}  // namespace

// Runs after ShowCurve, which sets the note anew and would wipe out a remark added earlier.
void StudyCommands::AskExact() {
    const Curve* curve = SelectedCurve();
    if (worker_ == nullptr || curve == nullptr) {
        return;
    }
    if (const std::optional<std::string> request = ExactRequestOf(*curve)) {
        worker_->AskLatest(*request);
        // Said on the study the worker was first missed for, and never again.
        if (worker_->Missing() && !missing_said_) {
            missing_said_ = true;
            dialog_->AddNote(QString::fromUtf8(kWorkerMissingNote));
        }
    }
}

void StudyCommands::ExactAnswered(const std::string& request) {
    // Sent before the checks below, so that listeners hear of the answer even while the dialog is
    // closed.
    emit ExactStudyCame();
    const Curve* curve = SelectedCurve();
    if (!dialog_ || !dialog_->isVisible() || curve == nullptr) {
        return;
    }
    // An answer for a curve no longer selected differs from the present request and is passed
    // over.
    if (ExactRequestOf(*curve) == request) {
        // Without this the dialog would find the same curve in its kept values and merely write
        // them again.
        dialog_->ForgetStudy();
        RunCaught(dialogs_, [this] { ShowSelected(); });
    }
}

void StudyCommands::SelectionChanged() {
    const bool selected = SelectedCurve() != nullptr;
    action_->setEnabled(selected);
    button_->setEnabled(selected);
    StudyAgain();
}

void StudyCommands::ShowListMenu(const QPoint& position) {
    const QModelIndex index = list_->indexAt(position);
    if (!index.isValid()) {
        return;
    }
    // Selected before the menu is filled, so that the actions' enabled states already follow the
    // clicked row.
    list_->setCurrentIndex(index);
    auto* menu = new QMenu(list_);
    // popup returns at once, so the menu has to outlive this call and delete itself; the actions
    // are not owned by it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(action_);
    for (QAction* action : list_actions_) {
        if (action->isEnabled()) {
            menu->addAction(action);
        }
    }
    menu->popup(list_->viewport()->mapToGlobal(position));
}
