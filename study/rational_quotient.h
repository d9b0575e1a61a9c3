// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/parameters.h"
#include "expr/function_tree.h"
#include "study/exact_number.h"

// A rational function of x brought to one quotient of polynomials, as a pupil does before the
// method of intervals: "1/x − 1" is "(−x + 1)/x".

// Rational coefficients, the lowest power first; no trailing zeros.
using Polynomial = std::vector<mpq_class>;

// Reduced by the polynomials' greatest common divisor, whole coefficients without a common
// factor, the denominator's leading one positive.
struct Quotient {
    Polynomial numerator;
    Polynomial denominator;
};

// Where the tree is one of numbers (as their texts show them), x, the parameters at their values,
// + − × ÷ and whole powers up to the 12th; nothing otherwise, or where a denominator is 0.
std::optional<Quotient> RationalQuotient(const FunctionTree& tree,
                                         const ParameterValues& parameters);

// Descending powers: "(−x + 1)/x", "x² − 1" where the denominator is 1.
std::string QuotientText(const Quotient& quotient);
