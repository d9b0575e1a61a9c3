// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/term.h"

#include <algorithm>
#include <cmath>

#include "calc/extended.h"

namespace {

// Builds, compares, rewrites and evaluates the nodes of an expression tree. Every node is made
// through Make as a shared constant, so trees can share subtrees, and a change means building new
// nodes along the path to it. The builders do no algebra beyond reducing fractions and collapsing
// sums and products of fewer than two operands. The queries and the evaluation are plain
// recursions over the operands, with letters, numbers and π as the leaves.
TermPtr Make(Term term) {
    return std::make_shared<const Term>(std::move(term));
}

// Brings comparison results of any size to −1, 0 or 1.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

// Relies on a new Term being a number, as the kind is not set here. Reducing makes equal values
// equal as terms: 2/4 is stored as 1/2.
TermPtr NumberTerm(const mpq_class& number) {
    Term term;
    term.number = number;
    term.number.canonicalize();
    return Make(std::move(term));
}

TermPtr PiTerm() {
    Term term;
    term.kind = TermKind::Pi;
    return Make(std::move(term));
}

TermPtr LetterTerm(std::size_t letter) {
    Term term;
    term.kind = TermKind::Letter;
    term.letter = letter;
    return Make(std::move(term));
}

TermPtr FunctionTerm(NamedFunction function, TermPtr argument) {
    Term term;
    term.kind = TermKind::Function;
    term.function = function;
    term.operands = {std::move(argument)};
    return Make(std::move(term));
}

// The base is operand 0 and the argument operand 1; the evaluation and the simplification read
// them by these positions.
TermPtr LogarithmTerm(TermPtr base, TermPtr argument) {
    Term term;
    term.kind = TermKind::Logarithm;
    term.operands = {std::move(base), std::move(argument)};
    return Make(std::move(term));
}

TermPtr PowerTerm(TermPtr base, TermPtr exponent) {
    Term term;
    term.kind = TermKind::Power;
    term.operands = {std::move(base), std::move(exponent)};
    return Make(std::move(term));
}

// No factors make 1, and one factor is returned as itself, so a product node built here has at
// least two operands. The order is kept as given.
TermPtr ProductTerm(std::vector<TermPtr> factors) {
    if (factors.empty()) {
        return NumberTerm(1);
    }
    if (factors.size() == 1) {
        return factors.front();
    }
    Term term;
    term.kind = TermKind::Product;
    term.operands = std::move(factors);
    return Make(std::move(term));
}

// As for products, but an empty sum is 0, which is what remains when all terms cancel.
TermPtr SumTerm(std::vector<TermPtr> terms) {
    if (terms.empty()) {
        return NumberTerm(0);
    }
    if (terms.size() == 1) {
        return terms.front();
    }
    Term term;
    term.kind = TermKind::Sum;
    term.operands = std::move(terms);
    return Make(std::move(term));
}

bool IsNumber(const Term& term, long value) {
    return term.kind == TermKind::Number && term.number == value;
}

// The pointer leads into the term itself, so it holds only while the term is alive.
const mpq_class* NumberOf(const Term& term) {
    return term.kind == TermKind::Number ? &term.number : nullptr;
}

// A total order on terms: first by kind in the order of the enumeration, then by the node's own
// value, then operand by operand. It gives 0 only for trees of the same structure. Sorting rests
// on it, so reordering the enumeration also reorders simplified sums and products.
int CompareTerms(const Term& a, const Term& b) {
    if (a.kind != b.kind) {
        return a.kind < b.kind ? -1 : 1;
    }
    switch (a.kind) {
        case TermKind::Number:
            return Sign(cmp(a.number, b.number));
        case TermKind::Pi:
            return 0;
        case TermKind::Letter:
            // x before the parameters.
            if (a.letter != b.letter) {
                return a.letter == kArgumentLetter   ? -1
                       : b.letter == kArgumentLetter ? 1
                       : a.letter < b.letter         ? -1
                                                     : 1;
            }
            return 0;
        case TermKind::Function:
            if (a.function != b.function) {
                return a.function < b.function ? -1 : 1;
            }
            break;
        default:
            break;
    }
    // Compared like words in a dictionary: the first differing operand decides, and if one list
    // begins the other, the shorter comes first.
    const std::size_t count = std::min(a.operands.size(), b.operands.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (const int order = CompareTerms(*a.operands[i], *b.operands[i]); order != 0) {
            return order;
        }
    }
    // The sizes are cast to int because an unsigned difference would wrap round instead of turning
    // negative.
    return Sign(int(a.operands.size()) - int(b.operands.size()));
}

bool DependsOn(const Term& term, std::size_t letter) {
    if (term.kind == TermKind::Letter) {
        return term.letter == letter;
    }
    return std::any_of(term.operands.begin(), term.operands.end(),
                       [letter](const TermPtr& operand) { return DependsOn(*operand, letter); });
}

// The result is not simplified. The value goes in as it is and is not searched again, so putting x
// + 1 for x in x² gives (x + 1)² and does not loop.
TermPtr Substitute(const TermPtr& term, std::size_t letter, const TermPtr& value) {
    if (term->kind == TermKind::Letter) {
        return term->letter == letter ? value : term;
    }
    // A subtree without the letter is returned as the same shared node.
    if (term->operands.empty() || !DependsOn(*term, letter)) {
        return term;
    }
    // The node is constant and may belong to other trees, so a copy is changed. The copy holds
    // only pointers to the operands, not the operands themselves.
    Term copy = *term;
    for (TermPtr& operand : copy.operands) {
        operand = Substitute(operand, letter, value);
    }
    return Make(std::move(copy));
}

bool HasLetters(const Term& term) {
    return term.kind == TermKind::Letter ||
           std::any_of(term.operands.begin(), term.operands.end(),
                       [](const TermPtr& operand) { return HasLetters(*operand); });
}

// Computes the term at x by recursion, with the parameters looked up by letter index. Sums and
// products go from left to right through the checked operations, and a factor of 0 does not stop
// the later ones from being evaluated.
Extended TermValue(const Term& term, Extended x, const ParameterValues& parameters) {
    const auto operand = [&](std::size_t i) { return TermValue(*term.operands[i], x, parameters); };
    switch (term.kind) {
        case TermKind::Number:
            // The parts are converted separately and divided as Extended, so 1/3 is not first
            // rounded to a double. A part too long for a double loses its low digits in get_d.
            return static_cast<Extended>(term.number.get_num().get_d()) /
                   static_cast<Extended>(term.number.get_den().get_d());
        case TermKind::Pi:
            // The L suffix picks the long double arccosine, so π is not cut to double precision.
            return std::acos(-1.0L);
        case TermKind::Letter:
            return term.letter == kArgumentLetter ? x : Extended(parameters[term.letter]);
        case TermKind::Function:
            return ApplyNamedFunction(term.function, operand(0));
        case TermKind::Logarithm:
            return LogarithmToBase(operand(0), operand(1));
        case TermKind::Power:
            return CheckedPower(operand(0), operand(1));
        case TermKind::Product: {
            Extended product = 1;
            for (std::size_t i = 0; i < term.operands.size(); ++i) {
                product = CheckedMul(product, operand(i));
            }
            return product;
        }
        case TermKind::Sum: {
            Extended sum = 0;
            for (std::size_t i = 0; i < term.operands.size(); ++i) {
                sum = CheckedAdd(sum, operand(i));
            }
            return sum;
        }
    }
    return 0;
}
