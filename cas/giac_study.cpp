// SPDX-License-Identifier: GPL-3.0-or-later
#include "cas/giac_study.h"

#include <giac/config.h>
#include <giac/giac.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using giac::gen;

// The part of the program's limit on a request (3 s) after which f″ is not begun.
constexpr std::chrono::milliseconds kTimeForSecondDerivative{1000};

giac::context& Context() {
    static giac::context* context = [] {
        auto* c = new giac::context;
        // Periodic solutions as families with an integer n_k.
        giac::all_trig_sol(true, c);
        return c;
    }();
    return *context;
}

const gen& X() {
    static const gen x(giac::identificateur("x"));
    return x;
}

// A fraction of the request, "-7/2", made of GMP integers.
gen Fraction(const std::string& digits) {
    if (digits == "pi") {
        return giac::cst_pi;
    }
    if (digits == "e") {
        return giac::exp(gen(1), &Context());
    }
    mpq_t q;
    mpq_init(q);
    if (mpq_set_str(q, digits.c_str(), 10) != 0 || mpz_sgn(mpq_denref(q)) == 0) {
        mpq_clear(q);
        throw std::invalid_argument("number");
    }
    mpq_canonicalize(q);
    mpz_t parts[2];
    mpz_init_set(parts[0], mpq_numref(q));
    mpz_init_set(parts[1], mpq_denref(q));
    // Small integers as machine integers, the form Giac's own arithmetic expects of them.
    const auto integer = [](mpz_t& z) {
        return mpz_fits_sint_p(z) ? gen(int(mpz_get_si(z))) : gen(z);
    };
    const gen num = integer(parts[0]);
    const gen den = integer(parts[1]);
    mpz_clear(parts[0]);
    mpz_clear(parts[1]);
    mpq_clear(q);
    // An integer stays one: Giac takes a power to a fraction through exp and ln.
    return den == 1 ? num : gen(giac::fraction(num, den).normal());
}

gen Function(NamedFunction f, const gen& a) {
    giac::context* c = &Context();
    switch (f) {
        case NamedFunction::Sin:
            return giac::sin(a, c);
        case NamedFunction::Cos:
            return giac::cos(a, c);
        case NamedFunction::Tg:
            return giac::tan(a, c);
        case NamedFunction::Ctg:
            return giac::cos(a, c) / giac::sin(a, c);
        case NamedFunction::Arcsin:
            return giac::asin(a, c);
        case NamedFunction::Arccos:
            return giac::acos(a, c);
        case NamedFunction::Arctg:
            return giac::atan(a, c);
        case NamedFunction::Arcctg:
            return giac::cst_pi / 2 - giac::atan(a, c);
        case NamedFunction::Ln:
            return giac::ln(a, c);
        case NamedFunction::Lg:
            return giac::ln(a, c) / giac::ln(gen(10), c);
        case NamedFunction::Sqrt:
            return giac::sqrt(a, c);
        case NamedFunction::Cbrt:
            return giac::symbolic(giac::at_surd, giac::makesequence(a, gen(3)));
        case NamedFunction::Abs:
            return giac::abs(a, c);
        case NamedFunction::Exp:
            return giac::exp(a, c);
    }
    throw std::invalid_argument("function");
}

// The tree node by node; nothing is read from a text.
gen Build(const ExactRequest& r, int upto) {
    giac::context* c = &Context();
    std::vector<gen> values;
    for (int i = 0; i <= upto; ++i) {
        const Node& n = r.nodes[std::size_t(i)];
        const auto at = [&values](int j) -> const gen& {
            if (j < 0 || j >= int(values.size())) {
                throw std::invalid_argument("node");
            }
            return values[std::size_t(j)];
        };
        switch (n.kind) {
            case NodeKind::Number:
                values.push_back(Fraction(r.numbers[std::size_t(i)]));
                break;
            case NodeKind::Letter:
                values.push_back(n.letter == kArgumentLetter ? X()
                                                             : Fraction(r.parameters.at(n.letter)));
                break;
            case NodeKind::Negate:
                values.push_back(-at(n.first));
                break;
            case NodeKind::Operation:
                switch (n.symbol) {
                    case '^':
                        values.push_back(giac::pow(at(n.first), at(n.second), c));
                        break;
                    case '/':
                        values.push_back(at(n.first) / at(n.second));
                        break;
                    case '*':
                        values.push_back(at(n.first) * at(n.second));
                        break;
                    case '+':
                        values.push_back(at(n.first) + at(n.second));
                        break;
                    case '-':
                        values.push_back(at(n.first) - at(n.second));
                        break;
                    default:
                        throw std::invalid_argument("operation");
                }
                break;
            case NodeKind::Root:
                values.push_back(giac::sqrt(at(n.first), c));
                break;
            case NodeKind::Power:
                // Where school leaves a power undefined the study's checks drop Giac's values.
                values.push_back(giac::pow(at(n.first), at(n.second), c));
                break;
            case NodeKind::Function:
                values.push_back(Function(n.function, at(n.first)));
                break;
            case NodeKind::Logarithm:
                values.push_back(giac::ln(at(n.second), c) / giac::ln(at(n.first), c));
                break;
            default:
                throw std::invalid_argument("fault");
        }
    }
    return values.back();
}

