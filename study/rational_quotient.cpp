// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/rational_quotient.h"

#include <cmath>

#include "study/exact_request.h"

namespace {

// Turns an expression tree into one reduced quotient of two polynomials in x, and writes such a
// quotient as text. RationalQuotient walks the nodes in order, combines the operands' quotients by
// the rules for fractions and passes the result through Reduced before storing it, so later nodes
// start from reduced operands. A zero polynomial is an empty vector throughout; an empty
// denominator is thus a division by zero and ends the whole reading with nothing. The arithmetic
// is in exact rationals, so a coefficient that cancels is exactly 0.
constexpr int kMostPower = 12;
// Compared with the count of coefficients, so degree 23 passes and degree 24 does not.
constexpr std::size_t kMostDegree = 24;

// Restores the rule the other helpers lean on: back() is the leading coefficient and not 0, and
// the zero polynomial is empty.
void Trim(Polynomial& p) {
    while (!p.empty() && p.back() == 0) {
        p.pop_back();
    }
}

Polynomial Constant(const mpq_class& q) {
    Polynomial p{q};
    Trim(p);
    return p;
}

Polynomial Sum(const Polynomial& p, const Polynomial& q, int sign = 1) {
    Polynomial r(std::max(p.size(), q.size()));
    for (std::size_t i = 0; i < r.size(); ++i) {
        r[i] = (i < p.size() ? p[i] : mpq_class(0)) + sign * (i < q.size() ? q[i] : mpq_class(0));
    }
    // Leading terms may cancel: (x + 1) − x is {1, 0} until trimmed to {1}.
    Trim(r);
    return r;
}

Polynomial Product(const Polynomial& p, const Polynomial& q) {
    // Without this, two empty factors would make the size below wrap round. Past it no trimming is
    // needed, as the product of two nonzero leading coefficients is not 0.
    if (p.empty() || q.empty()) {
        return {};
    }
    Polynomial r(p.size() + q.size() - 1);
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j) {
            r[i + j] += p[i] * q[j];
        }
    }
    return r;
}

// The remainder of p by q, q not zero.
Polynomial Remainder(Polynomial p, const Polynomial& q) {
    // Each pass cancels the leading term exactly, so Trim shortens p by at least one and the loop
    // ends. For x² − 1 by x − 1 the factors are 1 and 1, and nothing is left.
    while (p.size() >= q.size() && !p.empty()) {
        const mpq_class factor = p.back() / q.back();
        const std::size_t shift = p.size() - q.size();
        for (std::size_t i = 0; i < q.size(); ++i) {
            p[shift + i] -= factor * q[i];
        }
        Trim(p);
    }
    return p;
}

Polynomial Quotiented(Polynomial p, const Polynomial& q) {
    // Sized for the highest power the division can give; a power that gets no factor keeps its 0,
    // as the lower two do in x³ by x.
    Polynomial result(p.size() >= q.size() ? p.size() - q.size() + 1 : 0);
    while (p.size() >= q.size() && !p.empty()) {
        const mpq_class factor = p.back() / q.back();
        const std::size_t shift = p.size() - q.size();
        result[shift] = factor;
        for (std::size_t i = 0; i < q.size(); ++i) {
            p[shift + i] -= factor * q[i];
        }
        Trim(p);
    }
    Trim(result);
    return result;
}

// Euclid's algorithm; the result is a greatest common divisor up to a constant factor. A zero p
// gives back q, so 0/(x + 1) is divided by x + 1 and its denominator becomes a constant.
Polynomial Divisor(Polynomial p, Polynomial q) {
    while (!q.empty()) {
        Polynomial r = Remainder(p, q);
        p = std::move(q);
        q = std::move(r);
    }
    return p;
}

// A zero b puts an empty polynomial below, which RationalQuotient refuses.
Quotient Divided(const Quotient& a, const Quotient& b) {
    return {Product(a.numerator, b.denominator), Product(a.denominator, b.numerator)};
}

// Whole coefficients without a common factor, the denominator's leading one positive.
Quotient Reduced(Quotient q) {
    const Polynomial divisor = Divisor(q.numerator, q.denominator);
    if (divisor.size() > 1) {
        q.numerator = Quotiented(q.numerator, divisor);
        q.denominator = Quotiented(q.denominator, divisor);
    }
    // Scaling by the least common multiple of the coefficients' denominators makes them whole, and
    // dividing by what they then share makes them smallest. For (x/2)/(3/4) the multiple is 4 and
    // the whole coefficients are 2 and 3, giving 2x/3; for (2x + 4)/6 the shared factor is 2,
    // giving (x + 2)/3.
    mpz_class common_denominator = 1;
    for (const Polynomial* p : {&q.numerator, &q.denominator}) {
        for (const mpq_class& c : *p) {
            mpz_lcm(common_denominator.get_mpz_t(), common_denominator.get_mpz_t(),
                    c.get_den().get_mpz_t());
        }
    }
    // The greatest common divisor of 0 and n is |n|, so 0 is the neutral start and zero
    // coefficients change nothing.
    mpz_class common_factor = 0;
    for (const Polynomial* p : {&q.numerator, &q.denominator}) {
        for (const mpq_class& c : *p) {
            const mpz_class whole = c.get_num() * (common_denominator / c.get_den());
            mpz_gcd(common_factor.get_mpz_t(), common_factor.get_mpz_t(), whole.get_mpz_t());
        }
    }
    mpq_class scale(common_denominator, common_factor == 0 ? mpz_class(1) : common_factor);
    scale.canonicalize();
    // Both parts take the same scale, so its sign leaves the value alone: 1/(−x + 2) becomes −1/(x
    // − 2). The denominator must not be empty here.
    if (q.denominator.back() < 0) {
        scale = -scale;
    }
    for (Polynomial* p : {&q.numerator, &q.denominator}) {
        for (mpq_class& c : *p) {
            c *= scale;
        }
    }
    return q;
}

