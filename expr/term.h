// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "expr/function_tree.h"

// A function of x as algebra sees it, for differentiating and simplifying: exact rational
// numbers, π, sums and products of any number of terms, powers. A difference is a sum with a
// factor −1, a quotient a product with a power −1, a square root a power 1/2. Terms are shared
// and never changed once made.

enum class TermKind : std::uint8_t {
    // In the order that sorts a sum's and a product's operands.
    Number,     // number
    Pi,         // π
    Letter,     // letter: x or a parameter
    Function,   // function of operands[0]
    Logarithm,  // the logarithm of operands[1] to the base operands[0]
    Power,      // operands[0] to the power operands[1]
    Product,    // of the operands
    Sum,        // of the operands
};

struct Term;
using TermPtr = std::shared_ptr<const Term>;

struct Term {
    TermKind kind = TermKind::Number;
    mpq_class number;
    std::size_t letter = kArgumentLetter;
    NamedFunction function = NamedFunction::Sin;
    std::vector<TermPtr> operands;
};

TermPtr NumberTerm(const mpq_class& number);
TermPtr PiTerm();
TermPtr LetterTerm(std::size_t letter);
TermPtr FunctionTerm(NamedFunction function, TermPtr argument);
TermPtr LogarithmTerm(TermPtr base, TermPtr argument);
TermPtr PowerTerm(TermPtr base, TermPtr exponent);
TermPtr ProductTerm(std::vector<TermPtr> factors);
TermPtr SumTerm(std::vector<TermPtr> terms);

bool IsNumber(const Term& term, long value);
// The term's rational value when it is a number.
const mpq_class* NumberOf(const Term& term);

// A total order of terms: negative, zero or positive as for a < b, a == b, a > b.
int CompareTerms(const Term& a, const Term& b);

bool DependsOn(const Term& term, std::size_t letter);

// The term with `value` put in for the letter, not simplified.
TermPtr Substitute(const TermPtr& term, std::size_t letter, const TermPtr& value);
bool HasLetters(const Term& term);

// The term's value at x with the parameters, in extended arithmetic; throws where the
// checked helpers do.
Extended TermValue(const Term& term, Extended x, const ParameterValues& parameters);
