// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "expr/term.h"

// A term written as a pupil writes it, in UTF-8: "3x² − 3", "1/(2√x)", "−sin x",
// "(x·cos x − sin x)/x²", "e^(−x)", "log₂(x + 1)", "|x|". Numbers are fractions.
std::string TermText(const Term& term);
