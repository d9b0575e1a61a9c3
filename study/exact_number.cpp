// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_number.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "calc/number_text.h"

// Carries numbers exactly, as fractions and as rational + coefficient·√radicand, until SurdValue
// turns one into a double. ExactCoefficient takes the decimal that the number's text shows, not
// the binary value behind it, so the text 0.1 becomes 1/10. SquareRoot reduces the root of a
// fraction to that of an integer, from which SimplifyRoot takes the square factors; both expect a
// number that is not negative.
mpq_class ExactCoefficient(double value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("a coefficient is a finite number");
    }
    // The number text is read back digit by digit: sign, digits with one separator, exponent.
    const std::string text = NumberToText(value, '.');
    std::string digits;
    long fraction_digits = 0;
    bool in_fraction = false;
    long exponent = 0;
    bool negative = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-') {
            negative = true;
        } else if (IsDigit(c)) {
            digits += c;
            fraction_digits += in_fraction ? 1 : 0;
        } else if (c == 'E') {
            // The exponent is read whole, its sign included; going on with the loop would take its
            // minus for the number's own.
            exponent = std::stol(text.substr(i + 1));
            break;
        } else {
            in_fraction = true;  // the decimal separator, whichever it is
        }
    }
    mpq_class result{mpz_class(digits, 10)};
    // For 1.25E-3 the digits are 125 and the power is -3 - 2 = -5, so the result is 125/100000 =
    // 1/800.
    const long power = exponent - fraction_digits;
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(power)));
    if (power >= 0) {
        result *= scale;
    } else {
        result /= scale;
    }
    result.canonicalize();
    return negative ? mpq_class(-result) : result;
}

namespace {

// 2, 3, then the numbers 6j ± 1: every prime and a few composites, which divide nothing once
// their primes have been taken out.
unsigned long NextCandidate(unsigned long p) {
    if (p < 5) {
        return p == 2 ? 3 : 5;
    }
    // The steps alternate: 5, 7, 11, 13, 17.
    return p % 6 == 5 ? p + 2 : p + 4;
}

}  // namespace

SimplifiedRoot SimplifyRoot(const mpz_class& n) {
    SimplifiedRoot root{1, 1};
    if (n == 0) {
        return {0, 1};
    }
    mpz_class rest = n;
    // The limit shrinks with rest. For 72 = 2³·3², the prime 2 puts one 2 outside and one inside,
    // then 3 puts a 3 outside and leaves 1, giving 6√2.
    for (unsigned long p = 2; p <= kTrialDivisionBound && p * p <= rest; p = NextCandidate(p)) {
        int count = 0;
        while (mpz_divisible_ui_p(rest.get_mpz_t(), p)) {
            mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), p);
            ++count;
        }
        for (int k = 0; k < count / 2; ++k) {
            root.outside *= p;
        }
        if (count % 2 == 1) {
            root.inside *= p;
        }
    }
    // What trial division leaves may still be a square of something large, which this test takes
    // out whole; any other remainder stays under the root.
    if (mpz_perfect_square_p(rest.get_mpz_t())) {
        mpz_class square_root;
        mpz_sqrt(square_root.get_mpz_t(), rest.get_mpz_t());
        root.outside *= square_root;
    } else {
        root.inside *= rest;
    }
    return root;
}

Surd SquareRoot(const mpq_class& q) {
    // √(n/d) = √(n·d)/d
    const mpz_class& n = q.get_num();
    const mpz_class& d = q.get_den();
    // For 8/9 the product is 72, so the root is 6√2/9, reduced to 2/3·√2.
    const SimplifiedRoot root = SimplifyRoot(n * d);
    Surd surd;
    surd.radicand = root.inside;
    // A root that comes out even is stored as a rational with coefficient 0: 9/4 gives √36/4 =
    // 3/2.
    if (root.inside == 1) {
        surd.rational = mpq_class(root.outside, d);
        surd.rational.canonicalize();
        surd.coefficient = 0;
    } else {
        surd.coefficient = mpq_class(root.outside, d);
        surd.coefficient.canonicalize();
    }
    return surd;
}

double SurdValue(const Surd& surd) {
    const double root = std::sqrt(surd.radicand.get_d()) * surd.coefficient.get_d();
    const double rational = surd.rational.get_d();
    // Terms of one sign, or a lone term, lose no digits when added.
    if (surd.coefficient == 0 || surd.rational == 0 ||
        (surd.rational > 0) == (surd.coefficient > 0)) {
        return rational + root;
    }
    // a + b√d = (a² - b²d)/(a - b√d), whose denominator adds two terms of one sign.
    const mpq_class product =
        surd.rational * surd.rational - surd.coefficient * surd.coefficient * surd.radicand;
    // The numerator is exact until this conversion, so close terms do not cancel: 3 - 2√2 becomes
    // (9 - 8)/(3 + 2√2), about 0.1716.
    return product.get_d() / (rational - root);
}
