// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_value.h"

#include <gmpxx.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

// Builds exact values as trees, reads and writes them as wire codes, computes them as doubles, and
// sets them as school text. A code goes through a recursive parser that either uses up the whole
// text or gives nothing, and the writer walks the same tree back into a code. School text takes a
// longer path: numbers are first multiplied into sums, then each term is gathered into a rational
// coefficient with factors above and below the bar, and the terms are sorted and joined with their
// signs. The tree keeps a rational as digits, which become a GMP fraction where arithmetic needs
// one. The builders check neither digits nor operand counts; the parser does so before calling
// them, and the other walks rely on it.
Exact Exact::Number(std::string digits) {
    Exact e;
    e.digits = std::move(digits);
    return e;
}

// The default digits "0" belong to a rational, so they are cleared for other kinds. The walks
// index operands directly, so Negate and Function need one operand and Power needs two.
Exact Exact::Of(ExactKind kind, std::vector<Exact> operands) {
    Exact e;
    e.kind = kind;
    e.digits.clear();
    e.operands = std::move(operands);
    return e;
}

Exact Exact::Apply(NamedFunction function, Exact operand) {
    Exact e = Of(ExactKind::Function, {std::move(operand)});
    e.function = function;
    return e;
}

namespace {

// Number keeps any string, so this test must come before it for text from outside: RationalOf
// would throw on malformed digits.
bool ValidRational(std::string_view digits) {
    try {
        const std::string text(digits);
        // Only the digits GMP reads: no spaces, no base prefixes.
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // A minus may stand first or right after the slash, and a slash may not come first:
            // "-7/2" passes, "7-2" and "/2" do not. What this lets through but is still no
            // fraction, such as "1/", makes the GMP constructor throw.
            if (!(std::isdigit((unsigned char)c) || (c == '-' && (i == 0 || text[i - 1] == '/')) ||
                  (c == '/' && i > 0))) {
                return false;
            }
        }
        // Built without canonicalize, which must not meet a zero denominator; that way "1/0" can
        // be looked at and refused here.
        const mpq_class q(text);
        return q.get_den() != 0;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// The constructor does not reduce, so canonicalize brings "4/2" to 2/1 and the sign to the
// numerator. The tests for a denominator of 1 or an odd one hold only for a fraction in lowest
// terms.
mpq_class RationalOf(const Exact& e) {
    mpq_class q(e.digits);
    q.canonicalize();
    return q;
}

// Outside a function's real domain the answer is NaN, which then passes through the sums and
// products around it.
double FunctionValue(NamedFunction f, double a) {
    switch (f) {
        case NamedFunction::Sin:
            return std::sin(a);
        case NamedFunction::Cos:
            return std::cos(a);
        case NamedFunction::Tg:
            return std::tan(a);
        case NamedFunction::Ctg:
            return 1 / std::tan(a);
        case NamedFunction::Arcsin:
            return std::asin(a);
        case NamedFunction::Arccos:
            return std::acos(a);
        case NamedFunction::Arctg:
            return std::atan(a);
        case NamedFunction::Arcctg:
            // Taken from the arctangent so that it is continuous, between 0 and π: at -1 it gives
            // 3π/4, and at 0 it gives π/2 with no division.
            return std::numbers::pi / 2 - std::atan(a);
        case NamedFunction::Ln:
            // The strict test makes ln 0 undefined; std::log alone would give minus infinity
            // there.
            return a > 0 ? std::log(a) : NAN;
        case NamedFunction::Lg:
            return a > 0 ? std::log10(a) : NAN;
        case NamedFunction::Sqrt:
            return a >= 0 ? std::sqrt(a) : NAN;
        case NamedFunction::Cbrt:
            return std::cbrt(a);
        case NamedFunction::Abs:
            return std::fabs(a);
        case NamedFunction::Exp:
            return std::exp(a);
    }
    return NAN;
}

// Takes the exponent as an expression as well as its double p, because a double near 1/3 no longer
// tells that the denominator is odd. std::pow gives NaN for a negative base with a fractional
// exponent, so that case is worked out here.
double PowerValue(const Exact& base, const Exact& exponent, double b, double p) {
    if (b >= 0 || exponent.kind != ExactKind::Rational) {
        return std::pow(b, p);
    }
    // An odd root of a negative number is real, as a pupil takes it.
    const mpq_class q = RationalOf(exponent);
    // With an odd denominator the root of the magnitude is taken and the numerator's parity sets
    // the sign: (-8)^(1/3) is -2, (-8)^(2/3) is 4. Integers have denominator 1 and follow the same
    // path. An even denominator, as in (-4)^(1/2), gives NaN.
    if (q.get_den() % 2 != 0) {
        const double magnitude = std::pow(-b, p);
        return q.get_num() % 2 != 0 ? -magnitude : magnitude;
    }
    (void)base;
    return NAN;
}

// The reader of the wire form.
class CodeReader {
  public:
    explicit CodeReader(std::string_view code) : code_(code) {}

    // Trailing spaces are allowed, but anything else left after the first value refuses the text,
    // so "1 2" is no value.
    std::optional<Exact> Whole() {
        std::optional<Exact> e = Value(0);
        Skip();
        if (!e || at_ != code_.size()) {
            return std::nullopt;
        }
        return e;
    }

  private:
    void Skip() {
        while (at_ < code_.size() && code_[at_] == ' ') {
            ++at_;
        }
    }

    // May return an empty word, when the text ends or a bracket comes next; the callers must
    // refuse that themselves.
    std::string_view Word() {
        Skip();
        const std::size_t from = at_;
        while (at_ < code_.size() && code_[at_] != ' ' && code_[at_] != '(' && code_[at_] != ')') {
            ++at_;
        }
        return code_.substr(from, at_ - from);
    }

    // Reads one atom or one bracketed list. It either moves forward or fails, which is what ends
    // the loop in List.
    std::optional<Exact> Value(int depth) {
        // Value and List call each other, so the depth bounds the stack for whatever text comes
        // in. The outermost value has depth 0.
        if (depth > kMostExactDepth) {
            return std::nullopt;
        }
        Skip();
        if (at_ < code_.size() && code_[at_] == '(') {
            ++at_;
            return List(depth);
        }
        const std::string_view word = Word();
        if (word == "pi") {
            return Exact::Of(ExactKind::Pi, {});
        }
        if (word == "x") {
            return Exact::Of(ExactKind::Argument, {});
        }
        if (word == "n") {
            return Exact::Of(ExactKind::EveryInteger, {});
        }
        if (word.empty() || !ValidRational(word)) {
            return std::nullopt;
        }
        return Exact::Number(std::string(word));
    }

    // Called with the opening bracket already taken. For "(+ (^ 2 1/2) 1)" the operator is "+",
    // the first operand comes back from a nested List as a power, the second is the rational 1,
    // and the closing bracket ends the loop.
    std::optional<Exact> List(int depth) {
        const std::string_view op = Word();
        std::vector<Exact> operands;
        while (true) {
            Skip();
            if (at_ >= code_.size()) {
                return std::nullopt;
            }
            if (code_[at_] == ')') {
                ++at_;
                break;
            }
            std::optional<Exact> operand = Value(depth + 1);
            if (!operand) {
                return std::nullopt;
            }
            operands.push_back(std::move(*operand));
        }
        // The operator is judged only after its operands are read, since its meaning depends on
        // their count. Requiring exact counts here is what lets the other walks index operands[0]
        // and operands[1] unchecked.
        const std::size_t count = operands.size();
        if (op == "+" && count >= 1) {
            return Exact::Of(ExactKind::Sum, std::move(operands));
        }
        if (op == "*" && count >= 1) {
            return Exact::Of(ExactKind::Product, std::move(operands));
        }
        if (op == "^" && count == 2) {
            return Exact::Of(ExactKind::Power, std::move(operands));
        }
        if (op == "neg" && count == 1) {
            return Exact::Of(ExactKind::Negate, std::move(operands));
        }
        if (const std::optional<NamedFunction> f = FindNamedFunction(op); f && count == 1) {
            return Exact::Apply(*f, std::move(operands[0]));
        }
        return std::nullopt;
    }

    // Only a view: the text has to outlive the reader.
    std::string_view code_;
    std::size_t at_ = 0;
};

// The school text. A sum is a list of terms, each a signed coefficient and factors above and
// below the fraction bar.
struct Term {
    // Takes in every rational factor and every sign, so -1/3 times √3 is kept as -1/3 with "√3"
    // above. Its numerator and denominator are split across the bar only in TermText.
    mpq_class coefficient = 1;
    // Factors already set as text, in the order they were met; Juxtaposed puts them in writing
    // order.
    std::vector<std::string> above;
    std::vector<std::string> below;
    int degree = 0;       // of x, for the order of a polynomial's terms
    bool family = false;  // uses n: written last
    bool number = true;   // a rational alone
};

std::string Text(const Exact& e);

// An atom can follow a root sign, a caret or a function's name without brackets. Negative numbers
// and fractions are not atoms, so the root of 1/2 is written √(1/2).
bool IsAtom(const Exact& e) {
    switch (e.kind) {
        case ExactKind::Rational:
            return RationalOf(e) >= 0 && RationalOf(e).get_den() == 1;
        case ExactKind::Pi:
        case ExactKind::Argument:
        case ExactKind::EveryInteger:
            return true;
        default:
            return false;
    }
}

std::string Bracketed(const Exact& e) {
    return IsAtom(e) ? Text(e) : "(" + Text(e) + ")";
}

// Needs k of 0 or more, as a minus sign would index outside the table; CollectPower has made the
// exponent positive before it calls. Each digit is looked up by itself: 12 gives "¹²".
std::string Superscript(long k) {
    static const char* const kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string digits = std::to_string(k);
    std::string text;
    for (const char c : digits) {
        text += kDigits[c - '0'];
    }
    return text;
}

// An absolute value brings its own bars and needs no brackets. Other names are followed by a space
// before an atom and by brackets before anything else: "ln 3", but "ln(x + 1)".
std::string FunctionText(const Exact& e) {
    const Exact& a = e.operands[0];
    switch (e.function) {
        case NamedFunction::Abs:
            return "|" + Text(a) + "|";
        case NamedFunction::Sqrt:
            return "√" + Bracketed(a);
        case NamedFunction::Cbrt:
            return "∛" + Bracketed(a);
        case NamedFunction::Exp:
            // The exponent is compared as written, so the digits "1" give "e" alone.
            return a.kind == ExactKind::Rational && a.digits == "1" ? "e" : "e^" + Bracketed(a);
        default:
            return std::string(FunctionName(e.function)) +
                   (IsAtom(a) ? " " + Text(a) : "(" + Text(a) + ")");
    }
}

// Bases that take an exponent without brackets.
bool BareBase(const Exact& e) {
    return IsAtom(e);
}

void Collect(const Exact& e, Term& term);

void CollectPower(const Exact& base, const Exact& exponent, Term& term) {
    if (exponent.kind == ExactKind::Rational) {
        mpq_class q = RationalOf(exponent);
        if (base.kind == ExactKind::Rational && q.get_den() == 1 && q.get_num().fits_slong_p()) {
            // A power of a number is a number.
            const mpq_class b = RationalOf(base);
            long k = q.get_num().get_si();
            // The limit of 64 keeps the number from growing without bound; a larger exponent is
            // written as a power instead. Zero to a zero or negative power also stays written out,
            // since inverting it would put 0 under the bar.
            if (std::labs(k) <= 64 && (b != 0 || k > 0)) {
                mpz_class num, den;
                mpz_pow_ui(num.get_mpz_t(), b.get_num().get_mpz_t(), std::labs(k));
                mpz_pow_ui(den.get_mpz_t(), b.get_den().get_mpz_t(), std::labs(k));
                // A negative exponent swaps the two parts: (2/3)^(-2) has 4 and 9, and becomes
                // 9/4. After a swap the denominator may be negative, as in (-2)^(-3), and
                // canonicalize turns 1/-8 into -1/8.
                mpq_class value = k >= 0 ? mpq_class(num, den) : mpq_class(den, num);
                value.canonicalize();
                term.coefficient *= value;
                return;
            }
        }
        // The side is chosen while q still has its sign; q is then made positive, so the branches
        // below deal only with its size. x^(-1/2) thus becomes "√x" below the bar.
        std::vector<std::string>& side = q < 0 ? term.below : term.above;
        if (q < 0) {
            q = -q;
            term.number = false;
        }
        if (base.kind == ExactKind::Argument && q.get_den() == 1 && q.get_num().fits_slong_p()) {
            term.degree += int(q.get_num().get_si()) * (side == term.above ? 1 : -1);
        }
        if (q == 1) {
            // A product above the bar is opened into this term, so its numbers join the
            // coefficient. Below the bar it stays one bracketed factor.
            if (base.kind == ExactKind::Product && &side == &term.above) {
                Collect(base, term);
                return;
            }
            const bool bracket = base.kind == ExactKind::Sum ||
                                 (base.kind == ExactKind::Product && &side == &term.below);
            side.push_back(bracket ? "(" + Text(base) + ")" : Text(base));
        } else if (q == mpq_class(1, 2)) {
            side.push_back("√" + Bracketed(base));
        } else if (q == mpq_class(1, 3)) {
            side.push_back("∛" + Bracketed(base));
        } else if (q.get_den() == 1 && q.get_num().fits_slong_p() && BareBase(base)) {
            side.push_back(Text(base) + Superscript(q.get_num().get_si()));
        } else if (q.get_den() == 1 && q.get_num().fits_slong_p()) {
            side.push_back("(" + Text(base) + ")" + Superscript(q.get_num().get_si()));
        } else {
            // For the remaining fractions, such as x^(2/3), and for integers too large for a long.
            side.push_back(Bracketed(base) + "^(" + q.get_str() + ")");
        }
        term.number = false;
        return;
    }
    // An exponent that is no plain rational is written with a caret and stays above the bar
    // whatever its sign: "2^x".
    term.above.push_back(Bracketed(base) + "^" + Bracketed(exponent));
    term.number = false;
}

// Adds one expression to the term as factors. For a product of 2, π and n the coefficient becomes
// 2 and "π" and "n" go above, with the term marked as a family.
void Collect(const Exact& e, Term& term) {
    switch (e.kind) {
        case ExactKind::Rational:
            term.coefficient *= RationalOf(e);
            return;
        case ExactKind::Negate:
            // The sign goes into the coefficient, so nested negations cancel and Text can choose
            // between " - " and " + ".
            term.coefficient = -term.coefficient;
            Collect(e.operands[0], term);
            return;
        case ExactKind::Product:
            for (const Exact& factor : e.operands) {
                Collect(factor, term);
            }
            return;
        case ExactKind::Power:
            CollectPower(e.operands[0], e.operands[1], term);
            return;
        case ExactKind::Sum:
            // A sum met as a factor has to be bracketed, or its last terms would fall outside the
            // product.
            term.above.push_back("(" + Text(e) + ")");
            break;
        case ExactKind::Argument:
            term.degree += 1;
            term.above.push_back("x");
            break;
        case ExactKind::EveryInteger:
            term.family = true;
            term.above.push_back("n");
            break;
        case ExactKind::Function:
            term.above.push_back(FunctionText(e));
            break;
        case ExactKind::Pi:
            term.above.push_back("π");
            break;
    }
    // Reached only by the cases that break, each of which has written a factor. The cases that
    // return leave the flag to the calls they make, so a product of rationals still counts as a
    // number.
    term.number = false;
}

// Numbers first, then π, x and its powers, brackets, functions, n last: "2πn", "xe^x".
int FactorRank(const std::string& factor) {
    if (factor == "π") {
        return 0;
    }
    if (factor == "n") {
        return 4;
    }
    if (factor == "x" || factor.rfind("x", 0) == 0) {
        return 1;
    }
    if (factor.front() == '(' || factor.front() == '|') {
        return 2;
    }
    return 3;
}

// A function's name written after anything but a number is set apart: "2^x·ln 2".
bool NamedFactor(const std::string& factor) {
    return std::isalpha(static_cast<unsigned char>(factor.front())) && factor != "x" &&
           factor != "n" && factor.rfind("x", 0) != 0 && factor.rfind("e^", 0) != 0 &&
           factor != "e";
}

std::string Juxtaposed(std::vector<std::string> factors) {
    // Stable, so factors of the same rank keep the order in which they were collected.
    std::stable_sort(factors.begin(), factors.end(),
                     [](const auto& a, const auto& b) { return FactorRank(a) < FactorRank(b); });
    std::string text;
    for (const std::string& f : factors) {
        const bool after_digit = !text.empty() && std::isdigit((unsigned char)text.back());
        // Two digits side by side would read as one number, so √2 and 2^x give "√2·2^x". After
        // anything but a digit, only a function's name needs the dot.
        const bool apart =
            !text.empty() && ((after_digit && std::isdigit((unsigned char)f.front())) ||
                              (!after_digit && NamedFactor(f)));
        text += (apart ? "·" : "") + f;
    }
    return text;
}

// The term without its sign.
std::string TermText(const Term& t) {
    const mpz_class num = abs(t.coefficient.get_num());
    const mpz_class& den = t.coefficient.get_den();
    const std::string factors = Juxtaposed(t.above);
    std::string above = factors;
    // A numerator of 1 is left out when a factor can stand in its place: "√3/3". With no factors
    // it must be written, as in "1/3".
    if (num != 1 || factors.empty()) {
        const bool digit_meets_digit = !factors.empty() && std::isdigit((unsigned char)factors[0]);
        above = num.get_str() + (digit_meets_digit ? "·" : "") + factors;
    }
    std::vector<std::string> below = t.below;
    if (den != 1) {
        below.insert(below.begin(), den.get_str());
    }
    if (below.empty()) {
        return above;
    }
    const std::string under = Juxtaposed(below);
    // More than one factor under the bar needs brackets, or only the first would be read as
    // divided by: "1/(2√3)".
    return above + "/" + (below.size() > 1 ? "(" + under + ")" : under);
}

// Text and Collect call each other: what a term holds in brackets or under a root comes back here
// as a whole expression.
std::string Text(const Exact& e) {
    std::vector<Term> terms;
    if (e.kind == ExactKind::Sum) {
        for (const Exact& operand : e.operands) {
            // Distributed can leave a sum as an operand of a sum. One level is opened here; a sum
            // nested deeper is bracketed by Collect.
            if (operand.kind == ExactKind::Sum) {
                // A sum inside a sum is its terms.
                for (const Exact& inner : operand.operands) {
                    Term t;
                    Collect(inner, t);
                    terms.push_back(std::move(t));
                }
                continue;
            }
            Term t;
            Collect(operand, t);
            terms.push_back(std::move(t));
        }
    } else {
        Term t;
        Collect(e, t);
        terms.push_back(std::move(t));
    }
    const bool polynomial =
        std::any_of(terms.begin(), terms.end(), [](const Term& t) { return t.degree != 0; });
    // Terms with n go last in either case. A polynomial runs from the highest degree down;
    // otherwise plain numbers lead, as in "1 + √2". Terms that tie keep their order.
    std::stable_sort(terms.begin(), terms.end(), [polynomial](const Term& a, const Term& b) {
        if (a.family != b.family) {
            return b.family;
        }
        if (polynomial) {
            return a.degree > b.degree;
        }
        return a.number && !b.number;
    });
    // "1 - x²" rather than "-x² + 1".
    if (polynomial && !terms.empty() && terms.front().coefficient < 0) {
        const auto positive = std::find_if(terms.begin(), terms.end(), [](const Term& t) {
            return t.coefficient > 0 && !t.family;
        });
        if (positive != terms.end()) {
            // Moves just the first positive term to the front and shifts those before it, so -x² +
            // 3x + 1 becomes 3x - x² + 1.
            std::rotate(terms.begin(), positive, positive + 1);
        }
    }
    std::string text;
    for (const Term& t : terms) {
        // Zero terms are dropped, so a sum made only of them leaves the text empty and is written
        // as "0".
        if (t.coefficient == 0) {
            continue;
        }
        const bool negative = t.coefficient < 0;
        if (text.empty()) {
            text = (negative ? "-" : "") + TermText(t);
        } else {
            text += (negative ? " - " : " + ") + TermText(t);
        }
    }
    return text.empty() ? "0" : text;
}

// A number times a sum is the sum of its terms times the number: "π/6 + 2πn", not
// "(12πn + π)/6".
Exact Distributed(const Exact& e) {
    // Works on a copy, from the innermost operands outwards, so a sum made further in can be
    // multiplied out by the number around it.
    Exact d = e;
    for (Exact& o : d.operands) {
        o = Distributed(o);
    }
    if (d.kind != ExactKind::Product) {
        return d;
    }
    std::vector<Exact> numbers;
    const Exact* sum = nullptr;
    for (const Exact& o : d.operands) {
        // A rational power of a rational, such as √2, counts as a number here too.
        const bool number =
            o.kind == ExactKind::Rational ||
            (o.kind == ExactKind::Power && o.operands[0].kind == ExactKind::Rational &&
             o.operands[1].kind == ExactKind::Rational);
        if (number) {
            numbers.push_back(o);
        } else if (o.kind == ExactKind::Sum && sum == nullptr) {
            sum = &o;
        } else {
            // Any other factor, such as π, x or a second sum, leaves the product as it stands.
            return d;
        }
    }
    if (sum == nullptr) {
        return d;
    }
    std::vector<Exact> terms;
    for (const Exact& term : sum->operands) {
        // Every term gets its own copy of all the numbers. With 1/6 before π + 12πn, the terms are
        // 1/6 · π and 1/6 · 12πn, which Collect reduces to π/6 and 2πn.
        std::vector<Exact> factors = numbers;
        factors.push_back(term);
        terms.push_back(Exact::Of(ExactKind::Product, std::move(factors)));
    }
    return Exact::Of(ExactKind::Sum, std::move(terms));
}

}  // namespace

// Computes from the leaves up in doubles. With the default n of 0, a family gives the member for n
// = 0.
double ExactNumber(const Exact& e, double x, double n) {
    switch (e.kind) {
        case ExactKind::Rational:
            return RationalOf(e).get_d();
        case ExactKind::Pi:
            return std::numbers::pi;
        case ExactKind::Argument:
            return x;
        case ExactKind::EveryInteger:
            return n;
        case ExactKind::Sum: {
            double sum = 0;
            for (const Exact& o : e.operands) {
                sum += ExactNumber(o, x, n);
            }
            return sum;
        }
        case ExactKind::Product: {
            double product = 1;
            for (const Exact& o : e.operands) {
                product *= ExactNumber(o, x, n);
            }
            return product;
        }
        case ExactKind::Power:
            // The operands go along with their values because PowerValue needs the exact exponent
            // to decide the sign of a negative base.
            return PowerValue(e.operands[0], e.operands[1], ExactNumber(e.operands[0], x, n),
                              ExactNumber(e.operands[1], x, n));
        case ExactKind::Negate:
            return -ExactNumber(e.operands[0], x, n);
        case ExactKind::Function:
            return FunctionValue(e.function, ExactNumber(e.operands[0], x, n));
    }
    return NAN;
}

namespace {

// Looks at the node itself and then at its operands at any depth, stopping at the first match.
bool Uses(const Exact& e, ExactKind kind) {
    return e.kind == kind || std::any_of(e.operands.begin(), e.operands.end(),
                                         [kind](const Exact& o) { return Uses(o, kind); });
}

}  // namespace

bool UsesEveryInteger(const Exact& value) {
    return Uses(value, ExactKind::EveryInteger);
}

bool UsesArgument(const Exact& value) {
    return Uses(value, ExactKind::Argument);
}

// Writes the operands in tree order and the digits as stored, unreduced. For the code to be read
// back, FunctionName has to write the names that FindNamedFunction recognises.
std::string ExactCode(const Exact& e) {
    switch (e.kind) {
        case ExactKind::Rational:
            return e.digits;
        case ExactKind::Pi:
            return "pi";
        case ExactKind::Argument:
            return "x";
        case ExactKind::EveryInteger:
            return "n";
        default:
            break;
    }
    std::string code = "(";
    switch (e.kind) {
        case ExactKind::Sum:
            code += "+";
            break;
        case ExactKind::Product:
            code += "*";
            break;
        case ExactKind::Power:
            code += "^";
            break;
        case ExactKind::Negate:
            code += "neg";
            break;
        default:
            code += FunctionName(e.function);
            break;
    }
    for (const Exact& o : e.operands) {
        code += " " + ExactCode(o);
    }
    return code + ")";
}

std::optional<Exact> ReadExactCode(std::string_view code) {
    return CodeReader(code).Whole();
}

// Multiplying out happens on a copy for the text alone, so the value and its code keep their form.
std::string ExactText(const Exact& value) {
    return Text(Distributed(value));
}
