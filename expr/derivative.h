// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "expr/function_tree.h"
#include "expr/term.h"

// The derivative in x of a term, exact and not yet simplified.
TermPtr TermDerivative(const TermPtr& term);

// The derivative of a typed function, simplified.
struct DerivativeTree {
    // Nothing when the function has no derivative that a formula gives.
    std::optional<FunctionTree> tree;
    // The simplified formula of the derivative, when there is one.
    TermPtr formula;
    // Why there is none, as the window says it.
    std::string refusal;
};

// The tree of f′ holds f's own nodes first, unused: evaluating them keeps f′ to f's domain, so
// (ln x)′ = 1/x has no value at x ≤ 0. Where f′ has no value its evaluation throws as f's does:
// (√x)′ and (|x|)′ at 0, (∛x)′ at 0. A tree with a fault or a calculator's rewritten text has no
// derivative.
DerivativeTree Derivative(const FunctionTree& tree);

// The tree of a simplified term over the letters of `letters_of`, with f's nodes as above.
FunctionTree TreeWithFormula(const FunctionTree& domain, const Term& formula);
