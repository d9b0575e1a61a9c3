// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "expr/function_tree.h"
#include "expr/term.h"

// Between the tree a text is read into and the term algebra works on.

// The value of the tree's last node as a term; nothing for a tree with a Fault or a Rewritten
// node or a number beyond the double range, whose values no term gives. A number is the decimal
// its number text shows, as a fraction.
std::optional<TermPtr> TermOfTree(const FunctionTree& tree);

// The term's nodes appended to the tree, the last of them its value; gives that node's index.
// Quotients and differences come back as divisions and subtractions, a power 1/2 as a root.
int AddTermNodes(FunctionTree& tree, const Term& term);

// The fraction that the value's 15 significant digits show: 0.1 is 1/10.
mpq_class DecimalFraction(double value);
