// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "expr/term.h"

// A light exact simplification, enough to write a derivative as a pupil would: numbers folded
// as fractions, 0 and 1 dropped where they change nothing, like terms and like factors
// gathered, products and whole powers of polynomials multiplied out into the normal form in x
// with rational coefficients, and the values of the functions at the points school knows by
// heart (sin π/6, ln 1, √8 = 2√2). It never divides out a common factor of a quotient.
TermPtr Simplify(const TermPtr& term);
