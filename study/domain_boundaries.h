// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "expr/function_tree.h"
#include "study/exact_request.h"

// The equations whose solutions bound a typed function's domain, from our own walk of its tree:
// every denominator, radicand and logarithm's argument at 0, a logarithm's base at 0 and 1,
// arcsin's and arccos's arguments at ±1, a power's base at 0 where its exponent is no integer,
// the cosine of a tangent's argument and the sine of a cotangent's at 0; and a modulus's argument
// at 0, where the graph may have a corner. Which pieces between the solutions belong to the
// domain is for the function itself to say.
std::vector<ExactBoundary> DomainBoundaries(const FunctionTree& tree);
