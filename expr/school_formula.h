// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "expr/function_tree.h"

// The tree written as a pupil writes it, in UTF-8: "2sin(x − π/3) + 1", "|x − 2| − 1",
// "√(x + 3)", "log₂x", "x³ − 3x", with the real minus sign, powers raised where the exponent is a
// whole number or a letter, and numbers with the decimal separator given. The school reading
// (expr/school_reading.h) reads a tree of its own back to the same tree; any other tree of
// numbers, letters, operations and functions is written so that it reads back to the same value.
std::string SchoolFormula(const FunctionTree& tree, char separator);
