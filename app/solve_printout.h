// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <cstdio>

class Dialogs;

// `--solve FILE`: each relation of a graphs file, with its parameters, or of a text file, one a
// line (blank lines skipped, numbers with '.'), worked out by the method of intervals, ending with
// its "Ответ: …" line, a blank line between relations; the answers' numbers with the decimal
// separator given. Returns the exit code: 0, or 1 when the file cannot be read or a relation of it
// cannot be solved (said through `dialogs`, after the others).
int PrintSolutions(const QString& file, char separator, std::FILE* out, Dialogs& dialogs);