// Giac's value as ours; nothing for a form outside them (a float, a complex, an unknown name).
class Converter {
  public:
    std::optional<Exact> Of(const gen& g, int depth = 0) {
        if (depth > kMostExactDepth / 2) {
            return std::nullopt;
        }
        switch (g.type) {
            case giac::_INT_:
                return Exact::Number(std::to_string(g.val));
            case giac::_ZINT: {
                char* text = mpz_get_str(nullptr, 10, *g._ZINTptr);
                std::string digits(text);
                free(text);
                return Exact::Number(digits);
            }
            case giac::_FRAC: {
                const std::optional<Exact> num = Of(g._FRACptr->num, depth + 1);
                const std::optional<Exact> den = Of(g._FRACptr->den, depth + 1);
                if (num && den && num->kind == ExactKind::Rational &&
                    den->kind == ExactKind::Rational) {
                    return Exact::Number(num->digits + "/" + den->digits);
                }
                if (!num || !den) {
                    return std::nullopt;
                }
                return Exact::Of(ExactKind::Product,
                                 {*num, Exact::Of(ExactKind::Power, {*den, Exact::Number("-1")})});
            }
            case giac::_IDNT:
                return Name(g);
            case giac::_SYMB:
                return Symbolic(g, depth);
            default:
                return std::nullopt;
        }
    }

  private:
    std::optional<Exact> Name(const gen& g) {
        if (g == giac::cst_pi) {
            return Exact::Of(ExactKind::Pi, {});
        }
        if (g == X()) {
            return Exact::Of(ExactKind::Argument, {});
        }
        // The integer of a periodic family, n_1 and so on: one family name only.
        const std::string name = g.print(&Context());
        if (name.rfind("n_", 0) == 0 && (family_.empty() || family_ == name)) {
            family_ = name;
            return Exact::Of(ExactKind::EveryInteger, {});
        }
        return std::nullopt;
    }

    std::optional<std::vector<Exact>> Operands(const gen& feuille, int depth) {
        std::vector<Exact> operands;
        if (feuille.type == giac::_VECT) {
            for (const gen& o : *feuille._VECTptr) {
                std::optional<Exact> e = Of(o, depth + 1);
                if (!e) {
                    return std::nullopt;
                }
                operands.push_back(std::move(*e));
            }
        } else {
            std::optional<Exact> e = Of(feuille, depth + 1);
            if (!e) {
                return std::nullopt;
            }
            operands.push_back(std::move(*e));
        }
        return operands;
    }

    std::optional<Exact> Symbolic(const gen& g, int depth) {
        const giac::unary_function_ptr& op = g._SYMBptr->sommet;
        std::optional<std::vector<Exact>> o = Operands(g._SYMBptr->feuille, depth);
        if (!o || o->empty()) {
            return std::nullopt;
        }
        const auto one = [&o](ExactKind kind) -> std::optional<Exact> {
            if (o->size() != 1) {
                return std::nullopt;
            }
            return Exact::Of(kind, std::move(*o));
        };
        if (op == giac::at_plus) {
            return Exact::Of(ExactKind::Sum, std::move(*o));
        }
        if (op == giac::at_prod) {
            return Exact::Of(ExactKind::Product, std::move(*o));
        }
        if (op == giac::at_pow && o->size() == 2) {
            return Exact::Of(ExactKind::Power, std::move(*o));
        }
        if (op == giac::at_neg) {
            return one(ExactKind::Negate);
        }
        if (op == giac::at_inv && o->size() == 1) {
            return Exact::Of(ExactKind::Power, {std::move((*o)[0]), Exact::Number("-1")});
        }
        if (op == giac::at_surd && o->size() == 2 && (*o)[1].kind == ExactKind::Rational &&
            (*o)[1].digits == "3") {
            return Exact::Apply(NamedFunction::Cbrt, std::move((*o)[0]));
        }
        static const std::pair<const giac::unary_function_ptr*, NamedFunction> kFunctions[] = {
            {giac::at_sin, NamedFunction::Sin},     {giac::at_cos, NamedFunction::Cos},
            {giac::at_tan, NamedFunction::Tg},      {giac::at_asin, NamedFunction::Arcsin},
            {giac::at_acos, NamedFunction::Arccos}, {giac::at_atan, NamedFunction::Arctg},
            {giac::at_ln, NamedFunction::Ln},       {giac::at_exp, NamedFunction::Exp},
            {giac::at_abs, NamedFunction::Abs},     {giac::at_sqrt, NamedFunction::Sqrt},
        };
        for (const auto& [function, named] : kFunctions) {
            if (op == *function && o->size() == 1) {
                return Exact::Apply(named, std::move((*o)[0]));
            }
        }
        return std::nullopt;
    }

