// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>
#include <string>

class Dialogs;

// `--tangent FILE ROW X0`: the tangent to the ROW-th curve of a graphs file (from 1) at x₀, typed
// as a number or an exact value, worked out line by line as the window's "Касательная в точке…"
// shows it; the last line is the equation. Returns the exit code: 0, or 1 when the file cannot
// be read, has no such curve, x₀ cannot be read or the curve has no derivative (said through
// `dialogs`).
int PrintTangent(const QString& graphs_file, int row, const std::string& point, char separator,
                 std::FILE* out, Dialogs& dialogs);
