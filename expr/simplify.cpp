// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/simplify.h"

#include <algorithm>
#include <optional>
#include <utility>

// Rewrites a term tree into one settled form in two passes: SimplifyTerm works from the leaves up,
// and ExpandPass then walks the result and multiplies out polynomial products. Each node kind has
// its own routine, which expects operands that are already simplified and may call SimplifyTerm
// again on the terms it builds, so the functions here are mutually recursive. Like terms and like
// factors are found by structural comparison, which works because sums and products are sorted the
// same way each time they are built. The number of a product stands first, and several helpers
// look for it only there. Where no exact value is found, the term stays as written.
TermPtr SimplifyTerm(const TermPtr& term);

namespace {

// Larger integers and powers are left as they are written: folding them gains a pupil nothing.
constexpr unsigned long kLargestFoldedExponent = 64;
// Multiplying out forms the terms pair by pair and gathers them at the end, so a sum of three
// terms to the 8th already goes through 3⁸ = 6561 products.
constexpr unsigned long kLargestExpandedPower = 8;
// The largest d whose square is tried as a divisor under a root. A square factor made only of
// larger primes stays inside, unless the whole number is a perfect square.
constexpr unsigned long kRootTrialDivisors = 1000;

TermPtr Number(long value) {
    return NumberTerm(value);
}

// A strict order, false for equal terms, as std::sort requires of what the two orderings below
// build on it.
bool Less(const TermPtr& a, const TermPtr& b) {
    return CompareTerms(*a, *b) < 0;
}

// Equality of structure, not of value: x + 1 and 1 + x differ until both have been sorted by
// SimplifySum. Compare only simplified terms with it.
bool Same(const TermPtr& a, const TermPtr& b) {
    return CompareTerms(*a, *b) == 0;
}

// Right only for a fraction in lowest terms with a positive denominator: an unreduced 4/2 would
// not count as whole.
bool IsInteger(const mpq_class& q) {
    return q.get_den() == 1;
}

// The mpq_class constructor does not reduce, and GMP's arithmetic and comparisons expect reduced
// fractions. Canonicalizing also moves the sign up, so 1/(−8) becomes −1/8. The denominator must
// not be 0.
mpq_class Fraction(const mpz_class& numerator, const mpz_class& denominator) {
    mpq_class q(numerator, denominator);
    q.canonicalize();
    return q;
}

// A polynomial in the letters: numbers, π, roots of numbers, letters, their sums, products and
// whole powers.
bool IsPolynomial(const Term& term) {
    switch (term.kind) {
        case TermKind::Number:
        case TermKind::Letter:
        case TermKind::Pi:
            return true;
        case TermKind::Sum:
        case TermKind::Product:
            return std::all_of(term.operands.begin(), term.operands.end(),
                               [](const TermPtr& operand) { return IsPolynomial(*operand); });
        case TermKind::Power: {
            const mpq_class* exponent = NumberOf(*term.operands[1]);
            // A number to any numeric power is a constant coefficient, so √2·x is still a
            // polynomial although 1/2 is not a whole exponent.
            if (exponent && term.operands[0]->kind == TermKind::Number) {
                return true;
            }
            // For other bases the exponent must be a positive whole number, which keeps out 1/x,
            // √x and x^a.
            return exponent && IsInteger(*exponent) && *exponent > 0 &&
                   IsPolynomial(*term.operands[0]);
        }
        default:
            return false;
    }
}

// n = outside²·inside with inside free of the small square factors.
std::pair<mpz_class, mpz_class> TakeOutSquares(mpz_class n) {
    mpz_class outside = 1;
    // Settles 0 and large squares such as 1009² at once, which the trial division below would not
    // find.
    if (mpz_perfect_square_p(n.get_mpz_t())) {
        return {sqrt(n), 1};
    }
    // n shrinks as squares leave it, and the bound d² ≤ n shrinks with it. For 72: d = 2 leaves 18
    // with 2 outside, d = 3 leaves 2 with 6 outside, then 16 > 2 ends the loop, so √72 = 6√2.
    for (unsigned long d = 2; d <= kRootTrialDivisors && d * d <= n; ++d) {
        const unsigned long square = d * d;
        // Repeated for the same d, since 32 holds the square 4 twice: 32, 8, 2 with 4 outside.
        while (mpz_divisible_ui_p(n.get_mpz_t(), square)) {
            n /= square;
            outside *= d;
        }
    }
    return {outside, n};
}

std::optional<mpz_class> ExactCubeRoot(const mpz_class& n) {
    mpz_class root;
    // mpz_root returns nonzero only when the root is exact; otherwise the root is truncated and
    // must not be used. An odd root takes negative numbers too: −8 gives −2.
    if (mpz_root(root.get_mpz_t(), n.get_mpz_t(), 3) != 0) {
        return root;
    }
    return std::nullopt;
}

// The new product goes through SimplifyTerm from its leaves, so the operands need not be
// simplified beforehand, at the cost of walking them again.
TermPtr Times(TermPtr a, TermPtr b) {
    return SimplifyTerm(ProductTerm({std::move(a), std::move(b)}));
}

TermPtr Plus(TermPtr a, TermPtr b) {
    return SimplifyTerm(SumTerm({std::move(a), std::move(b)}));
}

// The factor's base and exponent: x² is (x, 2), x is (x, 1).
std::pair<TermPtr, TermPtr> BaseAndExponent(const TermPtr& factor) {
    // Only the outer power is split, and the exponent may be any term: x^(a + 1) gives (x, a + 1).
    if (factor->kind == TermKind::Power) {
        return {factor->operands[0], factor->operands[1]};
    }
    return {factor, Number(1)};
}

// A term as its rational coefficient times the rest: 3x² is (3, x²).
std::pair<mpq_class, TermPtr> CoefficientAndRest(const TermPtr& term) {
    // A plain number has the rest 1, so the constants of a sum meet as like terms of each other.
    if (const mpq_class* number = NumberOf(*term)) {
        return {*number, Number(1)};
    }
    if (term->kind == TermKind::Product) {
        // Only the first operand is looked at: a number elsewhere in the product would go
        // unnoticed, and 2x and x·2 would not be like terms. ProductTerm turns a single remaining
        // factor into that factor itself, so 3x gives x and not a product of one.
        if (const mpq_class* number = NumberOf(*term->operands.front())) {
            std::vector<TermPtr> rest(term->operands.begin() + 1, term->operands.end());
            return {*number, ProductTerm(std::move(rest))};
        }
    }
    return {1, term};
}

// The inverse of CoefficientAndRest, and what keeps the number at the front. The rest must carry
// no number of its own, or the product would hold two.
TermPtr WithCoefficient(const mpq_class& coefficient, const TermPtr& rest) {
    if (coefficient == 0) {
        return Number(0);
    }
    if (IsNumber(*rest, 1)) {
        return NumberTerm(coefficient);
    }
    if (coefficient == 1) {
        return rest;
    }
    std::vector<TermPtr> factors{NumberTerm(coefficient)};
    // The factors of a product are spliced in, not nested, so that 3 and x·e^x make one flat
    // product of three.
    if (rest->kind == TermKind::Product) {
        factors.insert(factors.end(), rest->operands.begin(), rest->operands.end());
    } else {
        factors.push_back(rest);
    }
    return ProductTerm(std::move(factors));
}

// A number to a number: whole powers of fractions, square roots with the squares taken out.
std::optional<TermPtr> FoldNumberPower(const mpq_class& base, const mpq_class& exponent) {
    if (IsInteger(exponent)) {
        const mpz_class& n = exponent.get_num();
        // 0 to a negative power would need a zero denominator in the fraction below, so it is
        // turned away before any arithmetic.
        if (abs(n) > kLargestFoldedExponent || (base == 0 && n < 0)) {
            return std::nullopt;
        }
        const unsigned long count = mpz_class(abs(n)).get_ui();
        mpz_class num, den;
        mpz_pow_ui(num.get_mpz_t(), base.get_num().get_mpz_t(), count);
        mpz_pow_ui(den.get_mpz_t(), base.get_den().get_mpz_t(), count);
        // A negative exponent swaps the parts: (−2)^−3 has num = −8 and den = 1, giving 1/(−8),
        // reduced to −1/8.
        return NumberTerm(n < 0 ? Fraction(den, num) : Fraction(num, den));
    }
    // Of the fractional exponents only halves are folded. The root of a negative number has no
    // real value, so it is not touched.
    if (exponent.get_den() != 2 || base < 0) {
        return std::nullopt;
    }
    // √(p/q) = √(pq)/q, and the square roots whole or with the squares out.
    const auto [outside, inside] = TakeOutSquares(base.get_num() * base.get_den());
    // For 1/2 the product pq is 2, nothing comes outside, and the coefficient is 1/2: √(1/2) =
    // √2/2, with no root left in the denominator.
    const mpq_class coefficient = Fraction(outside, base.get_den());
    // The numerator is odd, the denominator being 2 in lowest terms, so this is even and its half
    // is whole. For 2^(−1/2) it is −2: the rest is 2^−1 = 1/2 and the result is √2/2.
    const mpz_class whole = exponent.get_num() - 1;
    if (abs(whole) > kLargestFoldedExponent) {
        return std::nullopt;
    }
    // b^(p/2) = b^((p−1)/2)·√b, the root left as it is: simplifying it would come back here.
    // 0 to a negative power has no value, and stays as it is written.
    const std::optional<TermPtr> rest =
        whole == 0 ? Number(1) : FoldNumberPower(base, Fraction(whole, 2));
    if (!rest) {
        return std::nullopt;
    }
    // The recursive call has a whole exponent, and that branch gives either nothing or a number,
    // so NumberOf cannot be null here.
    const mpq_class number = *NumberOf(**rest) * coefficient;
    if (inside == 1) {
        return NumberTerm(number);
    }
    TermPtr root = PowerTerm(NumberTerm(mpq_class(inside)), NumberTerm(mpq_class(1, 2)));
    return WithCoefficient(number, root);
}

// A sum, or a whole power of one small enough to multiply out.
bool IsExpandable(const TermPtr& factor) {
    if (factor->kind == TermKind::Sum) {
        return true;
    }
    // The sign and size checks are what let ExpandedPowers read the exponent as a small unsigned
    // count. A negative power is not expandable, so it stays whole under the fraction bar.
    const mpq_class* n = factor->kind == TermKind::Power ? NumberOf(*factor->operands[1]) : nullptr;
    return n && n->get_den() == 1 && *n > 0 && *n <= kLargestExpandedPower &&
           factor->operands[0]->kind == TermKind::Sum && IsPolynomial(*factor->operands[0]);
}

// The whole powers of sums as that many factors.
std::vector<TermPtr> ExpandedPowers(const std::vector<TermPtr>& factors) {
    std::vector<TermPtr> out;
    for (const TermPtr& factor : factors) {
        if (factor->kind == TermKind::Power && IsExpandable(factor)) {
            // (x + 1)³ becomes three separate factors x + 1.
            out.insert(out.end(), NumberOf(*factor->operands[1])->get_num().get_ui(),
                       factor->operands[0]);
        } else {
            out.push_back(factor);
        }
    }
    return out;
}

// The product of sums multiplied out, each pair of terms simplified.
TermPtr Expand(const std::vector<TermPtr>& factors) {
    // Starts from 1, so the first factor is taken over as it is and an empty list gives 1.
    std::vector<TermPtr> terms{Number(1)};
    for (const TermPtr& factor : factors) {
        const std::vector<TermPtr> parts =
            factor->kind == TermKind::Sum ? factor->operands : std::vector<TermPtr>{factor};
        std::vector<TermPtr> next;
        for (const TermPtr& left : terms) {
            // For (x − 1)(x + 1) the list grows from 1 to x, −1 and then to x², x, −x, −1; the
            // final SimplifySum cancels the middle pair and leaves x² − 1.
            for (const TermPtr& right : parts) {
                next.push_back(Times(left, right));
            }
        }
        terms = std::move(next);
    }
    return SimplifyTerm(SumTerm(std::move(terms)));
}

// The degree in x of a monomial c·aᵐ·xⁿ, the parameters and any constant in c; nothing for any
// other term.
std::optional<mpq_class> MonomialDegree(const TermPtr& term) {
    // Tested first, so that a constant such as sin a or √2 has degree 0 and does not fail the
    // letter test below.
    if (!DependsOn(*term, kArgumentLetter)) {
        return mpq_class(0);
    }
    const TermPtr rest = CoefficientAndRest(term).second;
    const std::vector<TermPtr> factors =
        rest->kind == TermKind::Product ? rest->operands : std::vector<TermPtr>{rest};
    mpq_class degree = 0;
    for (const TermPtr& factor : factors) {
        if (IsNumber(*factor, 1)) {
            continue;
        }
        const auto [base, exponent] = BaseAndExponent(factor);
        const mpq_class* n = NumberOf(*exponent);
        // One factor that is not a letter to a numeric power, such as sin x or x^a, denies the
        // whole term a degree.
        if (base->kind != TermKind::Letter || !n) {
            return std::nullopt;
        }
        if (base->letter == kArgumentLetter) {
            // The degree may be a fraction or negative: √x counts as 1/2 and 1/x as −1, so x² + √x
            // + 1/x keeps that order.
            degree += *n;
        }
    }
    return degree;
}

// Monomials in x by falling degree, then the other terms.
bool SumOrder(const TermPtr& a, const TermPtr& b) {
    const auto da = MonomialDegree(a);
    const auto db = MonomialDegree(b);
    if (da && db) {
        if (*da != *db) {
            return *da > *db;
        }
        // A number last among the constants: √2 + 1, π − 2.
        const bool na = NumberOf(*a) != nullptr;
        const bool nb = NumberOf(*b) != nullptr;
        // When just one of the two is a number, the other goes first. Otherwise the coefficients
        // are left out of the comparison, since they should not affect the order of 2a and 3b.
        return na != nb ? nb : Less(CoefficientAndRest(a).second, CoefficientAndRest(b).second);
    }
    if (da || db) {
        // Exactly one of them has a degree here, and it goes first.
        return bool(da);
    }
    return Less(CoefficientAndRest(a).second, CoefficientAndRest(b).second);
}

// Splits each term into coefficient and rest, adds the coefficients of equal rests and sorts what
// is left. For 2x + 3 + x − 3 the pairs end as (3, x) and (0, 1), and the result is 3x.
TermPtr SimplifySum(const std::vector<TermPtr>& operands) {
    std::vector<TermPtr> flat;
    for (const TermPtr& operand : operands) {
        if (operand->kind == TermKind::Sum) {
            flat.insert(flat.end(), operand->operands.begin(), operand->operands.end());
        } else {
            flat.push_back(operand);
        }
    }
    std::vector<std::pair<mpq_class, TermPtr>> like;
    for (const TermPtr& term : flat) {
        auto [coefficient, rest] = CoefficientAndRest(term);
        const auto same = std::find_if(like.begin(), like.end(), [&rest = rest](const auto& entry) {
            return Same(entry.second, rest);
        });
        if (same != like.end()) {
            same->first += coefficient;
        } else {
            like.emplace_back(coefficient, rest);
        }
    }
    std::vector<TermPtr> terms;
    for (const auto& [coefficient, rest] : like) {
        // Cancelled terms go. If all of them cancel, SumTerm makes 0 of the empty list.
        if (coefficient != 0) {
            terms.push_back(WithCoefficient(coefficient, rest));
        }
    }
    std::sort(terms.begin(), terms.end(), SumOrder);
    return SumTerm(std::move(terms));
}

// The parameters first, then roots of numbers, x and its powers, π, sums, functions, the rest:
// 2ax, 2√2·x, √2·π, x²·e^x.
int FactorRank(const TermPtr& factor) {
    // The reference is to a member of a temporary pair, whose life the language extends to the end
    // of this function.
    const TermPtr& base = BaseAndExponent(factor).first;
    switch (base->kind) {
        case TermKind::Letter:
            return base->letter == kArgumentLetter ? 2 : 0;
        case TermKind::Number:
            return 1;
        case TermKind::Pi:
            return 3;
        case TermKind::Sum:
            return 4;
        default:
            return 5;
    }
}

// Factors of one rank are ordered by base alone, the exponents playing no part; gathering has
// already merged equal bases.
bool ProductOrder(const TermPtr& a, const TermPtr& b) {
    const int ra = FactorRank(a);
    const int rb = FactorRank(b);
    if (ra != rb) {
        return ra < rb;
    }
    return Less(BaseAndExponent(a).first, BaseAndExponent(b).first);
}

// Keeps a running number and a list of distinct bases with their exponents. 2x·3x² gives the
// coefficient 6 and the base x with exponent 1 + 2, that is 6x³.
TermPtr SimplifyProduct(const std::vector<TermPtr>& operands) {
    mpq_class coefficient = 1;
    std::vector<std::pair<TermPtr, TermPtr>> powers;
    std::vector<TermPtr> pending = operands;
    while (!pending.empty()) {
        // Copied, not referenced: pop_back destroys the element, while its operands are still
        // needed below.
        const TermPtr factor = pending.back();
        pending.pop_back();
        if (factor->kind == TermKind::Product) {
            // Nested products are put back on the stack, so any depth is flattened. The stack
            // reverses the order of the factors, which the sort at the end makes up for.
            pending.insert(pending.end(), factor->operands.begin(), factor->operands.end());
        } else if (const mpq_class* number = NumberOf(*factor)) {
            coefficient *= *number;
        } else {
            auto [base, exponent] = BaseAndExponent(factor);
            const auto same =
                std::find_if(powers.begin(), powers.end(),
                             [&base = base](const auto& entry) { return Same(entry.first, base); });
            if (same != powers.end()) {
                // Exponents are added as terms, so x^a·x^2 becomes x^(a + 2). For x²·x^−2 the sum
                // is 0, and the power folds to 1 further down.
                same->second = Plus(same->second, exponent);
            } else {
                powers.emplace_back(base, exponent);
            }
        }
    }
    if (coefficient == 0) {
        return Number(0);
    }
    // Gathered powers may fold to numbers (√2·√2) or to products (√8): those go round again.
    std::vector<TermPtr> factors;
    for (const auto& [base, exponent] : powers) {
        const bool gathered = !IsNumber(*exponent, 1) || base->kind == TermKind::Power;
        // For √2·√2·√2 the exponent is 3/2 and the power folds to 2·√2, whose 2 joins the
        // coefficient below while √2 stays a factor.
        TermPtr factor = gathered ? SimplifyTerm(PowerTerm(base, exponent)) : base;
        if (const mpq_class* number = NumberOf(*factor)) {
            coefficient *= *number;
        } else if (factor->kind == TermKind::Product) {
            for (const TermPtr& part : factor->operands) {
                if (const mpq_class* n = NumberOf(*part)) {
                    coefficient *= *n;
                } else {
                    factors.push_back(part);
                }
            }
        } else {
            factors.push_back(std::move(factor));
        }
    }
    // Tested again because a gathered power can itself fold to 0: 0^a·0^(1 − a) has the exponent 1
    // and leaves the base 0.
    if (coefficient == 0) {
        return Number(0);
    }
    std::sort(factors.begin(), factors.end(), ProductOrder);
    return WithCoefficient(coefficient, ProductTerm(std::move(factors)));
}

// Polynomial factors with a sum among them multiplied out with the coefficient: 2(x − 1)(x + 1)
// is 2x² − 2. Done once like factors have met, so (x − 1)²/(x − 1)⁶ stays 1/(x − 1)⁴.
TermPtr ExpandProduct(const TermPtr& product) {
    const auto [coefficient, body] = CoefficientAndRest(product);
    const std::vector<TermPtr> factors =
        body->kind == TermKind::Product ? body->operands : std::vector<TermPtr>{body};
    std::vector<TermPtr> polynomial, rest;
    for (const TermPtr& factor : factors) {
        (IsPolynomial(*factor) ? polynomial : rest).push_back(factor);
    }
    // With nothing to multiply out the product is returned unchanged, as is one whose only
    // polynomial factor is a whole power with the coefficient 1.
    if (!std::any_of(polynomial.begin(), polynomial.end(), IsExpandable) ||
        (polynomial.size() == 1 && coefficient == 1 && polynomial[0]->kind != TermKind::Sum)) {
        return product;
    }
    // The coefficient is spread over the sum with the other factors: 2(x + 1) becomes 2x + 2.
    polynomial.push_back(NumberTerm(coefficient));
    TermPtr expanded = Expand(ExpandedPowers(polynomial));
    if (rest.empty()) {
        return expanded;
    }
    // The other factors cannot join the sum, so it returns among them as one factor. A number in
    // front of an expansion that came to a single term moves to the front of the whole product.
    const auto [c, sum] = CoefficientAndRest(expanded);
    rest.insert(rest.begin(), sum);
    return WithCoefficient(c, ProductTerm(std::move(rest)));
}

// Declared ahead because SimplifyPower sends powers of e here, and this sends square roots back to
// SimplifyPower.
TermPtr SimplifyFunction(NamedFunction function, const TermPtr& argument);

TermPtr SimplifyPower(const TermPtr& base, const TermPtr& exponent) {
    if (IsNumber(*exponent, 0)) {
        return Number(1);
    }
    if (IsNumber(*exponent, 1)) {
        return base;
    }
    if (IsNumber(*base, 1)) {
        return Number(1);
    }
    // (e^u)^v = e^(uv), e^u being positive.
    if (base->kind == TermKind::Function && base->function == NamedFunction::Exp) {
        return SimplifyFunction(NamedFunction::Exp, Times(base->operands[0], exponent));
    }
    const mpq_class* n = NumberOf(*exponent);
    if (const mpq_class* b = NumberOf(*base); b && n) {
        // When the fold declines, as for 2^100 or 2^(1/3), control falls through to the plain
        // power at the end.
        if (auto folded = FoldNumberPower(*b, *n)) {
            return *folded;
        }
    }
    // These rules hold for whole exponents only: (x²)^(1/2) is |x|, not x, and √(ab) does not
    // split into √a·√b when both are negative.
    if (n && IsInteger(*n)) {
        switch (base->kind) {
            case TermKind::Power:
                return SimplifyTerm(
                    PowerTerm(base->operands[0], Times(base->operands[1], exponent)));
            case TermKind::Product: {
                std::vector<TermPtr> factors;
                for (const TermPtr& factor : base->operands) {
                    // (2x)³ becomes 2³·x³, and simplifying that product folds the number to give
                    // 8x³.
                    factors.push_back(PowerTerm(factor, exponent));
                }
                return SimplifyTerm(ProductTerm(std::move(factors)));
            }
            default:
                break;
        }
    }
    return PowerTerm(base, exponent);
}

// q·π as q, for the arguments whose sines school knows.
std::optional<mpq_class> PiMultiple(const Term& term) {
    if (term.kind == TermKind::Pi) {
        return mpq_class(1);
    }
    if (IsNumber(term, 0)) {
        return mpq_class(0);
    }
    // Relies on the order SimplifyProduct leaves: the number first, then π. −π/6 arrives as the
    // product of −1/6 and π.
    if (term.kind == TermKind::Product && term.operands.size() == 2 &&
        term.operands[1]->kind == TermKind::Pi) {
        if (const mpq_class* q = NumberOf(*term.operands[0])) {
            return *q;
        }
    }
    return std::nullopt;
}

TermPtr Half(long numerator, long root) {
    // numerator·√root/2 for root 1, 2 or 3.
    TermPtr value = NumberTerm(mpq_class(numerator, 2));
    // The root goes in as a power, the same form √ takes everywhere else here, so it can meet
    // other roots of the same number.
    return root == 1 ? value : Times(value, PowerTerm(Number(root), NumberTerm(mpq_class(1, 2))));
}

// sin(qπ) for q a multiple of 1/6 or of 1/4.
std::optional<TermPtr> ExactSine(mpq_class q) {
    // q modulo 2.
    mpz_class turns;
    // Floor division, so that negative angles land in [0; 2) as well: −1/6 gives −1 turns and
    // becomes 11/6.
    mpz_fdiv_q(turns.get_mpz_t(), q.get_num().get_mpz_t(), mpz_class(2 * q.get_den()).get_mpz_t());
    q -= 2 * turns;
    const mpq_class twelfths = q * 12;
    if (!IsInteger(twelfths)) {
        return std::nullopt;
    }
    // From 11/6 the steps are k = 22, sign −1, in_half 10, folded 2, hence sin(−π/6) = −1/2.
    const long k = twelfths.get_num().get_si();  // 0..23
    const long sign = k >= 12 ? -1 : 1;
    const long in_half = k % 12;  // the angle in (0; π) in twelfths of π
    const long folded = in_half > 6 ? 12 - in_half : in_half;  // sin(π − t) = sin t
    switch (folded) {
        case 0:
            return Number(0);
        case 2:
            return Half(sign, 1);
        case 3:
            return Half(sign, 2);
        case 4:
            return Half(sign, 3);
        case 6:
            return Number(sign);
        // An odd twelfth such as π/12 has a nested root for its sine, so it stays as written.
        default:
            return std::nullopt;
    }
}

std::optional<TermPtr> ExactTrigonometric(NamedFunction function, const mpq_class& q) {
    const auto sine = ExactSine(q);
    // cos t = sin(t + π/2). The shift by 1/2 keeps multiples of 1/6 and of 1/4 what they are, so
    // the two values are found or missed together.
    const auto cosine = ExactSine(q + mpq_class(1, 2));
    if (!sine || !cosine) {
        return std::nullopt;
    }
    switch (function) {
        case NamedFunction::Sin:
            return sine;
        case NamedFunction::Cos:
            return cosine;
        case NamedFunction::Tg:
            // The tangent has no value at π/2, so it stays in the term as written and is not
            // turned into a division by 0.
            if (IsNumber(**cosine, 0)) {
                return std::nullopt;
            }
            // For π/6 this is 1/2 times (√3/2)^−1; the power splits into 2 and 3^(−1/2) = √3/3,
            // and the product is √3/3.
            return SimplifyTerm(ProductTerm({*sine, PowerTerm(*cosine, Number(-1))}));
        case NamedFunction::Ctg:
            if (IsNumber(**sine, 0)) {
                return std::nullopt;
            }
            return SimplifyTerm(ProductTerm({*cosine, PowerTerm(*sine, Number(-1))}));
        default:
            return std::nullopt;
    }
}

TermPtr PiTimes(long numerator, long denominator) {
    return Times(NumberTerm(mpq_class(numerator, denominator)), PiTerm());
}

// The inverse functions at 0, ±1/2, ±1 and the others at their plain points.
std::optional<TermPtr> ExactAtNumber(NamedFunction function, const mpq_class& a) {
    // Cases that find nothing break out to the table of inverse functions, where Arcsin and Arctg
    // are looked up again for arguments other than 0.
    switch (function) {
        case NamedFunction::Sin:
        case NamedFunction::Tg:
        case NamedFunction::Arcsin:
        case NamedFunction::Arctg:
            if (a == 0) {
                return Number(0);
            }
            break;
        case NamedFunction::Cos:
        case NamedFunction::Exp:
            if (a == 0) {
                return Number(1);
            }
            break;
        case NamedFunction::Ln:
            if (a == 1) {
                return Number(0);
            }
            break;
        case NamedFunction::Abs:
            return NumberTerm(abs(a));
        case NamedFunction::Cbrt: {
            const auto num = ExactCubeRoot(a.get_num());
            const auto den = ExactCubeRoot(a.get_den());
            // Both parts must be exact cubes: −8/27 gives −2/3, while 8/3 stays under the root.
            if (num && den) {
                return NumberTerm(mpq_class(*num, *den));
            }
            break;
        }
        case NamedFunction::Lg:
            // Compares with 10^0 to 10^20 and their reciprocals, so 1/1000 gives −3. Zero and
            // negative numbers match none of them.
            for (long power = 0; power <= 20; ++power) {
                mpz_class ten;
                mpz_ui_pow_ui(ten.get_mpz_t(), 10, power);
                if (a == ten) {
                    return Number(power);
                }
                if (a == mpq_class(1, ten)) {
                    return Number(-power);
                }
            }
            break;
        default:
            break;
    }
    struct InverseValue {
        NamedFunction function;
        long numerator, denominator;  // the argument
        long pi_numerator, pi_denominator;
    };
    // Arguments are in lowest terms with positive denominators, because mpq_class does not reduce
    // them before the comparison. New entries must keep to that.
    static constexpr InverseValue kInverse[] = {
        {NamedFunction::Arcsin, 1, 1, 1, 2},  {NamedFunction::Arcsin, -1, 1, -1, 2},
        {NamedFunction::Arcsin, 1, 2, 1, 6},  {NamedFunction::Arcsin, -1, 2, -1, 6},
        {NamedFunction::Arccos, 1, 1, 0, 1},  {NamedFunction::Arccos, -1, 1, 1, 1},
        {NamedFunction::Arccos, 0, 1, 1, 2},  {NamedFunction::Arccos, 1, 2, 1, 3},
        {NamedFunction::Arccos, -1, 2, 2, 3}, {NamedFunction::Arctg, 1, 1, 1, 4},
        {NamedFunction::Arctg, -1, 1, -1, 4}, {NamedFunction::Arcctg, 0, 1, 1, 2},
        {NamedFunction::Arcctg, 1, 1, 1, 4},  {NamedFunction::Arcctg, -1, 1, 3, 4},
    };
    for (const InverseValue& entry : kInverse) {
        if (entry.function == function && a == mpq_class(entry.numerator, entry.denominator)) {
            return PiTimes(entry.pi_numerator, entry.pi_denominator);
        }
    }
    return std::nullopt;
}

TermPtr SimplifyFunction(NamedFunction function, const TermPtr& argument) {
    // The square root becomes the power 1/2, so that √x and x^(1/2) are one term and √x·√x gathers
    // to x.
    if (function == NamedFunction::Sqrt) {
        return SimplifyPower(argument, NumberTerm(mpq_class(1, 2)));
    }
    if (const mpq_class* a = NumberOf(*argument)) {
        if (auto exact = ExactAtNumber(function, *a)) {
            return *exact;
        }
    }
    if (const auto q = PiMultiple(*argument)) {
        if (auto exact = ExactTrigonometric(function, *q)) {
            return *exact;
        }
    }
    // Only ln(e^u) = u is undone, which holds for every real u.
    if (function == NamedFunction::Ln && argument->kind == TermKind::Function &&
        argument->function == NamedFunction::Exp) {
        return argument->operands[0];
    }
    return FunctionTerm(function, argument);
}

TermPtr SimplifyLogarithm(const TermPtr& base, const TermPtr& argument) {
    if (IsNumber(*argument, 1)) {
        return Number(0);
    }
    // Catches letters as well as numbers: log_a a is 1.
    if (Same(base, argument)) {
        return Number(1);
    }
    // log_b(bⁿ) = n for whole numbers.
    const mpq_class* b = NumberOf(*base);
    const mpq_class* a = NumberOf(*argument);
    // The base 1 is left out, since all its powers are equal and no exponent could be singled out.
    if (b && a && *b > 0 && *b != 1 && *a > 0) {
        // The constant is unsigned: its negation wraps round, and the conversion to long brings it
        // back to −64.
        for (long n = -kLargestFoldedExponent; n <= long(kLargestFoldedExponent); ++n) {
            const auto power = FoldNumberPower(*b, n);
            // For base 1/2 and argument 8 the match is at n = −3. log_4 8 = 3/2 matches no whole n
            // and stays a logarithm.
            if (const mpq_class* value = power ? NumberOf(**power) : nullptr;
                value && *value == *a) {
                return Number(n);
            }
        }
    }
    return LogarithmTerm(base, argument);
}

}  // namespace

