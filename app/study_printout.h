// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>

class Dialogs;

// `--study FILE`: the study of each curve of a graphs file in its order, as "Копировать" in the
// study dialog puts it, a blank line between curves; numbers with the decimal separator given.
// Returns the exit code: 0, or 1 when the file cannot be read (said through `dialogs`).
int PrintStudies(const QString& graphs_file, char separator, std::FILE* out, Dialogs& dialogs);