std::optional<mpq_class> Fraction(const std::string& text) {
    if (text == "inf" || text.empty()) {
        return std::nullopt;
    }
    mpq_class q(text);
    // GMP expects fractions in lowest terms, and a text such as "2/4" is not reduced when read.
    q.canonicalize();
    return q;
}

// A whole constant exponent only.
std::optional<Quotient> Power(const Quotient& base, const Quotient& exponent) {
    if (exponent.numerator.size() > 1 || exponent.denominator.size() != 1) {
        return std::nullopt;
    }
    const mpq_class q =
        exponent.numerator.empty() ? mpq_class(0) : exponent.numerator[0] / exponent.denominator[0];
    // The range is checked before the conversion to long, so the number fits. Exponents down to
    // −12 pass as well.
    if (q.get_den() != 1 || abs(q) > kMostPower) {
        return std::nullopt;
    }
    const long value = q.get_num().get_si();
    // Starting from 1/1 makes the power 0 give 1, for a zero base too.
    Quotient result{{1}, {1}};
    for (long i = 0; i < std::labs(value); ++i) {
        result = {Product(result.numerator, base.numerator),
                  Product(result.denominator, base.denominator)};
    }
    if (value < 0) {
        result = {result.denominator, result.numerator};
    }
    return result;
}

std::string Superscript(std::size_t power) {
    // Strings, not chars, as a superscript digit takes more than one byte in UTF-8; 12 becomes
    // "¹²".
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char digit : std::to_string(power)) {
        text += kDigits[digit - '0'];
    }
    return text;
}

std::string PolynomialText(const Polynomial& p) {
    std::string text;
    for (std::size_t i = p.size(); i-- > 0;) {
        if (p[i] == 0) {
            continue;
        }
        const bool negative = p[i] < 0;
        text += text.empty() ? (negative ? "−" : "") : (negative ? " − " : " + ");
        const mpq_class size = abs(p[i]);
        // A coefficient of 1 is written for the constant term alone: {−1, 0, 1} gives "x² − 1".
        if (size != 1 || i == 0) {
            text += size.get_str();
        }
        if (i > 0) {
            text += "x" + (i > 1 ? Superscript(i) : "");
        }
    }
    return text.empty() ? "0" : text;
}

int Terms(const Polynomial& p) {
    int terms = 0;
    for (const mpq_class& c : p) {
        terms += c != 0 ? 1 : 0;
    }
    return terms;
}

}  // namespace

std::optional<Quotient> RationalQuotient(const FunctionTree& tree,
                                         const ParameterValues& parameters) {
    if (tree.nodes.empty()) {
        return std::nullopt;
    }
    const ExactRequest request = MakeExactRequest(tree, parameters);
    std::vector<Quotient> values;
    values.reserve(tree.nodes.size());
    // Operands are looked up in values by node index, so a node must stand after its operands, and
    // the last node is the root.
    for (std::size_t i = 0; i < tree.nodes.size(); ++i) {
        const Node& n = tree.nodes[i];
        const auto operand = [&values](int index) { return values[std::size_t(index)]; };
        std::optional<Quotient> value;
        switch (n.kind) {
            case NodeKind::Number:
                if (const std::optional<mpq_class> q = Fraction(request.numbers[i])) {
                    value = Quotient{Constant(*q), {1}};
                }
                break;
            case NodeKind::Letter:
                if (n.letter == kArgumentLetter) {
                    value = Quotient{{0, 1}, {1}};
                } else if (const std::optional<mpq_class> q =
                               Fraction(request.parameters.at(n.letter))) {
                    value = Quotient{Constant(*q), {1}};
                }
                break;
            case NodeKind::Negate: {
                Quotient q = operand(n.first);
                for (mpq_class& c : q.numerator) {
                    c = -c;
                }
                value = q;
                break;
            }
            case NodeKind::Operation: {
                const Quotient a = operand(n.first);
                const Quotient b = operand(n.second);
                switch (n.symbol) {
                    case '+':
                    case '-':
                        value = Quotient{
                            Sum(Product(a.numerator, b.denominator),
                                Product(b.numerator, a.denominator), n.symbol == '+' ? 1 : -1),
                            Product(a.denominator, b.denominator)};
                        break;
                    case '*':
                        value = Quotient{Product(a.numerator, b.numerator),
                                         Product(a.denominator, b.denominator)};
                        break;
                    case '/':
                        value = Divided(a, b);
                        break;
                    case '^':
                        value = Power(a, b);
                        break;
                    default:
                        break;
                }
                break;
            }
            case NodeKind::Power:
                value = Power(operand(n.first), operand(n.second));
                break;
            default:
                break;
        }
        // The sizes are tested before reduction, so a quotient that would shrink by cancelling can
        // still be refused.
        if (!value || value->denominator.empty() || value->numerator.size() > kMostDegree ||
            value->denominator.size() > kMostDegree) {
            return std::nullopt;
        }
        values.push_back(Reduced(*value));
    }
    return values.back();
}

std::string QuotientText(const Quotient& quotient) {
    const std::string above = PolynomialText(quotient.numerator);
    if (quotient.denominator.size() == 1 && quotient.denominator[0] == 1) {
        return above;
    }
    const std::string below = PolynomialText(quotient.denominator);
    // A single term below with a coefficient is bracketed too: 1/(2x), not 1/2x.
    const bool bare_below =
        Terms(quotient.denominator) == 1 && abs(quotient.denominator.back()) == 1;
    return (Terms(quotient.numerator) > 1 ? "(" + above + ")" : above) + "/" +
           (bare_below ? below : "(" + below + ")");
}
