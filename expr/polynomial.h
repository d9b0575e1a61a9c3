// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "expr/term.h"

// The coefficients of a polynomial in x with rational coefficients, the constant first:
// 3x² − 3 is {−3, 0, 3}; nothing for a term that is not one (a letter other than x, a function,
// a negative or fractional power). The term is simplified first.
std::optional<std::vector<mpq_class>> PolynomialCoefficients(const TermPtr& term);
