// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/curve_value_table.h"

#include <QString>

#include "plot/curve_formula.h"
#include "plot/curve_function.h"
#include "ui/value_table_dialog.h"

// Opens a modeless table of the curve's values: show() returns at once, so the dialog lives on the
// heap until it is closed.
void ShowCurveValueTable(const Curve& curve, char separator, FileDialogs& file_dialogs,
                         QWidget* window) {
    const CurveFunction function(curve.source);
    // The lambda holds its own copy of the function, since the local one is gone while the table
    // is still open.
    auto* dialog = new ValueTableDialog(
        QString::fromStdString(CurveFormula(curve, separator)),
        [function](double x) { return function.Value(x); }, separator, file_dialogs, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
