// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "plot/curve.h"

// The curve's formula with its coefficients written in, as a pupil writes it: "y=2x+1",
// "y=0,5x²-6", "y=sin(3x)", "y=ln(2x)", "y=x^2/4-3" for an expression, whose parameters' values
// are written in (plot/expression_with_values.h); "y = 2sin(x − π/3) + 1" for a school function
// (expr/school_formula.h), its parameters' values written in. Numbers are number texts with the
// decimal separator given, the user's; a coefficient of 1 is left out, a sign folds into the
// operation before it, and terms of 0 are dropped. UTF-8.
std::string CurveFormula(const Curve& curve, char separator);

// An expression curve's text as the user reads, types and works it out: with the user's decimal
// separator, its parameters as letters.
std::string TypedExpression(const Curve& curve, char separator);