    std::string family_;
};

std::optional<ExactLine> LineOf(const gen& g) {
    Converter converter;
    std::optional<Exact> e = converter.Of(g);
    if (!e) {
        return std::nullopt;
    }
    return ExactLine{ExactNumber(*e), std::move(*e)};
}

gen Simplified(const gen& g) {
    return giac::_simplify(g, &Context());
}

// The real solutions of g = value in x; nothing where Giac gives none it is sure of.
std::optional<std::vector<gen>> Solve(const gen& g, const gen& value) {
    const gen solutions =
        giac::_solve(giac::makesequence(giac::symb_equal(g, value), X()), &Context());
    if (solutions.type != giac::_VECT) {
        return std::nullopt;
    }
    std::vector<gen> found;
    for (const gen& s : *solutions._VECTptr) {
        found.push_back(s);
    }
    return found;
}

// The solutions as Giac's values and as ours; nothing where one of them is outside ours.
std::optional<std::vector<std::pair<gen, ExactLine>>> SolvedLines(const gen& g, const gen& value) {
    const std::optional<std::vector<gen>> found = Solve(g, value);
    if (!found) {
        return std::nullopt;
    }
    std::vector<std::pair<gen, ExactLine>> lines;
    for (const gen& x : *found) {
        const gen simplified = Simplified(x);
        std::optional<ExactLine> line = LineOf(simplified);
        // "x" itself: the equation holds for every x, and has no solutions to list.
        if (!line || UsesArgument(line->value)) {
            return std::nullopt;
        }
        lines.push_back({simplified, std::move(*line)});
    }
    return lines;
}

ExactSolutions SolutionsOf(const gen& g, const gen& value) {
    ExactSolutions s;
    if (const auto lines = SolvedLines(g, value)) {
        s.found = true;
        for (const auto& [x, line] : *lines) {
            s.values.push_back(line);
        }
    }
    return s;
}

bool IsInfinity(const gen& g, int sign) {
    return g == (sign > 0 ? giac::plus_inf : giac::minus_inf);
}

gen Limit(const gen& g, const gen& point) {
    return giac::limit(g, *X()._IDNTptr, point, 0, &Context());
}

// g with each function rebuilt by `rewrite` from its operands, themselves rewritten first.
template <class Rewrite>
gen RewrittenUpwards(const gen& g, const Rewrite& rewrite) {
    if (g.type == giac::_VECT) {
        giac::vecteur parts;
        for (const gen& part : *g._VECTptr) {
            parts.push_back(RewrittenUpwards(part, rewrite));
        }
        return gen(parts, g.subtype);
    }
    if (g.type != giac::_SYMB) {
        return g;
    }
    return rewrite(g._SYMBptr->sommet, RewrittenUpwards(g._SYMBptr->feuille, rewrite));
}

// The base and the exponent of a root or a power, surd(a, 3) or a^(1/3); nothing for other
// operands.
const giac::vecteur* TwoOperands(const gen& operands) {
    return operands.type == giac::_VECT && operands._VECTptr->size() == 2 ? operands._VECTptr
                                                                          : nullptr;
}

// Odd roots as the real functions they are. Giac takes a limit of surd(a, 3) through a fractional
// power, a complex one where a < 0 (∛x at -∞ is an unsigned "infinity" to it); sign(a)·|a|^(1/3)
// it takes as school does.
gen RealOddRoots(const gen& g) {
    return RewrittenUpwards(g, [](const giac::unary_function_ptr& op, const gen& operands) -> gen {
        const giac::vecteur* root = TwoOperands(operands);
        if (op == giac::at_surd && root && root->back().is_integer() && root->back().val % 2 != 0) {
            giac::context* c = &Context();
            const gen& a = root->front();
            return giac::_sign(a, c) * giac::pow(giac::abs(a, c), gen(1) / root->back(), c);
        }
        return giac::symbolic(op, operands);
    });
}

