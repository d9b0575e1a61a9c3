// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/curve.h"

class FileDialogs;
class QWidget;

// "Таблица значений…" of a curve of any kind, from its one function of x: a window of its own over
// `window`, its formula in the title, which keeps the function as it was when it opened. The
// numbers are written with the separator; saving asks through `file_dialogs`.
void ShowCurveValueTable(const Curve& curve, char separator, FileDialogs& file_dialogs,
                         QWidget* window);
