// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tangent_printout.h"

#include <cmath>

#include "app/standard_streams.h"
#include "calc/errors.h"
#include "expr/derivative.h"
#include "expr/point_reading.h"
#include "files/graphs_file.h"
#include "plot/curve_tree.h"
#include "study/tangent.h"
#include "ui/dialogs.h"

// Checks run in order: the file, the row, the point, the derivative. The first to fail is reported
// through `dialogs` and returns 1 before anything goes to `out`, so `out` gets the working only
// when every check has passed.
int PrintTangent(const QString& graphs_file, int row, const std::string& point, char separator,
                 std::FILE* out, Dialogs& dialogs) {
    const GraphsReading reading = ReadGraphsFile(graphs_file);
    if (!reading.message.isEmpty()) {
        dialogs.ShowError(reading.message.toStdString());
        return 1;
    }
    if (row > int(reading.curves.size())) {
        dialogs.ShowMessage(
            QStringLiteral("В файле «%1» нет графика %2").arg(graphs_file).arg(row).toStdString());
        return 1;
    }
    const auto exact = ReadPointText(point, separator);
    // A text whose value cannot be found, √(-1) or 1/0, is no point: not x₀ = 0.
    double x0 = NAN;
    try {
        // A throw skips the assignment and x0 stays NAN, so the one isfinite test below turns away
        // failed and infinite values alike.
        x0 = exact ? double(TermValue(**exact, 0, {})) : NAN;
    } catch (const ProgramError&) {
    }
    if (!exact || !std::isfinite(x0)) {
        dialogs.ShowMessage("x₀ «" + point +
                            "»: нужно число или точное значение, например π/4, 1/3, √2");
        return 1;
    }
    const CurveSource& source = reading.curves[std::size_t(row - 1)].source;
    const auto tangent = TangentAt(source, {x0, exact}, separator);
    if (!tangent) {
        // An empty tangent carries no reason, so the derivative is taken again just for its
        // refusal text.
        dialogs.ShowMessage(Derivative(CurveTree(source)).refusal);
        return 1;
    }
    for (const std::string& line : tangent->working) {
        Print(out, line + '\n');
    }
    std::fflush(out);
    return 0;
}