ExactSide SideOf(const gen& typed, const gen& infinity) {
    ExactSide side;
    const gen f = RealOddRoots(typed);
    const gen limit = Limit(f, infinity);
    if (IsInfinity(limit, 1) || IsInfinity(limit, -1)) {
        side.kind =
            IsInfinity(limit, 1) ? ExactSide::Kind::PlusInfinity : ExactSide::Kind::MinusInfinity;
        const gen k = Simplified(Limit(f / X(), infinity));
        const std::optional<ExactLine> slope = LineOf(k);
        if (!slope || slope->decimal == 0 || !std::isfinite(slope->decimal)) {
            return side;
        }
        const std::optional<ExactLine> shift = LineOf(Simplified(Limit(f - k * X(), infinity)));
        if (shift && std::isfinite(shift->decimal)) {
            side.kind = ExactSide::Kind::Oblique;
            side.limit = *slope;
            side.shift = *shift;
        }
        return side;
    }
    if (const std::optional<ExactLine> value = LineOf(Simplified(limit))) {
        if (std::isfinite(value->decimal)) {
            side.kind = ExactSide::Kind::Limit;
            side.limit = *value;
        }
    }
    return side;
}

// A fraction of polynomials as school writes it: its denominator factored, "1/(x - 2)²".
gen SchoolForm(const gen& g) {
    giac::context* c = &Context();
    const gen den = giac::_denom(g, c);
    if (den == gen(1)) {
        return g;
    }
    const gen num = giac::_numer(g, c);
    return num / giac::factor(den, false, c);
}

// Each root's argument simplified by itself, the root kept as it is: ∛((-√3/3)³ + √3/3) is
// ∛(2√3/9), where Giac simplifying the whole gives a rootof.
gen RootArgumentsSimplified(const gen& g) {
    return RewrittenUpwards(g, [](const giac::unary_function_ptr& op, const gen& operands) -> gen {
        // surd(a, 3), and a^(1/3) as substituting writes it.
        const giac::vecteur* root = TwoOperands(operands);
        if (root && (op == giac::at_surd || (op == giac::at_pow && !root->back().is_integer()))) {
            return giac::symbolic(op, giac::makesequence(Simplified(root->front()), root->back()));
        }
        return giac::symbolic(op, operands);
    });
}

// The points where g is 0, with f there; false where Giac gives no solutions it is sure of.
bool PointsWhereZero(const gen& f, const gen& g, std::vector<ExactPoint>& points) {
    const auto solved = SolvedLines(g, gen(0));
    if (!solved) {
        return false;
    }
    std::vector<ExactPoint> found;
    for (const auto& [x, line] : *solved) {
        // f at a periodic family's member for n = 0.
        gen at = x;
        if (UsesEveryInteger(line.value)) {
            for (const gen& name : giac::lidnt(x)) {
                if (name != X() && name != giac::cst_pi) {
                    at = giac::subst(at, name, gen(0), false, &Context());
                }
            }
        }
        // Outside the real domain f(x) is no real value: no point of the study. Giac may
        // simplify a real value into a form outside ours (∛x/(x − 2) at a root of a quadratic
        // becomes a rootof), where the value as substituted is taken.
        const gen value = giac::subst(f, X(), at, false, &Context());
        std::optional<ExactLine> y = LineOf(Simplified(value));
        if (!y) {
            y = LineOf(RootArgumentsSimplified(value));
        }
        if (!y) {
            y = LineOf(value);
            if (!y || !std::isfinite(y->decimal)) {
                continue;
            }
        }
        found.push_back({line, *y});
    }
    points = std::move(found);
    return true;
}

