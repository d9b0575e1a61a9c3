// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "expr/function_tree.h"
#include "expr/term.h"
#include "plot/curve.h"

// A curve's function of x as a tree, for every kind of curve: a typed text's own tree, a family's
// formula with its coefficients as the decimals their number texts show.
FunctionTree CurveTree(const CurveSource& source);

// The same as a term with the parameters' values put in; nothing where the tree has no term (a
// fault, a calculator's rewritten text).
std::optional<TermPtr> CurveTerm(const CurveSource& source);