TermPtr SimplifyTerm(const TermPtr& term) {
    std::vector<TermPtr> operands;
    operands.reserve(term->operands.size());
    // Operands come first, since the routines below compare them structurally and look for numbers
    // at fixed places in them.
    for (const TermPtr& operand : term->operands) {
        operands.push_back(SimplifyTerm(operand));
    }
    switch (term->kind) {
        case TermKind::Sum:
            return SimplifySum(operands);
        case TermKind::Product:
            return SimplifyProduct(operands);
        case TermKind::Power:
            return SimplifyPower(operands[0], operands[1]);
        case TermKind::Function:
            return SimplifyFunction(term->function, operands[0]);
        case TermKind::Logarithm:
            return SimplifyLogarithm(operands[0], operands[1]);
        // Numbers, π and letters have nothing to simplify, so the same node is shared, not copied.
        default:
            return term;
    }
}

namespace {

// The products of polynomials multiplied out, inside first, each sum gathering its like terms
// again.
TermPtr ExpandPass(const TermPtr& term) {
    // Leaves go back at once, which is why the default case below can take the node for a
    // logarithm.
    if (term->operands.empty()) {
        return term;
    }
    std::vector<TermPtr> operands;
    for (const TermPtr& operand : term->operands) {
        operands.push_back(ExpandPass(operand));
    }
    switch (term->kind) {
        case TermKind::Sum:
            return SimplifySum(operands);
        case TermKind::Product:
            // Gathers before it expands, because the operands have just changed and some of them
            // may now be equal and cancel.
            return ExpandProduct(SimplifyProduct(operands));
        case TermKind::Power: {
            TermPtr power = SimplifyPower(operands[0], operands[1]);
            // Checked again after SimplifyPower, which may have folded the power to a number, a
            // product or a function.
            if (power->kind == TermKind::Power && IsExpandable(power)) {
                return Expand(ExpandedPowers({power}));
            }
            return power;
        }
        case TermKind::Function:
            return SimplifyFunction(term->function, operands[0]);
        default:
            return SimplifyLogarithm(operands[0], operands[1]);
    }
}

}  // namespace

// Powers of sums stay whole until like factors have met, (x − 1)²/(x − 1)⁶ = 1/(x − 1)⁴; then
// whole powers of polynomials take the normal form, and powers below a fraction bar stay.
TermPtr Simplify(const TermPtr& term) {
    // Expanding first would turn (x − 1)² into x² − 2x + 1, which no longer matches the base x − 1
    // below the fraction bar, and nothing would cancel.
    return ExpandPass(SimplifyTerm(term));
}
