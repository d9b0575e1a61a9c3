// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/tangent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "expr/derivative.h"
#include "expr/evaluate.h"
#include "expr/simplify.h"
#include "expr/term_text.h"
#include "plot/curve_function.h"
#include "plot/curve_tree.h"
#include "study/number_format.h"

namespace {

// Works out the tangent to a curve at x₀ and writes the steps leading to it. TangentAt
// differentiates the curve's term, evaluates f and f′ numerically, and for an exactly given x₀
// also substitutes it into both terms, keeping an exact result only if Checked finds that it
// agrees with the number. Where f′ has no value, OneSidedSlope decides between a vertical tangent,
// an ordinary line and none. The text helpers recognise a negative part by a leading kMinus, so
// decimals must pass through Decimal before they are joined. Each Tangent returned has its
// equation as the last step of the working.
constexpr const char* kMinus = "\u2212";
// Exact forms longer than this are no help to a pupil; the decimals say more.
constexpr std::size_t kLongestExactText = 60;

// The study's numbers write '-'; a formula writes the minus sign.
std::string WithMinusSigns(std::string text) {
    // Going byte by byte is enough for UTF-8: the byte '-' does not occur inside a longer
    // character. The minus sign itself takes several bytes, which is why the code that strips it
    // uses its size and not 1.
    std::string out;
    for (const char c : text) {
        out += c == '-' ? std::string(kMinus) : std::string(1, c);
    }
    return out;
}

std::string Decimal(double value, char separator) {
    return WithMinusSigns(RoundedText(value, separator));
}

bool Close(double a, double b) {
    // The tolerance is relative to b once |b| exceeds 1 and absolute below that: 1e-6 for b =
    // 1000, but 1e-9 for b = 0.001. A NaN on either side compares as not close.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

// The exact value when it is a readable constant that agrees with the value worked out
// numerically; the check every exact answer passes.
std::optional<TermPtr> Checked(const TermPtr& exact, double value) {
    // The length is counted in bytes, so "√", "π" and "−" each weigh more than one towards the
    // limit.
    if (HasLetters(*exact) || TermText(*exact).size() > kLongestExactText) {
        return std::nullopt;
    }
    // Evaluating the term may throw; that counts as having no exact value, and the caller falls
    // back to the decimal.
    try {
        if (Close(double(TermValue(*exact, 0, {})), value)) {
            return exact;
        }
    } catch (...) {
    }
    return std::nullopt;
}

std::string InBrackets(const std::string& text, bool needed) {
    return needed ? "(" + text + ")" : text;
}

// kx + b with the signs a pupil writes: "2x − 1", "−x", "3", "√2·x/2 + 1".
std::string LineText(const std::string& kx, const std::string& b) {
    // A zero b is tested first, so when both parts are "0" the result is "0" and not an empty
    // text. For b = "−1" the sign is cut off and written with spaces, giving "2x − 1" and not "2x
    // + −1".
    if (b == "0") {
        return kx;
    }
    if (kx == "0") {
        return b;
    }
    if (b.rfind(kMinus, 0) == 0) {
        return kx + " " + kMinus + " " + b.substr(std::string(kMinus).size());
    }
    return kx + " + " + b;
}

// A value of a function that school does not know by heart: sin 1, ln 3.
bool HasFunction(const Term& term) {
    // Searches the whole tree, so a function deep inside a sum or product counts too.
    return term.kind == TermKind::Function || term.kind == TermKind::Logarithm ||
           std::any_of(term.operands.begin(), term.operands.end(),
                       [](const TermPtr& operand) { return HasFunction(*operand); });
}

std::string ExactLine(const TermPtr& k, const TermPtr& b) {
    const TermPtr kx = Simplify(ProductTerm({k, LetterTerm(kArgumentLetter)}));
    // Brackets keep k together where the plain product would not read as one coefficient: when the
    // simplified product has turned into a sum, or when k holds a function, whose argument could
    // seem to include x.
    const bool bracketed = kx->kind == TermKind::Sum || HasFunction(*k);
    return LineText(bracketed ? "(" + TermText(*k) + ")x" : TermText(*kx), TermText(*b));
}

// An exact value, with its decimal beside where it is the value of a function: "sin 1 ≈ 0.841".
std::string ExactText(const TermPtr& exact, double value, char separator) {
    std::string text = TermText(*exact);
    if (HasFunction(*exact)) {
        text += " ≈ " + Decimal(value, separator);
    }
    return text;
}

std::string DecimalLine(double k, double b, char separator) {
    const std::string kt = Decimal(k, separator);
    // The comparison is made on the rounded text, not on k, so a slope that rounds to "1" also
    // loses its coefficient. A "0" lets LineText drop the term.
    const std::string kx = kt == "0"                         ? "0"
                           : kt == "1"                       ? "x"
                           : kt == std::string(kMinus) + "1" ? std::string(kMinus) + "x"
                                                             : kt + "x";
    return LineText(kx, Decimal(b, separator));
}

// (x − x₀) with its sign: "(x − 1)", "(x + π/4)", "x".
std::string Shift(const std::string& x0, bool zero) {
    if (zero) {
        return "x";
    }
    // Only a single negative term has its sign turned: "−1" gives "(x + 1)". A space shows that
    // the text has several parts, so "−1 + √2" keeps its sign and gets brackets, giving "(x − (−1
    // + √2))".
    if (x0.rfind(kMinus, 0) == 0 && x0.find(' ') == std::string::npos) {
        return "(x + " + x0.substr(std::string(kMinus).size()) + ")";
    }
    return "(x " + std::string(kMinus) + " " + InBrackets(x0, x0.find(' ') != std::string::npos) +
           ")";
}

std::string PointSubstitution(const std::string& fx0, const std::string& k,
                              const std::string& shift) {
    const bool k_sum = k.find(' ') != std::string::npos;
    // A slope of 1 is not written and −1 leaves only its sign; a slope with several parts is
    // bracketed so that it multiplies the shift as a whole.
    std::string slope = k == "1"                         ? ""
                        : k == std::string(kMinus) + "1" ? kMinus
                                                         : InBrackets(k, k_sum);
    // The dot is left out where there is no coefficient to separate, and before a bare "x": "2x",
    // but "2·(x − 1)" and "−(x − 1)".
    std::string term =
        slope + (slope.empty() || slope == kMinus || shift == "x" ? "" : "·") + shift;
    if (k == "0") {
        return fx0;
    }
    if (fx0 == "0") {
        return term;
    }
    // With f(x₀) = "3" and the term "−2·(x − 1)" this gives "3 − 2·(x − 1)".
    if (term.rfind(kMinus, 0) == 0) {
        return fx0 + " " + kMinus + " " + term.substr(std::string(kMinus).size());
    }
    return fx0 + " + " + term;
}

std::optional<double> Value(const CurveSource& source, double x) {
    return CurveFunction(source).At(x);
}

}  // namespace

// Compares difference quotients at three shrinking steps: if the two finest agree, the slope is
// finite; if they keep growing with one sign, it is infinite. A missing value of f at x₀ or at one
// of the steps ends the search with nothing.
std::optional<double> OneSidedSlope(const CurveSource& source, double x0, int side) {
    const auto f0 = Value(source, x0);
    if (!f0) {
        return std::nullopt;
    }
    // Steps grow with |x₀| so that they survive rounding. At x₀ = 1e10 a step of 1e-7 would vanish
    // in the addition, while the scaled one is 1000.
    const double scale = std::max(1.0, std::fabs(x0));
    std::vector<double> quotients;
    for (const double step : {1e-3, 1e-5, 1e-7}) {
        // The step carries the sign of the side, so the quotient has the sign of the slope: for
        // |x| at 0 from the left it is 0.001 / −0.001 = −1.
        const double h = side * step * scale;
        const auto f = Value(source, x0 + h);
        if (!f) {
            return std::nullopt;
        }
        quotients.push_back((*f - *f0) / h);
    }
    // For √x at 0 from the right, far, middle and near are about 31.6, 316 and 3162: too far apart
    // to agree, and each ten times the last, so the result is +infinity.
    const double near = quotients[2];
    const double middle = quotients[1];
    const double far = quotients[0];
    // Tending to a number: the last two agree as far as the steps allow.
    if (std::fabs(near - middle) <= 1e-3 * std::max(1.0, std::fabs(near))) {
        return near;
    }
    // Growing without bound: each step a hundred times shorter makes it several times larger.
    if (std::fabs(near) > 3 * std::fabs(middle) && std::fabs(middle) > 3 * std::fabs(far) &&
        (near > 0) == (middle > 0)) {
        return near > 0 ? std::numeric_limits<double>::infinity()
                        : -std::numeric_limits<double>::infinity();
    }
    return std::nullopt;
}

std::optional<Tangent> TangentAt(const CurveSource& source, const TangentPoint& point,
                                 char separator) {
    const auto f = CurveTerm(source);
    if (!f) {
        return std::nullopt;
    }
    // The derivative is kept in two forms: the term is written out and takes the exact x₀, while
    // the tree gives its numeric value with the curve's parameters.
    const TermPtr derivative = Simplify(TermDerivative(*f));
    const FunctionTree derivative_tree = TreeWithFormula(CurveTree(source), *derivative);
    Tangent tangent;
    tangent.x0 = point.value;
    const double x0 = point.value;
    // An exact x₀ that fails the check is dropped. The decimal is then shown in its place, and no
    // exact f(x₀) or f′(x₀) is tried.
    const std::optional<TermPtr> exact_x0 =
        point.exact ? Checked(Simplify(*point.exact), x0) : std::nullopt;
    const std::string x0_text = exact_x0 ? TermText(**exact_x0) : Decimal(x0, separator);
    const std::string fx0_name = "f(" + x0_text + ")";
    const std::string dx0_name = "f′(" + x0_text + ")";

    const auto fx0 = Value(source, x0);
    if (!fx0) {
        tangent.working = {"f(x₀) = " + fx0_name + ": функция не определена в этой точке"};
        tangent.equation = kNoTangent;
        tangent.working.push_back(tangent.equation);
        return tangent;
    }
    const std::string derivative_text = TermText(*derivative);
    const auto kx0 = ValueAt(derivative_tree, x0, source.parameters);

    std::optional<TermPtr> exact_f, exact_k;
    if (exact_x0) {
        const TermPtr at = *exact_x0;
        // The two exact values are checked separately, so an exact f(x₀) may stand beside a
        // decimal slope.
        exact_f = Checked(Simplify(Substitute(*f, kArgumentLetter, at)), *fx0);
        if (kx0) {
            exact_k = Checked(Simplify(Substitute(derivative, kArgumentLetter, at)), *kx0);
        }
    }
    const std::string fx0_text = exact_f ? TermText(**exact_f) : Decimal(*fx0, separator);
    const std::string fx0_line =
        exact_f ? " = " + ExactText(*exact_f, *fx0, separator) : " ≈ " + fx0_text;
    tangent.working.push_back("f(x₀) = " + fx0_name + fx0_line);
    tangent.working.push_back("f′(x) = " + derivative_text);

    // The zero is a placeholder: when f′ has no value, the branches below either replace it or
    // return before it is used.
    double k = kx0 ? *kx0 : 0;
    if (!kx0) {
        const auto left = OneSidedSlope(source, x0, -1);
        const auto right = OneSidedSlope(source, x0, 1);
        const bool infinite_left = left && std::isinf(*left);
        const bool infinite_right = right && std::isinf(*right);
        // Vertical needs both sides to run to the same infinity, or one infinite side with no
        // slope found on the other, as for √x at 0. Opposite infinities, as for √|x| at 0, end up
        // with no tangent.
        if ((infinite_left && infinite_right && *left == *right) || (infinite_left && !right) ||
            (infinite_right && !left)) {
            tangent.kind = TangentKind::Vertical;
            tangent.working.push_back(dx0_name +
                                      " не существует: f′(x) → ∞, касательная вертикальна");
            tangent.equation = "x = " + x0_text;
        } else if (left && right && !infinite_left && !infinite_right && Close(*left, *right)) {
            // Both sides agree on a finite slope, so the equation stays empty and the code goes on
            // to the ordinary line.
            k = *right;
        } else {
            tangent.working.push_back(dx0_name + " не существует");
            tangent.equation = kNoTangent;
        }
        // A filled equation means that the case has been settled above.
        if (!tangent.equation.empty()) {
            tangent.working.push_back(tangent.equation);
            return tangent;
        }
    }
    tangent.kind = TangentKind::Line;
    tangent.k = k;
    // From f(x₀) = k·x₀ + b: for x² at 1, k = 2 and b = 1 − 2·1 = −1.
    tangent.b = *fx0 - k * x0;
    const std::string k_text = exact_k ? TermText(**exact_k) : Decimal(k, separator);
    tangent.working.push_back(
        dx0_name + (exact_k ? " = " + ExactText(*exact_k, k, separator) : " ≈ " + k_text));
    const std::string shift = Shift(x0_text, x0 == 0);
    tangent.working.push_back("y = f(x₀) + f′(x₀)(x − x₀) = " +
                              PointSubstitution(fx0_text, k_text, shift));
    // Both exact values are filled only where the exact x₀ exists, so when this is true the exact
    // x₀ can be dereferenced below.
    tangent.exact = exact_f && exact_k;
    if (tangent.exact) {
        const TermPtr b =
            Simplify(SumTerm({*exact_f, ProductTerm({NumberTerm(-1), *exact_k, *exact_x0})}));
        tangent.equation = "y = " + ExactLine(*exact_k, b);
    } else {
        tangent.equation = "y = " + DecimalLine(tangent.k, tangent.b, separator);
    }
    tangent.working.push_back(tangent.equation);
    return tangent;
}
