// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "calc/extended.h"
#include "calc/parameters.h"
#include "expr/function_tree.h"

// The tree's value at x with the parameters' values. Throws what the text's reading would:
// EInvalidOp, EZeroDivide or EOverflow from the checked helpers (calc/extended.h), EConvertError
// or BracketError from a Fault node, the first met in the order the nodes are stored.
Extended Evaluate(const FunctionTree& tree, Extended x, const ParameterValues& parameters);

// The value as a double; nothing where Evaluate throws.
std::optional<double> ValueAt(const FunctionTree& tree, double x,
                              const ParameterValues& parameters);

// True when Evaluate throws EConvertError (BracketError among them) for every x and parameters
// whose number texts read back as numbers: a curve need not be sampled to know its error, which
// is the one Evaluate throws at its first x.
bool FailsToConvertEverywhere(const FunctionTree& tree);
