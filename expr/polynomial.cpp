// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/polynomial.h"

#include "expr/simplify.h"

namespace {

// c·xⁿ: adds c at n; false for any other term.
bool AddMonomial(const Term& term, std::vector<mpq_class>& coefficients) {
    // Both totals are built over the whole term before the vector is touched, so a refused term
    // leaves coefficients unchanged. For −3x² the factors −3 and x² give coefficient −3 and degree
    // 2.
    mpq_class coefficient = 1;
    unsigned long degree = 0;
    const std::vector<TermPtr> factors =
        term.kind == TermKind::Product ? term.operands
                                       : std::vector<TermPtr>{std::make_shared<const Term>(term)};
    for (const TermPtr& factor : factors) {
        if (const mpq_class* number = NumberOf(*factor)) {
            coefficient *= *number;
            continue;
        }
        const Term* base = factor.get();
        unsigned long power = 1;
        if (factor->kind == TermKind::Power) {
            const mpq_class* exponent = NumberOf(*factor->operands[1]);
            // The null test must come first, and a whole exponent is made sure of before only its
            // numerator is read. The range 1 to 64 holds for each factor and keeps get_ui from
            // losing a sign or high digits.
            if (!exponent || exponent->get_den() != 1 || *exponent < 1 || *exponent > 64) {
                return false;
            }
            power = exponent->get_num().get_ui();
            base = factor->operands[0].get();
        }
        if (base->kind != TermKind::Letter || base->letter != kArgumentLetter) {
            return false;
        }
        degree += power;
    }
    if (coefficients.size() <= degree) {
        coefficients.resize(degree + 1);
    }
    coefficients[degree] += coefficient;
    return true;
}

}  // namespace

std::optional<std::vector<mpq_class>> PolynomialCoefficients(const TermPtr& term) {
    const TermPtr simplified = Simplify(term);
    std::vector<mpq_class> coefficients{0};
    const std::vector<TermPtr> terms =
        simplified->kind == TermKind::Sum ? simplified->operands : std::vector<TermPtr>{simplified};
    for (const TermPtr& part : terms) {
        if (!AddMonomial(*part, coefficients)) {
            return std::nullopt;
        }
    }
    // Zeros at the top are dropped until the last entry is the true leading coefficient, so the
    // degree is size − 1. The zero polynomial keeps its single {0}.
    while (coefficients.size() > 1 && coefficients.back() == 0) {
        coefficients.pop_back();
    }
    return coefficients;
}
