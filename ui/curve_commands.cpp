// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/curve_commands.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QWidget>

#include "ui/algebra_worker.h"
#include "ui/curve_list.h"
#include "ui/curve_list_model.h"
#include "ui/derivative_commands.h"
#include "ui/graph_sound.h"
#include "ui/plot_document.h"
#include "ui/solution_commands.h"
#include "ui/study_commands.h"
#include "ui/tangent_commands.h"
#include "ui/value_table_commands.h"

// The window must already hold the actions named here, since they are looked up by name and some
// are used at once.
CurveCommands::CurveCommands(PlotDocument& document, const DecimalSeparatorSource& separator,
                             Dialogs& dialogs, FileDialogs& file_dialogs, CurveList& list,
                             QWidget* window, const QWidget& plot)
    : QObject(window), window_(window) {
    QListView* view = list.View();
    study_ = new StudyCommands(document.Curves(), separator, dialogs, view, Action("StudyAction"),
                               list.StudyButton(), window);
    sound_ = new GraphSound(document.Curves(), view, Action("SoundAction"), dialogs, window);
    tangent_ = new TangentCommands(document, separator, dialogs, view, Action("TangentAction"),
                                   window, plot);
    // A curve is heard and its values tabled whenever it can be studied: while one is selected.
    for (const char* name : {"SoundAction", "ValueTableAction"}) {
        // The state is copied once by hand because enabledChanged reports only later changes.
        Action(name)->setEnabled(Action("StudyAction")->isEnabled());
        connect(Action("StudyAction"), &QAction::enabledChanged, Action(name),
                &QAction::setEnabled);
    }
    // Its derivatives are drawn as well, unless it is an equation or an inequality.
    const auto derivable = [this, view, &document] {
        // The row is -1 when nothing is current, and it is checked against the curves before it is
        // used as an index. The document is captured by reference, so it must outlive these
        // connections.
        const int row = view->currentIndex().row();
        const std::vector<Curve>& curves = document.Curves();
        const bool function = row >= 0 && row < int(curves.size()) &&
                              curves[std::size_t(row)].source.family != Family::Relation;
        for (const char* name : {"DerivativeAction", "SecondDerivativeAction"}) {
            Action(name)->setEnabled(Action("StudyAction")->isEnabled() && function);
        }
    };
    derivable();
    // StudyAction's signal alone is not enough: moving from a function to an equation leaves that
    // action enabled and silent, yet the derivatives must be switched off. An edit of the curve in
    // place can change its family too, so the document's signals are followed as well.
    connect(Action("StudyAction"), &QAction::enabledChanged, this, derivable);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, derivable);
    connect(&document, &PlotDocument::CurvesChanged, this, derivable);
    connect(&document, &PlotDocument::CurveChanged, this, derivable);
    study_->AddToListMenu(Action("ValueTableAction"));
    value_tables_ = new ValueTableCommands(document, separator, file_dialogs, view, window, plot);
    study_->SetDerivativeAction(Action("DerivativeAction"));
    // Not kept in a field, as nothing here calls it again.
    new DerivativeCommands(document, dialogs, view,
                           {Action("DerivativeAction"), Action("SecondDerivativeAction")}, this);
    solutions_ = new SolutionCommands(document, separator, dialogs, view, Action("SolutionAction"),
                                      window, plot);
    study_->AddToListMenu(Action("SolutionAction"));
    // Made after the study and the solutions, because the callback uses both pointers. It hands
    // the same client to them and to the list's model, so a replaced worker reaches all three
    // together. The model is captured as a pointer, and the list itself is not needed later.
    worker_ = new AlgebraWorker(
        [this, model = list.Model()](CasClient* client) {
            study_->SetWorker(client);
            solutions_->SetWorker(client);
            model->SetWorker(client);
        },
        this);
}

void CurveCommands::FollowTrace(TraceAndPoints& trace) {
    // These two actions are looked up at this call, so they need not exist when the constructor
    // runs.
    tangent_->FollowTrace(trace, Action("TraceTangentAction"), Action("KeepTangentAction"));
}

void CurveCommands::SetFileDialogs(FileDialogs& file_dialogs) {
    value_tables_->SetFileDialogs(file_dialogs);
}

void CurveCommands::SetAlgebraWorker(const QString& program, int limit_ms) {
    worker_->Replace(program, limit_ms);
}

QAction* CurveCommands::Action(const char* name) const {
    // The search covers the window's children at any depth and gives null for an unknown name, so
    // the names used in this class must match the object names of the actions exactly.
    return window_->findChild<QAction*>(QString::fromUtf8(name));
}
