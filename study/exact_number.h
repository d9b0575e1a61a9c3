// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

// Exact numbers of the study: fractions, and square roots of fractions.

// The decimal that a coefficient's number text shows (15 significant digits), as a fraction:
// 0.1 is 1/10, -2.25 is -9/4. Throws std::invalid_argument for an infinity or a NaN.
mpq_class ExactCoefficient(double value);

// √n = outside·√inside.
struct SimplifiedRoot {
    mpz_class outside;
    mpz_class inside;
};

// Square factors are taken out by trial division by the numbers up to kTrialDivisionBound, and a
// perfect-square test of what is left, so a root of any size costs a bounded time. What is left
// has no prime factor up to the bound; below the bound cubed it is a prime, a product of two
// primes or a square, so only a square of a larger prime in a larger cofactor may stay inside.
constexpr unsigned long kTrialDivisionBound = 10000;
SimplifiedRoot SimplifyRoot(const mpz_class& n);  // n >= 0

// rational + coefficient·√radicand; a rational alone has coefficient 0 and radicand 1.
struct Surd {
    mpq_class rational;
    mpq_class coefficient;
    mpz_class radicand = 1;
};

// √q for q >= 0, as coefficient·√radicand: √12 = 2√3, √(1/2) = √2/2, √(9/4) = 3/2.
Surd SquareRoot(const mpq_class& q);

// The surd's value, without the cancellation that a sum of nearly opposite terms would suffer.
double SurdValue(const Surd& surd);
