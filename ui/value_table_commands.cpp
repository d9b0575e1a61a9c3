// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/value_table_commands.h"

#include <QListView>
#include <QString>

#include "plot/curve_formula.h"
#include "plot/curve_function.h"
#include "ui/decimal_separator_source.h"
#include "ui/dialog_placement.h"
#include "ui/plot_document.h"
#include "ui/value_table_dialog.h"

// Opens a table window for the curve selected in the list. Open takes the curve's formula, its
// function and the separator as they are at that moment, hands them to a new dialog and lets
// placement_ show it.
ValueTableCommands::ValueTableCommands(const PlotDocument& document,
                                       const DecimalSeparatorSource& separator,
                                       FileDialogs& file_dialogs, QListView* list, QWidget* window,
                                       const QWidget& plot)
    : QObject(window),
      document_(document),
      separator_(separator),
      file_dialogs_(&file_dialogs),
      list_(list),
      window_(window),
      placement_(new DialogPlacement(*window, plot, this)) {}

void ValueTableCommands::Open() {
    const int row = list_->currentIndex().row();
    if (row < 0 || row >= int(document_.Curves().size())) {
        return;
    }
    const Curve& curve = document_.Curves()[std::size_t(row)];
    const char separator = separator_.Value();
    // The lambda below keeps its own copy, so the dialog does not reach back into the document for
    // values.
    const CurveFunction function(curve.source);
    auto* dialog = new ValueTableDialog(
        QString::fromStdString(CurveFormula(curve, separator)),
        [function](double x) { return function.Value(x); }, separator, *file_dialogs_, window_);
    // No pointer to the dialog is kept here, so without this each closed table would live on until
    // the main window is destroyed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    placement_->Show(*dialog);
}
