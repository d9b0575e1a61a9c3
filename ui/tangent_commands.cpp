// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tangent_commands.h"

#include <QAction>
#include <QListView>
#include <QScopedValueRollback>

#include "study/number_format.h"
#include "ui/catcher.h"
#include "ui/plot_document.h"
#include "ui/tangent_dialog.h"
#include "ui/trace_and_points.h"

// Shows the selected curve's tangent in a dialog and adds tangent lines to the document as line
// curves. A line comes either from the dialog's signal or from the trace's keep action, and both
// reach AddLine under RunCaught. The filter passed to the base class turns relations down.
TangentCommands::TangentCommands(PlotDocument& document, const DecimalSeparatorSource& separator,
                                 Dialogs& dialogs, QListView* list, QAction* action,
                                 QWidget* window, const QWidget& plot)
    : SelectedCurveCommand(
          document, separator, dialogs, list, action, window, plot,
          [](const Curve& curve) { return curve.source.family != Family::Relation; }),
      document_(document) {}

QWidget* TangentCommands::MakeDialog(QWidget* window) {
    dialog_ = new TangentDialog(window);
    connect(dialog_, &TangentDialog::AddLine, this,
            [this](double k, double b) { RunCaught(Boxes(), [&] { AddLine(k, b); }); });
    return dialog_;
}

// The window selects the line added; the dialog stays with the curve it touches.
void TangentCommands::ShowSelected() {
    // While a line is being added the selection moves to it; following that would replace the
    // curve in the dialog with its own tangent.
    if (!adding_) {
        dialog_->ShowCurve(SelectedCurve(), Separator());
    }
}

void TangentCommands::AddLine(double k, double b) {
    // Restored on leaving the scope, also when BuildFamily throws; otherwise the dialog would stop
    // following the selection.
    const QScopedValueRollback keep(adding_, true);
    // The coefficients go in as text, so they are written with the same separator that is passed
    // along for them.
    document_.BuildFamily(Family::Line, {NumberText(k, Separator()), NumberText(b, Separator())},
                          Separator(), false, kTangentColour);
}

void TangentCommands::FollowTrace(TraceAndPoints& trace, QAction* show, QAction* keep) {
    connect(show, &QAction::toggled, &trace, &TraceAndPoints::ShowTangent);
    connect(keep, &QAction::triggered, this, [this, &trace] {
        const std::optional<Tangent> tangent = trace.TracedTangent();
        if (tangent && tangent->kind == TangentKind::Line) {
            // The trace stays on its curve, which the list selects again.
            const QModelIndex traced = List()->currentIndex();
            RunCaught(Boxes(), [&] { AddLine(tangent->k, tangent->b); });
            // The index is made anew from the row number, since a model index does not outlive a
            // reset of its model.
            List()->setCurrentIndex(List()->model()->index(traced.row(), 0));
        }
    });
}
