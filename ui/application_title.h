// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The title every box of the program carries: the executable's file name without its directory
// and without everything from its first '.', every character after the first in lower case.
QString ApplicationTitle(const QString& executable_path);
