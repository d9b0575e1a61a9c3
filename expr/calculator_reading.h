// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "expr/function_tree.h"

// A curve's typed text read as the calculator reads it (calc/expression.h): '*' between operands
// side by side, a minus before a power of a letter on the whole power, then the operations in the
// rewriter's order, each on the operands it takes from the text: "-2^2" is (-2)^2, "2^3^2" is
// (2^3)^2, "@4^2" is the root of 4^2, "-x^2" is -(x^2), "-(x)^2" is (-x)^2. The letters x (also
// X), a, b, c and k stand for numbers; numbers are read with the decimal separator.
//
// Evaluated (expr/evaluate.h), the tree gives what the rewriter gives for the text at the same x
// and parameters, value and fault alike: an operand the rewriter cannot read is a Fault node
// where the rewriter would meet it, brackets that do not pair a Fault node alone. A text whose
// pieces would run together once numbers are put in ("2E(x)", "(2)E3"), or that holds a blank
// (other than after its end) or any other character the calculator has no meaning for, is one
// Rewritten node: no reading of its own would give the same values.
FunctionTree ReadCalculatorText(const std::string& text, char separator);