// Where g may have no value though its parts' arguments are real: its denominator is 0, or an
// argument of one of its roots or fractional powers is (∛x″ = -2/(9x∛x²) at 0). f is kept to
// where it is a real value; a family of solutions, which Giac may give only in part, leaves the
// points unknown.
bool PointsWhereUndefined(const gen& f, const gen& g, std::vector<ExactPoint>& points) {
    giac::context* c = &Context();
    std::vector<gen> vanishing{giac::_denom(g, c)};
    for (const gen& root : giac::lop(g, giac::at_sqrt)) {
        vanishing.push_back(root._SYMBptr->feuille);
    }
    // surd(a, 3) and a^(p/q) hold their argument first.
    for (const auto* op : {giac::at_surd, giac::at_pow}) {
        for (const gen& power : giac::lop(g, op)) {
            const giac::vecteur* operands = TwoOperands(power._SYMBptr->feuille);
            if (!operands) {
                return false;
            }
            if (op == giac::at_surd || !operands->back().is_integer()) {
                vanishing.push_back(operands->front());
            }
        }
    }
    std::vector<ExactPoint> found;
    for (const gen& v : vanishing) {
        if (giac::lidnt(v).empty()) {
            continue;
        }
        std::vector<ExactPoint> zeros;
        if (!PointsWhereZero(f, v, zeros)) {
            return false;
        }
        for (ExactPoint& p : zeros) {
            if (UsesEveryInteger(p.x.value)) {
                return false;
            }
            const bool known = std::any_of(found.begin(), found.end(), [&p](const ExactPoint& q) {
                return ExactText(q.x.value) == ExactText(p.x.value);
            });
            if (std::isfinite(p.y.decimal) && !known) {
                found.push_back(std::move(p));
            }
        }
    }
    points = std::move(found);
    return true;
}

// Each part by itself: Giac failing at one keeps the others.
template <class Part>
void Try(Part part) {
    try {
        part();
    } catch (const std::exception&) {
    } catch (...) {
    }
}

}  // namespace

ExactAnswer StudyWithGiac(const ExactRequest& request) {
    const auto started = std::chrono::steady_clock::now();
    ExactAnswer answer;
    if (request.nodes.empty() || request.numbers.size() != request.nodes.size()) {
        answer.refused = "empty";
        return answer;
    }
    gen f;
    try {
        f = Build(request, int(request.nodes.size()) - 1);
    } catch (const std::exception& e) {
        answer.refused = e.what();
        return answer;
    } catch (...) {
        answer.refused = "tree";
        return answer;
    }
    gen derivative;
    bool derived = false;
    Try([&] {
        const gen raw = giac::derive(f, X(), &Context());
        derivative = Simplified(raw);
        derived = true;
        // The shortest to read of the forms Giac gives.
        std::optional<ExactLine> line;
        for (const gen& form : {SchoolForm(derivative), derivative, raw}) {
            std::optional<ExactLine> candidate = LineOf(form);
            if (candidate &&
                (!line || ExactText(candidate->value).size() < ExactText(line->value).size())) {
                line = std::move(candidate);
            }
        }
        if (line) {
            line->decimal = ExactNumber(line->value, 0);
            answer.derivative = std::move(*line);
        }
    });
    Try([&] { answer.zeros = SolutionsOf(f, gen(0)); });
    Try([&] {
        const gen at_zero = Simplified(giac::subst(f, X(), gen(0), false, &Context()));
        if (std::optional<ExactLine> line = LineOf(at_zero); line && std::isfinite(line->decimal)) {
            answer.intercept = std::move(*line);
        }
    });
    if (derived) {
        Try([&] { answer.critical_found = PointsWhereZero(f, derivative, answer.critical); });
    }
    Try([&] { answer.minus = SideOf(f, giac::minus_inf); });
    Try([&] { answer.plus = SideOf(f, giac::plus_inf); });
    for (const ExactBoundary& b : request.boundaries) {
        answer.boundaries.emplace_back();
        Try([&] {
            const gen g = Build(request, b.node);
            const auto lines =
                SolvedLines(b.function ? Function(*b.function, g) : g, Fraction(b.value));
            if (!lines) {
                return;
            }
            ExactSolutions& s = answer.boundaries.back();
            for (const auto& [x, line] : *lines) {
                s.values.push_back(line);
                s.function_values.emplace_back();
                if (UsesEveryInteger(line.value)) {
                    continue;
                }
                Try([&] {
                    const std::optional<ExactLine> y =
                        LineOf(Simplified(giac::subst(f, X(), x, false, &Context())));
                    if (y && std::isfinite(y->decimal)) {
                        s.function_values.back() = y;
                    }
                });
            }
            s.found = true;
        });
    }
    // f″ last, and only while the request is well within its time: an answer cut off by the
    // program's limit would lose its other parts too.
    if (derived && std::chrono::steady_clock::now() - started < kTimeForSecondDerivative) {
        Try([&] {
            const gen second = Simplified(giac::derive(derivative, X(), &Context()));
            // A straight line's f″ is 0 everywhere, and has no points to list.
            answer.inflection_found =
                second == gen(0) || PointsWhereZero(f, second, answer.inflection);
            answer.singular_found = PointsWhereUndefined(f, second, answer.singular);
        });
    }
    return answer;
}
