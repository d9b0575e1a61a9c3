// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/typed_study.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#include "expr/derivative.h"
#include "expr/evaluate.h"
#include "expr/simplify.h"
#include "plot/curve_function.h"
#include "plot/curve_tree.h"
#include "study/domain_boundaries.h"
#include "study/exact_answers.h"
#include "study/exact_studies.h"
#include "study/expression_study.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The tolerance is relative to the larger value and absolute below 1: with 1e-9, 1000 and
// 1000.0000005 are near, since 5e-7 is under 1e-6. Two equal infinities are not near, so infinite
// ends have to be compared in another way.
bool Near(double a, double b, double tolerance = 1e-9) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        return false;
    }
    return std::fabs(a - b) <= tolerance * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The function as the plot works it out, and the checks of the worker's answers against it.
class Function {
  public:
    // The tree is kept by reference and the parameters by copy, so the tree must live at least as
    // long as the Function built on it.
    Function(const FunctionTree& tree, const ParameterValues& parameters)
        : tree_(tree), parameters_(parameters) {}

    // An infinite or NaN x gives nothing, the same answer as an x outside the domain, so callers
    // may pass ends and samples without looking at them first.
    std::optional<double> At(double x) const {
        if (!std::isfinite(x)) {
            return std::nullopt;
        }
        return ValueAt(tree_, x, parameters_);
    }
    bool Defined(double x) const { return At(x).has_value(); }

    // f(x) is 0, as near as doubles tell.
    bool ZeroAt(double x) const {
        const std::optional<double> y = At(x);
        if (!y) {
            return false;
        }
        // A root rounded to a double rarely gives exactly 0, so the allowance grows with f's size
        // a step of 1e-6 away. For 1e6·(x - 1) at 1 the neighbours are about ±1, and a value up to
        // about 1e-3 passes. An undefined neighbour counts as 0.
        const double h = 1e-6 * std::max(1.0, std::fabs(x));
        const std::optional<double> left = At(x - h);
        const std::optional<double> right = At(x + h);
        const double slope_scale =
            std::max(left ? std::fabs(*left) : 0.0, right ? std::fabs(*right) : 0.0);
        return std::fabs(*y) <= 1e-9 + 1e-3 * slope_scale;
    }

    const FunctionTree& tree() const { return tree_; }
    const ParameterValues& parameters() const { return parameters_; }

  private:
    const FunctionTree& tree_;
    ParameterValues parameters_;
};

std::optional<mpq_class> RationalOf(const Exact& e) {
    if (e.kind != ExactKind::Rational) {
        return std::nullopt;
    }
    mpq_class q(e.digits);
    // GMP's arithmetic and comparisons expect a fraction in lowest terms, and reading "6/4" from
    // text does not reduce it by itself.
    q.canonicalize();
    return q;
}

// q·√r with r a whole number, from a product of rationals and one square root.
std::optional<Surd> SurdTerm(const Exact& e) {
    // A plain fraction is a surd with coefficient 0 and radicand 1. Callers tell the two kinds
    // apart by the coefficient.
    if (const std::optional<mpq_class> q = RationalOf(e)) {
        return Surd{*q, 0, 1};
    }
    if (e.kind == ExactKind::Negate) {
        std::optional<Surd> inner = SurdTerm(e.operands[0]);
        if (inner) {
            inner->rational = -inner->rational;
            inner->coefficient = -inner->coefficient;
        }
        return inner;
    }
    if (e.kind == ExactKind::Power && e.operands[1].kind == ExactKind::Rational &&
        e.operands[1].digits == "1/2") {
        const std::optional<mpq_class> r = RationalOf(e.operands[0]);
        // Only a positive whole number is taken under the root. For √(1/2) this gives nothing, and
        // NumberOf then keeps the worker's own form.
        if (!r || *r <= 0 || r->get_den() != 1) {
            return std::nullopt;
        }
        const Surd root = SquareRoot(*r);
        return Surd{0, root.coefficient, root.radicand};
    }
    if (e.kind == ExactKind::Power && e.operands[1].kind == ExactKind::Rational) {
        // A rational's integer power: 6^-1.
        const std::optional<mpq_class> base = RationalOf(e.operands[0]);
        const std::optional<mpq_class> exponent = RationalOf(e.operands[1]);
        // A zero base is refused because a negative exponent would divide by it, and the bound of
        // 64 keeps the loop and the digits small. The denominator check turns away powers such as
        // 2^(2/3).
        if (base && *base != 0 && exponent->get_den() == 1 && abs(exponent->get_num()) <= 64) {
            mpq_class value = 1;
            for (long i = 0; i < std::labs(exponent->get_num().get_si()); ++i) {
                value *= *base;
            }
            // The loop works with the exponent's size and the sign is applied here: 6^-1 gives
            // value = 6 and then 1/6.
            return Surd{*exponent < 0 ? mpq_class(1 / value) : value, 0, 1};
        }
        return std::nullopt;
    }
    if (e.kind == ExactKind::Product) {
        Surd product{1, 0, 1};
        // Tells whether the product has moved from the rational part to the coefficient. For
        // 3·√2·(1/2) the rational part is 3, the root makes it a coefficient of 3 with rational 0,
        // and the last factor makes that 3/2.
        bool root = false;
        for (const Exact& factor : e.operands) {
            const std::optional<Surd> f = SurdTerm(factor);
            if (!f) {
                return std::nullopt;
            }
            if (f->coefficient != 0) {
                // A second root ends the attempt, even √2·√2, because the radicands are not
                // multiplied together here.
                if (root) {
                    return std::nullopt;
                }
                root = true;
                product.coefficient = product.rational * f->coefficient;
                product.radicand = f->radicand;
                product.rational = 0;
            } else if (root) {
                product.coefficient *= f->rational;
            } else {
                product.rational *= f->rational;
            }
        }
        return product;
    }
    return std::nullopt;
}

// rational + coefficient·√radicand, where the value is one.
std::optional<Surd> SurdOf(const Exact& e) {
    // Terms are gathered over one radicand: 1 + √2 + 3√2 becomes rational 1, coefficient 4,
    // radicand 2, while √2 + √3 gives nothing. A term that is itself a sum is refused by SurdTerm.
    if (e.kind != ExactKind::Sum) {
        return SurdTerm(e);
    }
    Surd sum{0, 0, 1};
    for (const Exact& term : e.operands) {
        const std::optional<Surd> t = SurdTerm(term);
        if (!t) {
            return std::nullopt;
        }
        if (t->coefficient != 0) {
            if (sum.coefficient != 0 && sum.radicand != t->radicand) {
                return std::nullopt;
            }
            sum.coefficient += t->coefficient;
            sum.radicand = t->radicand;
        }
        sum.rational += t->rational;
    }
    // Roots may cancel, as in 1 + √2 - √2. The radicand then goes back to 1, the form SurdTerm
    // gives a plain fraction.
    if (sum.coefficient == 0) {
        sum.radicand = 1;
    }
    return sum;
}

// q·π.
std::optional<mpq_class> PiMultipleOf(const Exact& e) {
    // Takes π, a negation of a multiple, or a product of rationals with π. For -(1/3·π) the
    // product gives 1/3 and the negation turns it into -1/3. A sum, such as π + π, is not gathered
    // and gives nothing.
    if (e.kind == ExactKind::Pi) {
        return mpq_class(1);
    }
    if (e.kind == ExactKind::Negate) {
        const std::optional<mpq_class> q = PiMultipleOf(e.operands[0]);
        return q ? std::optional<mpq_class>(-*q) : std::nullopt;
    }
    if (e.kind != ExactKind::Product) {
        return std::nullopt;
    }
    mpq_class q = 1;
    int pis = 0;
    for (const Exact& factor : e.operands) {
        if (factor.kind == ExactKind::Pi) {
            ++pis;
            continue;
        }
        const std::optional<Surd> f = SurdTerm(factor);
        if (!f || f->coefficient != 0) {
            return std::nullopt;
        }
        q *= f->rational;
    }
    // Exactly one factor π is needed: π² counts two, and a product without π counts none.
    return pis == 1 ? std::optional<mpq_class>(q) : std::nullopt;
}

// The worker's value in the form the families' studies write theirs, where it has one: a
// fraction, a surd, a multiple of π; otherwise as it came.
StudyNumber NumberOf(const Exact& e) {
    // The surd is tried first because it covers fractions too: coefficient 0 means the value is
    // written as a fraction. Only what is neither a surd nor a multiple of π keeps the worker's
    // tree, together with its double.
    if (const std::optional<Surd> surd = SurdOf(e)) {
        if (surd->coefficient == 0) {
            return surd->rational;
        }
        return *surd;
    }
    if (const std::optional<mpq_class> q = PiMultipleOf(e)) {
        return PiMultiple{*q};
    }
    return ExactForm{e, ExactNumber(e)};
}

// A fraction with a small denominator near q, or nothing.
std::optional<mpq_class> SmallFraction(double q) {
    // Denominators are tried upwards, so the first hit is already in lowest terms, which the
    // two-number constructor of mpq_class does not see to. For 0.75 the denominators 1, 2 and 3
    // fail and 4 gives 3/4.
    for (long den = 1; den <= 720; ++den) {
        const double num = std::round(q * double(den));
        if (Near(num / double(den), q, 1e-12) && std::fabs(num) < 1e9) {
            return mpq_class(long(num), den);
        }
    }
    return std::nullopt;
}

// (phase + step·n)·π, as the families write theirs, where the family is one.
std::optional<PiFamily> PiFamilyOf(const Exact& family) {
    // The phase and the step are read off the members for n = 0 and n = 1 in units of π. π/4 +
    // πn/2 gives 0.25 and 0.75, so the phase is 1/4 and the step 1/2.
    const double start = ExactNumber(family, 0, 0) / std::numbers::pi;
    const double step = ExactNumber(family, 0, 1) / std::numbers::pi - start;
    const std::optional<mpq_class> phase = SmallFraction(start);
    const std::optional<mpq_class> size = SmallFraction(std::fabs(step));
    if (!phase || !size || *size == 0) {
        return std::nullopt;
    }
    // Two members fit a line whatever the formula is, so three more must agree before the form is
    // taken as linear in n with these fractions.
    for (int n : {-3, 2, 5}) {
        const double member =
            (phase->get_d() + size->get_d() * (step > 0 ? n : -n)) * std::numbers::pi;
        // The step is kept positive. A family running downwards has the same members with n of the
        // opposite sign, which is why n was turned round for the comparison.
        if (!Near(member, ExactNumber(family, 0, n), 1e-12)) {
            return std::nullopt;
        }
    }
    return PiFamily{*phase, *size};
}

// The phase within [-step/2; step/2), as the families write it.
PiFamily Normalised(PiFamily family) {
    // Whole steps do not change the set of members, so each family gets one way of writing: phase
    // 3/4 with step 1 becomes -1/4. The step must be positive, or these loops would not end;
    // PiFamilyOf gives only such steps.
    while (family.phase >= family.step / 2) {
        family.phase -= family.step;
    }
    while (family.phase < -family.step / 2) {
        family.phase += family.step;
    }
    return family;
}

// A form that uses n stands for a whole family and must not be reduced to one number. It is
// written in multiples of π where PiFamilyOf proves it, and otherwise keeps its form.
StudyNumber FormOf(const ExactLine& line) {
    if (UsesEveryInteger(line.value)) {
        if (const std::optional<PiFamily> family = PiFamilyOf(line.value)) {
            return *family;
        }
        return ExactForm{line.value, ExactNumber(line.value)};
    }
    return NumberOf(line.value);
}

// DomainOf keeps left-out families as ExactForm, since the asymptotes and the range read their
// members from that form. They are turned into multiples of π only here, when they are written or
// used as poles.
StudyNumber FamilyNumber(const StudyNumber& n) {
    if (const ExactForm* e = std::get_if<ExactForm>(&n)) {
        if (const std::optional<PiFamily> family = PiFamilyOf(e->form)) {
            return *family;
        }
    }
    return n;
}

// A family's members for n = −k..k.
std::vector<double> Members(const Exact& family, int k) {
    // Gives 2k + 1 values in the order of n, so k = 3 checks seven members. They fall instead of
    // rising when the step is negative.
    std::vector<double> xs;
    for (int n = -k; n <= k; ++n) {
        xs.push_back(ExactNumber(family, 0, n));
    }
    return xs;
}

// A point where the domain is cut, with its exact value.
struct Cut {
    // The double that the form stands for. Interval ends are compared with it by ==, which works
    // because both come from the same stored value.
    double x;
    StudyNumber form;
    // f there, where the worker found it.
    std::optional<StudyNumber> y;
};

// DomainOf sets exact last, after every check has passed. While it is false the lists are empty,
// so passing on the cuts of an inexact domain is the same as passing none.
struct Domain {
    bool exact = false;
    // Not periodic: the intervals, from left to right, with the cuts at their ends.
    std::vector<IntervalValue> intervals;
    // For a periodic domain these are ExactForm families, and other functions read them with
    // std::get on that type. Otherwise they are the forms of single cuts, filled only when just
    // points are left out of ℝ.
    std::vector<StudyNumber> excluded;
    bool periodic = false;
    std::vector<Cut> cuts;
};

StudyNumber EndOf(double x, const std::vector<Cut>& cuts) {
    for (const Cut& c : cuts) {
        if (c.x == x) {
            return c.form;
        }
    }
    return RoundedEnd{x};
}

// Points inside (a; b) to sample; an infinite end is reached as far as doubles keep an
// exponent's values.
std::vector<double> Inside(double a, double b) {
    // The samples crowd towards the finite ends, where a change of sign or a gap is easily missed.
    // With the left end infinite they run from right to left: for (-∞; 2) from just under 2 down
    // to -198. A caller that needs them ascending must sort them.
    std::vector<double> xs;
    if (std::isinf(a) && std::isinf(b)) {
        for (double x : {-100.0, -37.5, -3.3, -0.7, 0.0, 0.45, 2.9, 41.0, 100.0}) {
            xs.push_back(x);
        }
    } else if (std::isinf(a)) {
        for (double d : {1e-7, 1e-3, 0.3, 1.7, 13.0, 100.0}) {
            xs.push_back(b - d * std::max(1.0, std::fabs(b)));
        }
    } else if (std::isinf(b)) {
        for (double d : {1e-7, 1e-3, 0.3, 1.7, 13.0, 100.0}) {
            xs.push_back(a + d * std::max(1.0, std::fabs(a)));
        }
    } else {
        for (double t : {1e-7, 1e-3, 0.13, 0.37, 0.5, 0.71, 0.93, 1 - 1e-3, 1 - 1e-7}) {
            xs.push_back(a + (b - a) * t);
        }
    }
    return xs;
}

// Left out of the domain, or so near a pole that doubles cannot tell: tg at π/2.
bool OutAt(const Function& f, double x) {
    const std::optional<double> y = f.At(x);
    // The double nearest to π/2 is not π/2 itself, so the tangent there is finite, about 1.6e16.
    // The bound of 1e12 catches this.
    return !y || std::fabs(*y) > 1e12;
}

// The worker's boundaries are only candidates. Here they are sorted into single cuts and families
// in n, and f itself is sampled between and at them to find which parts belong to the domain. Any
// disagreement returns the domain with exact still false.
Domain DomainOf(const Function& f, const ExactAnswer& answer) {
    Domain d;
    std::vector<Cut> cuts;
    std::vector<ExactForm> families;
    const auto family_of = [](const ExactLine& line) {
        return ExactForm{line.value, ExactNumber(line.value)};
    };
    for (const ExactSolutions& s : answer.boundaries) {
        // One condition without a solution leaves its boundary unknown, so nothing can be said of
        // the whole domain.
        if (!s.found) {
            return d;
        }
        for (std::size_t i = 0; i < s.values.size(); ++i) {
            const ExactLine& line = s.values[i];
            if (UsesEveryInteger(line.value)) {
                families.push_back(family_of(line));
            } else if (std::isfinite(line.decimal)) {
                std::optional<StudyNumber> y;
                const std::optional<double> value = f.At(line.decimal);
                // The worker's values of f stand at the same index as its solutions, and that list
                // may be shorter. A value is kept only where f gives the same; it later serves
                // corners and closed ends of the range.
                if (i < s.function_values.size() && s.function_values[i] && value &&
                    Near(*value, s.function_values[i]->decimal, 1e-9)) {
                    y = FormOf(*s.function_values[i]);
                }
                cuts.push_back({line.decimal, FormOf(line), y});
            }
        }
    }
    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.x < b.x; });
    // Two conditions may give the same point, and doubles may differ in the last digits. Only
    // neighbours are compared, so the sort has to come first.
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [](const Cut& a, const Cut& b) { return Near(a.x, b.x, 1e-12); }),
               cuts.end());
    if (!families.empty()) {
        // Only points left out, each of every family, and nothing else.
        if (!cuts.empty()) {
            // Families mixed with single cuts are not handled: the pieces between them would
            // follow neither the periodic form nor a finite list of intervals.
            return d;
        }
        std::vector<double> out;
        for (const ExactForm& family : families) {
            for (const double x : Members(family.form, 3)) {
                if (!OutAt(f, x)) {
                    return d;
                }
                out.push_back(x);
            }
        }
        // Away from the members f must be defined at every sample, otherwise the families do not
        // explain all the gaps. Seven members of each were gathered, so a point beyond them may
        // look like a gap; this also ends in an inexact domain, never in a wrong one.
        for (const double x : Inside(-kInfinity, kInfinity)) {
            const bool near_out =
                std::any_of(out.begin(), out.end(), [x](double o) { return Near(x, o, 1e-6); });
            if (!near_out && std::fabs(x) < 100 && !f.Defined(x)) {
                return d;
            }
        }
        // A closer grid of 81 points from -9.484 to 9.484 finds gaps that the few wide samples
        // pass over.
        for (int i = -40; i <= 40; ++i) {
            const double x = i * 0.2371;
            const bool near_out =
                std::any_of(out.begin(), out.end(), [x](double o) { return Near(x, o, 1e-6); });
            if (!near_out && !f.Defined(x)) {
                return d;
            }
        }
        d.exact = true;
        d.periodic = true;
        for (ExactForm& family : families) {
            // Two conditions can give the same family, for example one denominator written twice.
            // Families are compared by the code of their form, so equal sets written differently
            // both stay.
            const bool same = std::any_of(d.excluded.begin(), d.excluded.end(), [&](const auto& e) {
                return ExactCode(std::get<ExactForm>(e).form) == ExactCode(family.form);
            });
            if (!same) {
                d.excluded.push_back(std::move(family));
            }
        }
        return d;
    }
    // Pieces between the cuts, each in or out as a whole, and the cuts themselves.
    std::vector<double> ends{-kInfinity};
    // With the infinities added, k cuts give k + 1 pieces, and ends[i] is the left end of piece i.
    // The loops below rely on this numbering.
    for (const Cut& c : cuts) {
        ends.push_back(c.x);
    }
    ends.push_back(kInfinity);
    std::vector<bool> piece_in;
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        int in = 0;
        int out = 0;
        for (const double x : Inside(ends[i], ends[i + 1])) {
            (f.Defined(x) ? in : out) += 1;
        }
        // Both kinds of sample in one piece mean that a boundary is not among the cuts.
        if (in > 0 && out > 0) {
            return d;
        }
        piece_in.push_back(in > 0);
    }
    std::vector<IntervalValue> intervals;
    // The interval being built while the cuts are walked from left to right. It is empty while the
    // walk is outside the domain.
    std::optional<IntervalValue> open;
    for (std::size_t i = 0; i < piece_in.size(); ++i) {
        if (i == 0) {
            if (piece_in[0]) {
                // The right end is only a place holder here. It is set at the cut that closes the
                // interval, or after the loop.
                open = IntervalValue{RoundedEnd{-kInfinity}, RoundedEnd{-kInfinity}, false, false};
            }
            continue;
        }
        const double cut = ends[i];
        const bool defined = f.Defined(cut);
        if (open) {
            // A cut where f is defined, with the domain going on at its right, ends nothing. |x -
            // 2| has a cut at 2 and still one interval; the cut is kept for the search for
            // corners.
            if (defined && piece_in[i]) {
                continue;
            }
            open->to = EndOf(cut, cuts);
            open->to_closed = defined;
            intervals.push_back(*open);
            open.reset();
            // Reached with the right piece inside only when f is not defined at the cut, so the
            // new interval starts open. 1/(x - 2) gives (-∞; 2) and (2; +∞).
            if (piece_in[i]) {
                open = IntervalValue{EndOf(cut, cuts), EndOf(cut, cuts), false, false};
            }
        } else if (piece_in[i]) {
            open = IntervalValue{EndOf(cut, cuts), EndOf(cut, cuts), defined, false};
        } else if (defined) {
            // A point by itself.
            intervals.push_back({EndOf(cut, cuts), EndOf(cut, cuts), true, true});
        }
    }
    if (open) {
        open->to = RoundedEnd{kInfinity};
        intervals.push_back(*open);
    }
    // No piece and no point was found inside. This is left inexact, so the numeric study's line
    // stays.
    if (intervals.empty()) {
        return d;
    }
    d.exact = true;
    d.cuts = cuts;
    d.intervals = intervals;
    // ℝ without some points is written as those points: "x ≠ 2".
    bool all_but_points = std::all_of(piece_in.begin(), piece_in.end(), [](bool in) { return in; });
    std::vector<StudyNumber> out;
    for (const Cut& c : cuts) {
        if (!f.Defined(c.x)) {
            out.push_back(c.form);
        }
    }
    // The short form needs every piece to be inside. For √x/(x - 1) the piece left of 0 is out, so
    // its domain is written as intervals only.
    if (all_but_points && !out.empty()) {
        d.excluded = out;
    }
    return d;
}

// (from; to) as numbers.
std::pair<double, double> Ends(const IntervalValue& i) {
    return {NumberValue(i.from), NumberValue(i.to)};
}

// With inner set, the ends do not count even when they are closed. Callers that step to both sides
// of x need this, as at an end one of the sides is outside the domain.
bool InDomain(const Domain& d, double x, bool inner) {
    for (const IntervalValue& i : d.intervals) {
        const auto [a, b] = Ends(i);
        if ((x > a && x < b) ||
            (!inner && ((x == a && i.from_closed) || (x == b && i.to_closed)))) {
            return true;
        }
    }
    return false;
}

// The lists may hold a part of the answer while exact is false, so exact has to be read before
// them. xs holds the doubles of single zeros only; zeros also holds the families.
struct ExactZeros {
    bool exact = false;
    std::vector<StudyNumber> zeros;
    std::vector<double> xs;  // not periodic
    bool every_integer = false;
};

// Beside an open end of the domain, where the numeric study takes a value tending to 0 for a
// zero.
bool BesideOpenEnd(const Function& f, const std::vector<Cut>& cuts, double x) {
    return std::any_of(cuts.begin(), cuts.end(),
                       [&f, x](const Cut& c) { return !f.Defined(c.x) && Near(x, c.x, 1e-5); });
}

// Each solution is checked on f, and then the numeric zeros are checked against the solutions. The
// first check finds a wrong solution and the second a missing one; either leaves the result
// inexact.
ExactZeros ZerosOf(const Function& f, const ExactAnswer& answer, const StudyValues& numeric,
                   const std::vector<Cut>& cuts) {
    ExactZeros z;
    if (!answer.zeros.found) {
        return z;
    }
    std::vector<double> all;
    std::vector<const Exact*> families;
    for (const ExactLine& line : answer.zeros.values) {
        if (UsesEveryInteger(line.value)) {
            families.push_back(&line.value);
            // Thirteen members, for n from -6 to 6, must be zeros of f. One that is undefined or
            // not zero rejects the whole answer, not just this family.
            const std::vector<double> members = Members(line.value, 6);
            if (!std::all_of(members.begin(), members.end(),
                             [&f](double x) { return f.ZeroAt(x); })) {
                return z;
            }
            z.every_integer = true;
            z.zeros.push_back(FormOf(line));
            continue;
        }
        // Giac's solutions outside the domain are no zeros.
        if (!f.Defined(line.decimal)) {
            continue;
        }
        // A solution inside the domain where f is not 0 casts doubt on the whole list, unlike one
        // outside the domain, which is just passed over.
        if (!f.ZeroAt(line.decimal)) {
            return z;
        }
        if (std::any_of(z.xs.begin(), z.xs.end(),
                        [&](double x) { return Near(x, line.decimal); })) {
            continue;
        }
        z.xs.push_back(line.decimal);
        all.push_back(line.decimal);
        z.zeros.push_back(FormOf(line));
    }
    // A family together with single zeros has no common form in the study, so it stays inexact.
    if (z.every_integer && !z.xs.empty()) {
        return z;
    }
    // Every zero the numeric study saw must be among them: Giac misses some.
    for (const StudyNumber& seen : numeric.zeros) {
        const double x = NumberValue(seen);
        // The nearest member is worked out from the step: for the family πn and a seen zero
        // 6.28319, n rounds to 2 and the member 2π is near. The tolerance of 1e-5 is wide because
        // the numeric zeros are approximate.
        const bool of_family =
            std::any_of(families.begin(), families.end(), [x](const Exact* family) {
                const double start = ExactNumber(*family, 0, 0);
                const double step = ExactNumber(*family, 0, 1) - start;
                const double n = std::round((x - start) / step);
                return Near(x, ExactNumber(*family, 0, n), 1e-5);
            });
        if (!of_family &&
            !std::any_of(all.begin(), all.end(), [x](double e) { return Near(x, e, 1e-5); }) &&
            !BesideOpenEnd(f, cuts, x)) {
            return z;
        }
    }
    // The sign study cuts the domain at these zeros in turn and needs them ascending. The numbers
    // are variants, so they are sorted by their doubles.
    std::vector<std::pair<double, StudyNumber>> ordered;
    for (std::size_t i = 0; i < z.zeros.size(); ++i) {
        ordered.push_back({NumberValue(z.zeros[i]), z.zeros[i]});
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    z.zeros.clear();
    for (auto& [x, zero] : ordered) {
        z.zeros.push_back(std::move(zero));
    }
    std::sort(z.xs.begin(), z.xs.end());
    z.exact = true;
    return z;
}

// A value written exactly as a decimal of the number text's digits, or nothing.
std::optional<StudyNumber> PlainValue(std::optional<double> y) {
    if (!y) {
        return std::nullopt;
    }
    // 0.25 passes as it is, while 1/3 rounds to 0.333333, differs by about 3e-7 and gives nothing.
    // An approximate value therefore never stands as an exact one.
    const double rounded = std::round(*y * 1e6) / 1e6;
    if (!Near(*y, rounded, 1e-12)) {
        return std::nullopt;
    }
    return Calculated{rounded};
}

// The list may hold a part of the extrema while exact is false, so exact must be read first.
struct ExactExtrema {
    bool exact = false;
    std::vector<ExtremumValue> extrema;
};

// A periodic function's extrema as families: each family of f′'s zeros parts into the members
// that are maxima and those that are minima, every other one, as sin 2x's π/4 + πn/2 into
// π/4 + πn and -π/4 + πn.
ExactExtrema PeriodicExtrema(const Function& f, const ExactAnswer& answer,
                             const StudyValues& numeric) {
    ExactExtrema e;
    // A family that is not a multiple of π, or a single critical point among the families, cannot
    // be split below and leaves the result inexact.
    for (const ExactPoint& p : answer.critical) {
        const std::optional<PiFamily> family = PiFamilyOf(p.x.value);
        if (!family) {
            return e;
        }
        // The kind of each member: +1 a maximum, -1 a minimum, 0 neither.
        const auto kind = [&f](double x) {
            const std::optional<double> y = f.At(x);
            const double h = 1e-4 * std::max(1.0, std::fabs(x));
            const std::optional<double> left = f.At(x - h);
            const std::optional<double> right = f.At(x + h);
            if (!y || !left || !right) {
                return 0;
            }
            return *left<*y&& * right<*y ? 1 : *left> * y&& * right> * y ? -1 : 0;
        };
        std::vector<int> kinds;
        // Four members are enough to tell a family of one kind from one that alternates. The
        // pattern of the kinds decides which of the branches below is taken.
        for (int n = 0; n < 4; ++n) {
            const mpq_class member = family->phase + family->step * n;
            kinds.push_back(kind(member.get_d() * std::numbers::pi));
        }
        const auto add = [&](int k, const mpq_class& phase, const mpq_class& step) {
            const double x = phase.get_d() * std::numbers::pi;
            const std::optional<double> value = f.At(x);
            std::optional<StudyNumber> y = PlainValue(value);
            // The worker's f at the member for n = 0, or its opposite at the next member.
            if (value && Near(*value, p.y.decimal, 1e-9)) {
                y = NumberOf(p.y.value);
            } else if (value && Near(*value, -p.y.decimal, 1e-9)) {
                y = NumberOf(Exact::Of(ExactKind::Negate, {p.y.value}));
            }
            if (!y) {
                return false;
            }
            e.extrema.push_back({k > 0, Normalised(PiFamily{phase, step}), *y});
            return true;
        };
        // One kind throughout keeps the family whole. If the kinds alternate it splits in two with
        // twice the step: phase 1/4 and step 1/2 give 1/4 and 3/4 with step 1, and Normalised
        // writes 3/4 as -1/4.
        if (kinds[0] != 0 && kinds[0] == kinds[1] && kinds[1] == kinds[2]) {
            if (!add(kinds[0], family->phase, family->step)) {
                return e;
            }
        } else if (kinds[0] != 0 && kinds[1] == -kinds[0] && kinds[2] == kinds[0] &&
                   kinds[3] == kinds[1]) {
            if (!add(kinds[0], family->phase, 2 * family->step) ||
                !add(kinds[1], family->phase + family->step, 2 * family->step)) {
                return e;
            }
        } else if (kinds[0] != 0 || kinds[1] != 0) {
            return e;
        }
    }
    // What the numeric study saw on [-10; 10] must be members of them.
    for (const ExtremumValue& seen : numeric.extrema) {
        const double x = NumberValue(seen.x);
        const bool member = std::any_of(e.extrema.begin(), e.extrema.end(), [x](const auto& m) {
            const PiFamily& family = std::get<PiFamily>(m.x);
            // As with the zeros, the nearest member is found by rounding and must lie within a
            // relative 1e-3 of the seen extremum.
            const double n =
                std::round((x / std::numbers::pi - family.phase.get_d()) / family.step.get_d());
            return Near(x, (family.phase.get_d() + family.step.get_d() * n) * std::numbers::pi,
                        1e-3);
        });
        if (!member) {
            return e;
        }
    }
    std::sort(e.extrema.begin(), e.extrema.end(),
              [](const auto& a, const auto& b) { return a.maximum > b.maximum; });
    e.exact = true;
    return e;
}

// The candidates are the critical points and the corners, both tested on f, and then each numeric
// extremum must be near one of them. The domain has to be exact, because both tests step to the
// two sides of a point.
ExactExtrema ExtremaOf(const Function& f, const Domain& d, const ExactAnswer& answer,
                       const StudyValues& numeric) {
    ExactExtrema e;
    if (!answer.critical_found || !d.exact) {
        return e;
    }
    const bool families =
        std::any_of(answer.critical.begin(), answer.critical.end(),
                    [](const ExactPoint& p) { return UsesEveryInteger(p.x.value); });
    if (d.periodic || families) {
        return PeriodicExtrema(f, answer, numeric);
    }
    for (const ExactPoint& p : answer.critical) {
        const double x = p.x.decimal;
        if (!InDomain(d, x, true)) {
            continue;
        }
        const std::optional<double> y = f.At(x);
        // A value that differs from f at the same point rejects the answer, since the form written
        // for the extremum is the worker's.
        if (!y || !Near(*y, p.y.decimal, 1e-7)) {
            return e;
        }
        int above = 0;
        int below = 0;
        // Two distances on both sides give four neighbours, and all must lie on one side of the
        // value. x³ at 0 has two above and two below, so it is a critical point but no extremum.
        for (double h : {1e-4, 1e-3}) {
            for (double side : {-1.0, 1.0}) {
                const std::optional<double> near = f.At(x + side * h * std::max(1.0, std::fabs(x)));
                if (!near) {
                    return e;
                }
                (*near > *y ? above : *near < *y ? below : above) += 1;
            }
        }
        if (above == 4 || below == 4) {
            e.extrema.push_back({below == 4, FormOf(p.x), FormOf(p.y)});
        }
    }
    // A corner, where a modulus turns: an extremum without a derivative.
    for (const Cut& c : d.cuts) {
        if (!InDomain(d, c.x, true)) {
            continue;
        }
        const std::optional<double> y = f.At(c.x);
        const std::optional<double> left = f.At(c.x - 1e-4 * std::max(1.0, std::fabs(c.x)));
        const std::optional<double> right = f.At(c.x + 1e-4 * std::max(1.0, std::fabs(c.x)));
        const std::optional<StudyNumber> plain =
            c.y ? std::optional<StudyNumber>(*c.y) : PlainValue(y);
        // A corner without an exact value is passed over here. If the numeric study saw it, the
        // comparison below still makes the result inexact.
        if (!y || !left || !right || !plain) {
            continue;
        }
        const bool maximum = *left < *y && *right < *y;
        const bool minimum = *left > *y && *right > *y;
        // A corner can also be among the critical points, and must be listed once.
        const bool known = std::any_of(e.extrema.begin(), e.extrema.end(),
                                       [&c](const auto& x) { return Near(NumberValue(x.x), c.x); });
        if ((maximum || minimum) && !known) {
            e.extrema.push_back({maximum, c.form, *plain});
        }
    }
    // Every extremum the numeric study saw, a corner among them, must be among them.
    for (const ExtremumValue& seen : numeric.extrema) {
        const double x = NumberValue(seen.x);
        if (!std::any_of(e.extrema.begin(), e.extrema.end(), [x](const ExtremumValue& found) {
                return Near(x, NumberValue(found.x), 1e-3);
            })) {
            return e;
        }
    }
    std::sort(e.extrema.begin(), e.extrema.end(),
              [](const auto& a, const auto& b) { return NumberValue(a.x) < NumberValue(b.x); });
    e.exact = true;
    return e;
}

// The domain's intervals cut at the points given: the pieces, with closed ends at the cuts when
// `close_cuts`.
std::vector<IntervalValue> Pieces(const Domain& d, const std::vector<StudyNumber>& at,
                                  bool close_cuts) {
    std::vector<IntervalValue> pieces;
    for (const IntervalValue& i : d.intervals) {
        // What is left of the interval after the cuts so far. The cuts must be ascending, because
        // each takes off the part at its left: ℝ at -1 and 2 gives (-∞; -1), (-1; 2) and (2; +∞).
        // A cut at an end or outside changes nothing.
        IntervalValue piece = i;
        for (const StudyNumber& c : at) {
            const double x = NumberValue(c);
            const auto [a, b] = Ends(piece);
            if (x > a && x < b) {
                IntervalValue left = piece;
                left.to = c;
                left.to_closed = close_cuts;
                pieces.push_back(left);
                piece.from = c;
                piece.from_closed = close_cuts;
            }
        }
        pieces.push_back(piece);
    }
    return pieces;
}

// +1, −1, or 0 where the samples disagree or are not there.
int SignOn(const Function& f, const IntervalValue& piece) {
    const auto [a, b] = Ends(piece);
    int sign = 0;
    for (const double x : Inside(a, b)) {
        const std::optional<double> y = f.At(x);
        // A zero inside a piece means that a root is missing from the cuts, so the piece has no
        // sign to give.
        if (!y || *y == 0) {
            return 0;
        }
        const int s = *y > 0 ? 1 : -1;
        if (sign != 0 && s != sign) {
            return 0;
        }
        sign = s;
    }
    return sign;
}

std::optional<Trend> TrendOn(const Function& f, const IntervalValue& piece) {
    const auto [a, b] = Ends(piece);
    std::vector<double> xs = Inside(a, b);
    // Consecutive samples are compared, so they must run from left to right, and Inside does not
    // promise that.
    std::sort(xs.begin(), xs.end());
    std::optional<double> last;
    int rises = 0;
    int falls = 0;
    for (const double x : xs) {
        const std::optional<double> y = f.At(x);
        if (!y) {
            return std::nullopt;
        }
        // Equal neighbours count as neither a rise nor a fall, so a tail that doubles flatten does
        // not spoil a trend. A piece that is flat throughout has no rises or falls and gives
        // nothing.
        if (last) {
            (*y > *last ? rises : *y < *last ? falls : rises) += *y == *last ? 0 : 1;
        }
        last = y;
    }
    if (rises > 0 && falls == 0) {
        return Trend::Increasing;
    }
    if (falls > 0 && rises == 0) {
        return Trend::Decreasing;
    }
    return std::nullopt;
}

// |f| runs off to infinity beside x, from inside the domain.
bool RunsOff(const Function& f, double x, double side) {
    double last = -1;
    double step = -1;
    // The size must grow at every step towards x, each time by at least half of the growth before.
    // ln x at 0 has sizes of about 4.6, 9.2, 18.4 and 27.6 and passes. 1 - √x has 0.9, 0.99 and
    // 0.9999, and its growth of 0.0099 after 0.09 stops it.
    for (double h : {1e-2, 1e-4, 1e-8, 1e-12}) {
        const std::optional<double> y = f.At(x + side * h * std::max(1.0, std::fabs(x)));
        if (!y) {
            return false;
        }
        const double size = std::fabs(*y);
        if (last >= 0) {
            if (size <= last || (step > 0 && size - last < 0.5 * step)) {
                return false;
            }
            step = size - last;
        }
        last = size;
    }
    return true;
}

// f is the line kx + b itself on that side, which is then no asymptote: |x - 2| for x > 2.
bool IsTheLine(const Function& f, double k, double b, double side) {
    // Three distant points within a relative 1e-12 are taken as the line itself. A function that
    // only approaches its asymptote closely still differs by more at 20.
    for (double x : {20.0, 300.0, 4000.0}) {
        const std::optional<double> y = f.At(side * x);
        const double line = k * side * x + b;
        if (!y || std::fabs(*y - line) > 1e-12 * std::max(std::fabs(*y), std::fabs(line))) {
            return false;
        }
    }
    return true;
}

// f(x) − (kx + b) goes to 0 as x runs off to the side.
bool Approaches(const Function& f, double k, double b, double side) {
    double last = kInfinity;
    for (double x : {1e2, 1e3, 1e5, 1e7}) {
        const std::optional<double> y = f.At(side * x);
        if (!y) {
            // Beyond doubles, as 2^x at -1e5.
            if (x <= 1e2) {
                return false;
            }
            break;
        }
        const double gap = std::fabs(*y - (k * side * x + b));
        // The gap may not grow from one point to the next, except below 1e-9, where rounding moves
        // it. 1/x against 0 has gaps 0.01, 0.001, 1e-5 and 1e-7. When doubles end early, the last
        // gap measured decides.
        if (gap > last && gap > 1e-9) {
            return false;
        }
        last = gap;
    }
    return last <= 1e-3 * std::max(1.0, std::fabs(b));
}

// Exact with no period says that the function does not repeat. Without exact it says only that
// this could not be settled.
struct Period {
    bool exact = false;
    std::optional<StudyNumber> period;
};
Period PeriodOf(const Function& f);

// minus and plus feed the range as well as the asymptotes. They are set even where f is the line
// itself and no asymptote is listed.
struct Sides {
    bool exact = false;
    std::vector<AsymptoteValue> asymptotes;
    // What f does at each side: a limit, ±∞, or nothing (the domain ends before).
    std::optional<StudyNumber> minus;
    std::optional<StudyNumber> plus;
};

// "kx + b" from the worker's values.
Exact LineForm(const ExactLine& k, const ExactLine& b) {
    const Exact x = Exact::Of(ExactKind::Argument, {});
    // A factor of 1 and a shift of 0 are dropped, so k = 1 and b = 0 give x rather than 1·x + 0.
    Exact kx = k.decimal == 1 ? x : Exact::Of(ExactKind::Product, {k.value, x});
    if (b.decimal == 0) {
        return kx;
    }
    return Exact::Of(ExactKind::Sum, {kx, b.value});
}

Sides SidesOf(const Function& f, const Domain& d, const ExactAnswer& answer,
              const StudyValues& numeric) {
    Sides s;
    if (d.exact && d.periodic) {
        // The points left out where it runs off, for every n; nothing at the infinities of a
        // periodic function.
        for (const StudyNumber& family : d.excluded) {
            const Exact& form = std::get<ExactForm>(family).form;
            bool runs_off = true;
            for (const double x : Members(form, 2)) {
                // Five members are tried on both sides. A family of mere holes is thus left out of
                // the asymptotes, though it stays among the excluded points.
                runs_off = runs_off && RunsOff(f, x, 1) && RunsOff(f, x, -1);
            }
            if (runs_off) {
                s.asymptotes.push_back({"x", FamilyNumber(family)});
            }
        }
        // Without a period in hand nothing here shows how f behaves at the infinities, so the
        // poles alone do not make this exact.
        s.exact = PeriodOf(f).period.has_value();
        return s;
    }
    if (!d.exact) {
        return s;
    }
    std::vector<AsymptoteValue> vertical;
    for (const IntervalValue& i : d.intervals) {
        const auto [a, b] = Ends(i);
        // side points into the interval, 1 from its left end and -1 from its right one, so RunsOff
        // takes its samples where f is defined.
        for (const auto& [end, side, closed, number] :
             {std::tuple{a, 1.0, i.from_closed, i.from}, std::tuple{b, -1.0, i.to_closed, i.to}}) {
            if (std::isinf(end) || closed || !RunsOff(f, end, side)) {
                continue;
            }
            const double at = end;
            // For 1/x the cut at 0 ends one interval and begins the next, so it turns up twice.
            // Both doubles come from one cut and compare equal.
            const bool known = std::any_of(vertical.begin(), vertical.end(),
                                           [at](const auto& v) { return NumberValue(v.at) == at; });
            if (!known) {
                vertical.push_back({"x", number});
            }
        }
    }
    // Each asymptote the numeric study saw must be near one found here. If one is missing, the
    // result is left inexact with the list still empty.
    for (const AsymptoteValue& seen : numeric.asymptotes) {
        const double x = NumberValue(seen.at);
        if (!std::any_of(vertical.begin(), vertical.end(),
                         [x](const auto& v) { return Near(x, NumberValue(v.at), 1e-3); })) {
            return s;
        }
    }
    s.asymptotes = vertical;
    std::optional<Exact> lines[2];
    const ExactSide* sides[2] = {&answer.minus, &answer.plus};
    // A side is studied only where the domain reaches that infinity. For √x the left one is
    // skipped and minus stays empty.
    const bool reaches[2] = {std::isinf(NumberValue(d.intervals.front().from)),
                             std::isinf(NumberValue(d.intervals.back().to))};
    for (int i = 0; i < 2; ++i) {
        const double direction = i == 0 ? -1 : 1;
        std::optional<StudyNumber>& limit = i == 0 ? s.minus : s.plus;
        if (!reaches[i]) {
            continue;
        }
        const ExactSide& side = *sides[i];
        switch (side.kind) {
            case ExactSide::Kind::Unknown:
                // A periodic function defined everywhere goes on repeating: no line at either
                // infinity.
                if (d.intervals.size() == 1 && PeriodOf(f).period) {
                    continue;
                }
                return s;
            case ExactSide::Kind::Limit:
                if (!Approaches(f, 0, side.limit.decimal, direction)) {
                    return s;
                }
                // A constant piece has its limit but no asymptote: the limit is still kept for the
                // range, and only the line is left out.
                if (!IsTheLine(f, 0, side.limit.decimal, direction)) {
                    lines[i] = side.limit.value;
                }
                limit = FormOf(side.limit);
                break;
            case ExactSide::Kind::Oblique:
                if (!Approaches(f, side.limit.decimal, side.shift.decimal, direction)) {
                    return s;
                }
                if (!IsTheLine(f, side.limit.decimal, side.shift.decimal, direction)) {
                    lines[i] = LineForm(side.limit, side.shift);
                }
                // The sign of kx decides: with k = 2 the left side goes to -∞, because 2·(-1) is
                // negative.
                limit = RoundedEnd{side.limit.decimal * direction > 0 ? kInfinity : -kInfinity};
                break;
            case ExactSide::Kind::PlusInfinity:
            case ExactSide::Kind::MinusInfinity: {
                // Growing on towards that infinity, as far as doubles hold it.
                const double sign = side.kind == ExactSide::Kind::PlusInfinity ? 1 : -1;
                std::optional<double> last;
                // f must move strictly towards the claimed infinity from 10 up to 1e4. Where
                // doubles give out the check stops early, but at least the value at 10 is needed.
                for (double x : {10.0, 100.0, 1e3, 1e4}) {
                    const std::optional<double> y = f.At(direction * x);
                    if (!y) {
                        break;
                    }
                    if (last && sign * *y <= sign * *last) {
                        return s;
                    }
                    last = y;
                }
                if (!last) {
                    return s;
                }
                const bool plus = sign > 0;
                limit = RoundedEnd{plus ? kInfinity : -kInfinity};
                break;
            }
        }
    }
    // A line that holds x cannot be reduced to a number and keeps its form. A horizontal one is
    // written as a fraction, a surd or a multiple of π where possible.
    const auto value_of = [](const Exact& e) -> StudyNumber {
        return UsesArgument(e) ? StudyNumber(ExactForm{e, ExactNumber(e)}) : NumberOf(e);
    };
    if ((lines[0] && lines[1] && ExactCode(*lines[0]) == ExactCode(*lines[1])) ||
        lines[0].has_value() != lines[1].has_value()) {
        // One line, on both sides or on the one side that has any.
        s.asymptotes.push_back({"y", value_of(lines[0] ? *lines[0] : *lines[1])});
    } else if (lines[0] && lines[1]) {
        if (lines[1]) {
            s.asymptotes.push_back({"y", value_of(*lines[1]), " при x → +∞"});
        }
        if (lines[0]) {
            s.asymptotes.push_back({"y", value_of(*lines[0]), " при x → -∞"});
        }
    }
    s.exact = true;
    return s;
}

// The plain value f tends to beside an open end, as x ln x to 0 at 0.
std::optional<StudyNumber> TendsTo(const Function& f, double end, double side) {
    // The distance to the nearest value of four decimals must not grow towards the end and must
    // finish under 1e-8. x ln x at 0 gives about 1.4e-5, 2.1e-8 and 2.8e-11, so the value is 0.
    // Adding 0.0 clears a negative zero.
    double last_gap = kInfinity;
    std::optional<double> last;
    for (double h : {1e-6, 1e-9, 1e-12}) {
        last = f.At(end + side * h * std::max(1.0, std::fabs(end)));
        if (!last) {
            return std::nullopt;
        }
        const double gap = std::fabs(*last - std::round(*last * 1e4) / 1e4);
        if (gap > last_gap) {
            return std::nullopt;
        }
        last_gap = gap;
    }
    if (last_gap > 1e-8) {
        return std::nullopt;
    }
    return Calculated{std::round(*last * 1e4) / 1e4 + 0.0};
}

// The values over each interval of the domain, from its ends, its extrema and its limits.
std::optional<std::vector<IntervalValue>> RangeOf(const Function& f, const Domain& d,
                                                  const ExactExtrema& e, const Sides& sides) {
    // Joins what the domain, the extrema and the sides have already proved, so it can be no more
    // exact than they are. Nothing is returned as soon as one end of one interval has no exact
    // value.
    if (d.exact && d.periodic && sides.exact && !sides.asymptotes.empty()) {
        // Between two poles of a family, from one infinity to the other, as tg x: all of ℝ.
        const Exact& pole = std::get<ExactForm>(d.excluded.front()).form;
        const double x = ExactNumber(pole, 0, 0);
        const double h = 1e-9 * std::max(1.0, std::fabs(x));
        const std::optional<double> left = f.At(x - h);
        const std::optional<double> right = f.At(x + h);
        // With no extrema and opposite signs on the two sides of a pole, f runs from one infinity
        // to the other between poles. A function such as 1/sin x has extrema and is not settled
        // here.
        if (e.exact && e.extrema.empty() && left && right && RunsOff(f, x, -1) &&
            RunsOff(f, x, 1) && (*left > 0) != (*right > 0)) {
            return std::vector<IntervalValue>{
                {RoundedEnd{-kInfinity}, RoundedEnd{kInfinity}, false, false}};
        }
        return std::nullopt;
    }
    const bool periodic_extrema =
        std::any_of(e.extrema.begin(), e.extrema.end(),
                    [](const auto& x) { return std::holds_alternative<PiFamily>(x.x); });
    if (d.exact && !d.periodic && e.exact && periodic_extrema && d.intervals.size() == 1 &&
        std::isinf(NumberValue(d.intervals[0].from)) &&
        std::isinf(NumberValue(d.intervals[0].to))) {
        // Continuous and periodic on ℝ: from the least extremum to the greatest.
        const auto by_value = [](const auto& a, const auto& b) {
            return NumberValue(a.y) < NumberValue(b.y);
        };
        const auto least = std::min_element(e.extrema.begin(), e.extrema.end(), by_value);
        const auto most = std::max_element(e.extrema.begin(), e.extrema.end(), by_value);
        // Both ends are closed because the extrema are values f takes: sin x gives [-1; 1].
        return std::vector<IntervalValue>{{least->y, most->y, true, true}};
    }
    if (!d.exact || d.periodic || !e.exact || !sides.exact || periodic_extrema) {
        return std::nullopt;
    }
    // attained tells a value that f takes from one it only approaches, which decides whether the
    // end of the range is closed.
    struct Candidate {
        StudyNumber value;
        bool attained;
    };
    std::vector<IntervalValue> images;
    for (std::size_t k = 0; k < d.intervals.size(); ++k) {
        const IntervalValue& i = d.intervals[k];
        const auto [a, b] = Ends(i);
        std::vector<Candidate> candidates;
        for (const auto& [end, side, closed] :
             {std::tuple{a, 1.0, i.from_closed}, std::tuple{b, -1.0, i.to_closed}}) {
            if (std::isinf(end)) {
                const std::optional<StudyNumber>& limit = end < 0 ? sides.minus : sides.plus;
                if (!limit) {
                    return std::nullopt;
                }
                candidates.push_back({*limit, false});
            } else if (closed) {
                // The worker's value at a closed end is preferred, as it may be a surd. Without it
                // only a short decimal is accepted.
                std::optional<StudyNumber> y = PlainValue(f.At(end));
                for (const Cut& c : d.cuts) {
                    if (c.x == end && c.y) {
                        y = *c.y;
                    }
                }
                if (!y) {
                    return std::nullopt;
                }
                candidates.push_back({*y, true});
            } else if (RunsOff(f, end, side)) {
                // RunsOff has shown that f has no bound here; one sample close to the end tells
                // which infinity it goes to.
                const std::optional<double> y =
                    f.At(end + side * 1e-9 * std::max(1.0, std::fabs(end)));
                candidates.push_back({RoundedEnd{*y > 0 ? kInfinity : -kInfinity}, false});
            } else {
                const std::optional<StudyNumber> y = TendsTo(f, end, side);
                if (!y) {
                    return std::nullopt;
                }
                candidates.push_back({*y, false});
            }
        }
        // Only extrema strictly inside this interval count for it. Closed ends are already among
        // the candidates.
        for (const ExtremumValue& x : e.extrema) {
            if (InDomain(d, NumberValue(x.x), true) && NumberValue(x.x) > a &&
                NumberValue(x.x) < b) {
                candidates.push_back({x.y, true});
            }
        }
        const auto least = std::min_element(candidates.begin(), candidates.end(),
                                            [](const auto& p, const auto& q) {
                                                return NumberValue(p.value) < NumberValue(q.value);
                                            });
        const auto most = std::max_element(candidates.begin(), candidates.end(),
                                           [](const auto& p, const auto& q) {
                                               return NumberValue(p.value) < NumberValue(q.value);
                                           });
        // One value can be both a limit and an extremum, and the least or the greatest may be
        // found as either. The end is closed if any candidate with that value is attained. For x²
        // the two infinities and the attained 0 give [0; +∞).
        const auto attained = [&candidates](double v) {
            return std::any_of(candidates.begin(), candidates.end(), [v](const Candidate& c) {
                return c.attained && NumberValue(c.value) == v;
            });
        };
        images.push_back({least->value, most->value, attained(NumberValue(least->value)),
                          attained(NumberValue(most->value))});
    }
    // Each interval of the domain has its own image, and images may overlap. Sorted by their lower
    // ends, each needs comparing only with the last merged one.
    std::sort(images.begin(), images.end(), [](const auto& p, const auto& q) {
        return NumberValue(p.from) < NumberValue(q.from);
    });
    std::vector<IntervalValue> merged;
    for (const IntervalValue& i : images) {
        if (!merged.empty()) {
            IntervalValue& last = merged.back();
            const double last_to = NumberValue(last.to);
            const double from = NumberValue(i.from);
            // Images that only touch are joined when one of them holds the common value. For 1/x
            // the images (-∞; 0) and (0; +∞) both leave 0 out and stay apart.
            if (from < last_to || (from == last_to && (last.to_closed || i.from_closed))) {
                if (NumberValue(i.to) > last_to || (NumberValue(i.to) == last_to && i.to_closed)) {
                    last.to = i.to;
                    last.to_closed =
                        i.to_closed || (NumberValue(i.to) == last_to && last.to_closed);
                }
                continue;
            }
        }
        merged.push_back(i);
    }
    return merged;
}

// The exact factor α of a linear argument αx + β of a trigonometric function, as a fraction
// with a small denominator.
std::optional<mpq_class> LinearFactor(const Function& f, int node) {
    // The tree is cut after the argument's node, which makes that node the last, so evaluating the
    // copy gives the argument alone.
    FunctionTree part = f.tree();
    part.nodes.resize(std::size_t(node) + 1);
    const auto u = [&](double x) { return ValueAt(part, x, f.parameters()); };
    const std::optional<double> u0 = u(0), u1 = u(1), u2 = u(-2.5), u3 = u(7.25);
    if (!u0 || !u1 || !u2 || !u3) {
        return std::nullopt;
    }
    // The slope comes from 0 and 1 and is tested at two other points. For 2x + 1 the values 1 and
    // 3 give 2, and at -2.5 the value -4 differs from 1 by -5, as it should.
    const double alpha = *u1 - *u0;
    if (alpha == 0 || !Near(*u2 - *u0, -2.5 * alpha, 1e-10) ||
        !Near(*u3 - *u0, 7.25 * alpha, 1e-10)) {
        return std::nullopt;
    }
    for (long den = 1; den <= 1000; ++den) {
        // The sign is dropped, since it does not change the period. A factor such as π, in
        // sin(πx), matches no denominator up to 1000 and gives nothing, as its period is no
        // rational multiple of π.
        const double num = std::round(std::fabs(alpha) * double(den));
        if (num >= 1 && Near(num / double(den), std::fabs(alpha), 1e-12)) {
            return mpq_class(long(num), den);
        }
    }
    return std::nullopt;
}

bool HasPeriod(const Function& f, double t) {
    // Compares 61 points with their shifted ones. Both must be undefined together or have near
    // values, so a period has to carry the gaps of the domain along too.
    for (int i = -30; i <= 30; ++i) {
        const double x = i * 0.7313 + 0.05;
        const std::optional<double> y = f.At(x);
        const std::optional<double> shifted = f.At(x + t);
        if (y.has_value() != shifted.has_value() || (y && !Near(*y, *shifted, 1e-8))) {
            return false;
        }
    }
    return true;
}

// The least period as a multiple of π: each sine's, cosine's, tangent's and cotangent's own, their
// common multiple, and the least part of it that the function repeats after.
Period PeriodOf(const Function& f) {
    Period p;
    std::optional<mpq_class> common;
    // The periods are kept in units of π: 2/α for a sine or cosine and 1/α for a tangent or
    // cotangent. Other nodes add nothing, and HasPeriod judges the whole function later.
    for (const Node& n : f.tree().nodes) {
        if (n.kind != NodeKind::Function) {
            continue;
        }
        const bool full = n.function == NamedFunction::Sin || n.function == NamedFunction::Cos;
        const bool half = n.function == NamedFunction::Tg || n.function == NamedFunction::Ctg;
        if (!full && !half) {
            continue;
        }
        const std::optional<mpq_class> alpha = LinearFactor(f, n.first);
        if (!alpha) {
            // An argument such as x² has no period of its own. This returns without exact, so the
            // numeric line stays.
            return p;
        }
        const mpq_class own = mpq_class(full ? 2 : 1) / *alpha;
        if (!common) {
            common = own;
        } else {
            // The common multiple of fractions is the multiple of the numerators over the common
            // divisor of the denominators. sin 2x + cos 3x has 1 and 2/3, which gives 2/1, so 2π.
            mpz_class num, den;
            mpz_lcm(num.get_mpz_t(), common->get_num().get_mpz_t(), own.get_num().get_mpz_t());
            mpz_gcd(den.get_mpz_t(), common->get_den().get_mpz_t(), own.get_den().get_mpz_t());
            common = mpq_class(num, den);
            common->canonicalize();
        }
    }
    if (!common) {
        p.exact = true;  // no period: nothing of it repeats
        return p;
    }
    // The parts repeat but the whole need not, as in x + sin x. That is an exact answer with no
    // period.
    if (!HasPeriod(f, common->get_d() * std::numbers::pi)) {
        p.exact = true;
        return p;
    }
    // Larger divisors come first, so the first part that works is the least of those tried. sin²x
    // starts from 2π and stops at k = 2 with π. k = 1 repeats the check just passed, so one of the
    // rounds returns.
    for (int k = 24; k >= 1; --k) {
        const mpq_class part = *common / k;
        if (HasPeriod(f, part.get_d() * std::numbers::pi)) {
            p.period = PiMultiple{part, false};
            p.exact = true;
            return p;
        }
    }
    return p;
}

Parity ParityOf(const Function& f) {
    bool even = true;
    bool odd = true;
    for (int i = 1; i <= 60; ++i) {
        // Sixty points, every third taken eleven times as far out, so that both near and distant
        // behaviour counts. Points where neither x nor -x is in the domain say nothing and are
        // passed over.
        const double x = i * 0.4171 * (i % 3 == 0 ? 11 : 1);
        const std::optional<double> y = f.At(x);
        const std::optional<double> mirror = f.At(-x);
        if (y.has_value() != mirror.has_value()) {
            return Parity::Neither;
        }
        if (y) {
            even = even && Near(*y, *mirror, 1e-9);
            odd = odd && Near(*y, -*mirror, 1e-9);
        }
    }
    return even && odd ? Parity::Both : even ? Parity::Even : odd ? Parity::Odd : Parity::Neither;
}

// Compares the worker's formula with difference quotients of f at up to 51 points. A single clear
// disagreement rejects it.
bool DerivativeHolds(const Function& f, const Domain& d, const Exact& derivative) {
    int checked = 0;
    for (int i = -25; i <= 25; ++i) {
        const double x = i * 0.3917 + 0.01;
        // Only an exact domain with intervals can rule out a point beforehand. In the other cases
        // an undefined neighbour makes the quotient empty and the point is passed over.
        if (d.exact && !d.periodic && !InDomain(d, x, true)) {
            continue;
        }
        const auto slope = [&f, x](double h) -> std::optional<double> {
            const std::optional<double> left = f.At(x - h);
            const std::optional<double> right = f.At(x + h);
            if (!left || !right) {
                return std::nullopt;
            }
            return (*right - *left) / (2 * h);
        };
        const double h = 1e-7 * std::max(1.0, std::fabs(x));
        const std::optional<double> fine = slope(h);
        const std::optional<double> coarse = slope(10 * h);
        const double exact = ExactNumber(derivative, x);
        // Where the two steps disagree, the graph bends too sharply there to tell.
        if (!fine || !coarse || !std::isfinite(exact) || !Near(*fine, *coarse, 1e-4)) {
            continue;
        }
        if (!Near(*fine, exact, 1e-4)) {
            return false;
        }
        ++checked;
    }
    // Passed-over points prove nothing, so at least five must have been compared before the
    // formula is accepted.
    return checked >= 5;
}

// A cut of one period: a member of a family of zeros, extrema or poles, as a multiple of π.
struct PeriodCut {
    // A fraction in units of π, so that members of different families are compared exactly and not
    // through doubles.
    mpq_class at;
    bool pole;
};

// The pieces of one period between the members of the families: from the least member within
// [-T/2; T/2) on, each to the next, the last to the first one period on. Nothing where a family's
// step does not divide the period.
std::optional<std::vector<std::pair<PeriodCut, PeriodCut>>> PeriodPieces(
    const std::vector<std::pair<PiFamily, bool>>& families, const mpq_class& period) {
    std::vector<PeriodCut> cuts;
    const mpq_class low = -period / 2;
    for (const auto& [family, pole] : families) {
        // The family must fit a whole number of times into the period, or the pieces would not
        // repeat. The bound of 64 keeps the list of cuts short.
        const mpq_class count = period / family.step;
        if (count.get_den() != 1 || count > 64) {
            return std::nullopt;
        }
        mpq_class m = family.phase;
        // Brings m to the least member not below -T/2, whatever the phase was. With T = 2 and the
        // family πn, m goes from 0 down to -2 and back up to -1; the cuts are then -1 and 0.
        while (m >= low) {
            m -= family.step;
        }
        while (m < low) {
            m += family.step;
        }
        for (; m < low + period; m += family.step) {
            cuts.push_back({m, pole});
        }
    }
    std::sort(cuts.begin(), cuts.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
    cuts.erase(std::unique(cuts.begin(), cuts.end(),
                           [](const auto& a, const auto& b) { return a.at == b.at; }),
               cuts.end());
    if (cuts.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<PeriodCut, PeriodCut>> pieces;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        // The last piece ends at the first cut one period on, so the pieces cover the whole
        // period: cuts -1 and 0 with T = 2 give (-1; 0) and (0; 1).
        PeriodCut next = i + 1 < cuts.size() ? cuts[i + 1] : cuts.front();
        if (i + 1 == cuts.size()) {
            next.at += period;
        }
        pieces.push_back({cuts[i], next});
    }
    return pieces;
}

// f at points of (a; b)·π, a fraction t of the way each.
std::vector<std::optional<double>> ValuesWithin(const Function& f, const mpq_class& a,
                                                const mpq_class& b) {
    std::vector<std::optional<double>> values;
    // The fractions keep clear of both ends, where there is a zero, an extremum or a pole and a
    // sign or a trend cannot be read.
    for (double t : {0.02, 0.2, 0.4, 0.6, 0.8, 0.98}) {
        const mpq_class width = b - a;
        values.push_back(f.At((a.get_d() + width.get_d() * t) * std::numbers::pi));
    }
    return values;
}

// The sign and the trend over one period, repeating for every integer n, where zeros, extrema
// and poles are families of multiples of π.
bool PeriodicSignAndTrend(const Function& f, const std::vector<StudyNumber>& zeros,
                          const std::vector<ExtremumValue>& extrema,
                          const std::vector<StudyNumber>& poles, const mpq_class& period,
                          StudyValues& v) {
    // Poles cut both lists, zeros only the one for the sign and extrema only the one for the
    // trend. Each of them must be a family of multiples of π, otherwise the function gives up.
    std::vector<std::pair<PiFamily, bool>> sign_cuts;
    std::vector<std::pair<PiFamily, bool>> trend_cuts;
    for (const StudyNumber& pole : poles) {
        const PiFamily* family = std::get_if<PiFamily>(&pole);
        if (family == nullptr) {
            return false;
        }
        sign_cuts.push_back({*family, true});
        trend_cuts.push_back({*family, true});
    }
    for (const StudyNumber& zero : zeros) {
        const PiFamily* family = std::get_if<PiFamily>(&zero);
        if (family == nullptr) {
            return false;
        }
        sign_cuts.push_back({*family, false});
    }
    for (const ExtremumValue& e : extrema) {
        const PiFamily* family = std::get_if<PiFamily>(&e.x);
        if (family == nullptr) {
            return false;
        }
        trend_cuts.push_back({*family, false});
    }
    const auto sign_pieces = PeriodPieces(sign_cuts, period);
    const auto trend_pieces = PeriodPieces(trend_cuts, period);
    // Either list may be empty of cuts, or hold a step that does not divide the period. Then there
    // are no pieces to study.
    if (!sign_pieces || !trend_pieces) {
        return false;
    }
    // A cut found in one period stands for all its shifts, so each end is written as a family
    // whose step is the whole period.
    const auto family_at = [&period](const mpq_class& at) { return PiFamily{at, period}; };
    std::vector<IntervalValue> positive, negative;
    for (const auto& [a, b] : *sign_pieces) {
        int sign = 0;
        for (const std::optional<double>& y : ValuesWithin(f, a.at, b.at)) {
            // An undefined or zero sample means that a gap or a root is not among the cuts.
            const int s = !y || *y == 0 ? 0 : *y > 0 ? 1 : -1;
            if (s == 0 || (sign != 0 && s != sign)) {
                return false;
            }
            sign = s;
        }
        (sign > 0 ? positive : negative)
            .push_back({family_at(a.at), family_at(b.at), false, false});
    }
    std::vector<TrendValue> trends;
    for (const auto& [a, b] : *trend_pieces) {
        const std::vector<std::optional<double>> values = ValuesWithin(f, a.at, b.at);
        int rises = 0;
        int falls = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (!values[i]) {
                return false;
            }
            if (i > 0) {
                rises += *values[i] > *values[i - 1];
                falls += *values[i] < *values[i - 1];
            }
        }
        // Rises and falls together show a missed extremum, and neither shows a flat piece. Both
        // are refused.
        if ((rises > 0) == (falls > 0)) {
            return false;
        }
        // An extremum belongs to the monotone pieces on both of its sides, while a pole belongs to
        // none.
        trends.push_back({{family_at(a.at), family_at(b.at), !a.pole, !b.pole},
                          rises > 0 ? Trend::Increasing : Trend::Decreasing});
    }
    // The study is changed only after both parts have held, so returning false leaves v as the
    // caller passed it.
    v.positive = positive;
    v.negative = negative;
    v.trends = trends;
    v.every_integer = true;
    return true;
}

// f″ smaller than this is taken for no sign at all: rounding, or a tail beyond doubles.
constexpr double kFlat = 1e-12;

int SignOf(double v) {
    return v > kFlat ? 1 : v < -kFlat ? -1 : 0;
}

// f is a straight line on (a; b): its samples there lie on one.
bool StraightOn(const Function& f, double a, double b) {
    std::vector<double> xs = Inside(a, b);
    // The two leftmost samples give the slope and the others are compared with that line, so the
    // order has to be fixed first. Inside gives at least six points, which makes the first two
    // available.
    std::sort(xs.begin(), xs.end());
    std::vector<double> ys;
    for (const double x : xs) {
        const std::optional<double> y = f.At(x);
        if (!y) {
            return false;
        }
        ys.push_back(*y);
    }
    const double slope = (ys[1] - ys[0]) / (xs[1] - xs[0]);
    for (std::size_t i = 2; i < xs.size(); ++i) {
        const double line = ys[0] + slope * (xs[i] - xs[0]);
        if (!Near(ys[i], line, 1e-9)) {
            return false;
        }
    }
    return true;
}

// The sign f″ keeps on (a; b): +1 or −1, 0 on a straight piece; nothing where the samples
// disagree or f″ has no value. f″ worked out from f's own formula loses its digits beside a
// corner, where a straight piece of |x - 2| has f″ of 1e-10 rather than 0: such a piece is known
// by f itself.
std::optional<int> BendOn(const Function& f, const Function& f2, double a, double b) {
    // This test on f comes before f″ is looked at, because on a straight piece f″ may hold nothing
    // but rounding with a sign.
    if (StraightOn(f, a, b)) {
        return 0;
    }
    int sign = 0;
    for (const double x : Inside(a, b)) {
        const auto beside = [x](double end) {
            // Samples this close to an end carry the rounding described above and are passed over.
            // For an infinite end both sides of the comparison are infinite, so it is false and no
            // sample is lost.
            return std::fabs(x - end) < 1e-5 * std::max(1.0, std::fabs(end));
        };
        if (beside(a) || beside(b)) {
            continue;
        }
        const std::optional<double> v = f2.At(x);
        if (!v) {
            return std::nullopt;
        }
        const int s = SignOf(*v);
        if (s != 0 && sign != 0 && s != sign) {
            return std::nullopt;
        }
        // A sample too flat to have a sign neither sets nor contradicts the one found so far, so a
        // long vanishing tail does not spoil the piece.
        sign = s != 0 ? s : sign;
    }
    // Curved, but f″ too small everywhere to tell which way.
    if (sign == 0) {
        return std::nullopt;
    }
    return sign;
}

// f is continuous at x and has a tangent there, a vertical one among them (∛x at 0): the
// difference quotients on either side agree, or both run off with one sign. Two steps tell a
// quotient settling from one running off, and f's steps shrinking from a jump.
bool SmoothAt(const Function& f, double x) {
    const std::optional<double> y = f.At(x);
    if (!y) {
        return false;
    }
    const double scale = std::max(1.0, std::fabs(x));
    struct Side {
        double far_slope;
        double near_slope;
    };
    std::vector<Side> sides;
    for (const double side : {-1.0, 1.0}) {
        const double far = side * 1e-3 * scale;
        const double near = side * 1e-6 * scale;
        const std::optional<double> at_far = f.At(x + far);
        const std::optional<double> at_near = f.At(x + near);
        if (!at_far || !at_near) {
            return false;
        }
        const double step_far = std::fabs(*at_far - *y);
        const double step_near = std::fabs(*at_near - *y);
        // For a continuous f the step at 1e-6 must be at most half of the step at 1e-3; at a jump
        // both stay about as large as the jump. ∛x at 0 has 0.1 and 0.01 and passes.
        if (!std::isfinite(step_far) ||
            step_near > 0.5 * step_far + 1e-9 * std::max(1.0, std::fabs(*y))) {
            return false;
        }
        sides.push_back({(*at_far - *y) / far, (*at_near - *y) / near});
    }
    // For ∛x the slopes are 100 and 1e4, so both sides run off with the same sign and the tangent
    // is vertical. √|x| runs off with opposite signs, which is a cusp.
    const auto runs_off = [](const Side& s) {
        return std::fabs(s.near_slope) > 1e3 &&
               std::fabs(s.near_slope) > 10 * std::fabs(s.far_slope);
    };
    const double left = sides[0].near_slope;
    const double right = sides[1].near_slope;
    if (runs_off(sides[0]) && runs_off(sides[1])) {
        return (left > 0) == (right > 0);
    }
    // Ordinary slopes must agree within one part in a hundred. |x| has -1 and 1 at 0, so the
    // corner is refused.
    return std::fabs(left - right) <= 1e-2 * std::max({1.0, std::fabs(left), std::fabs(right)});
}

// The samples of f″ across the plot's segment agree with the signs found on the curved pieces:
// none of its sign changes was missed. `sign_at` gives the sign found at x, or nothing beside a
// cut.
template <class SignAt>
bool AgreesAcrossTheSegment(const Function& f, const Function& f2, SignAt sign_at) {
    // 2001 points a hundredth apart, from -9.9987 to 10.0013. The small shift keeps them off round
    // numbers, where cuts often lie.
    for (int i = 0; i <= 2000; ++i) {
        const double x = -10 + i * 0.01 + 0.0013;
        const std::optional<int> found = sign_at(x);
        if (!found || !f.Defined(x)) {
            continue;
        }
        const std::optional<double> v = f2.At(x);
        if (!v) {
            continue;
        }
        // A straight piece was known by f itself.
        const int s = SignOf(*v);
        if (s != 0 && *found != 0 && s != *found) {
            return false;
        }
    }
    return true;
}

// A periodic function's convexity over one period, for every integer n: f″'s zeros and the
// poles are families of multiples of π, and the pieces between them repeat.
std::optional<ConvexityValue> PeriodicConvexity(const Function& f, const Function& f2,
                                                const Domain& d, const ExactAnswer& answer) {
    // Works in three steps: it collects the families that can cut the period, reads the sign of f″
    // on each piece, and joins neighbours of one sign. The result stands only if the samples
    // across the segment agree.
    const Period period = PeriodOf(f);
    if (!period.period || !std::holds_alternative<PiMultiple>(*period.period)) {
        return std::nullopt;
    }
    const mpq_class t = std::get<PiMultiple>(*period.period).q;
    std::vector<std::pair<PiFamily, bool>> cuts;
    for (const ExactPoint& p : answer.inflection) {
        const std::optional<PiFamily> family = PiFamilyOf(p.x.value);
        if (!family) {
            return std::nullopt;
        }
        int in = 0;
        // Thirteen members are looked at. Each one in the domain must be a zero of f″, and their
        // number tells whether the family lies in the domain wholly, not at all, or in part.
        for (int n = -6; n <= 6; ++n) {
            const double x = mpq_class(family->phase + family->step * n).get_d() * std::numbers::pi;
            if (!f.Defined(x)) {
                continue;
            }
            if (!f2.ZeroAt(x)) {
                return std::nullopt;
            }
            ++in;
        }
        // Giac's solutions outside the domain are none of its points; some of them in it and
        // some out is no family this study writes.
        if (in == 13) {
            cuts.push_back({*family, false});
        } else if (in != 0) {
            return std::nullopt;
        }
    }
    for (const StudyNumber& x : d.excluded) {
        const StudyNumber pole = FamilyNumber(x);
        if (!std::holds_alternative<PiFamily>(pole)) {
            return std::nullopt;
        }
        cuts.push_back({std::get<PiFamily>(pole), true});
    }
    const auto pieces = PeriodPieces(cuts, t);
    if (!pieces) {
        return std::nullopt;
    }
    std::vector<int> signs;
    for (const auto& [a, b] : *pieces) {
        int sign = 0;
        for (const std::optional<double>& v : ValuesWithin(f2, a.at, b.at)) {
            const int s = v ? SignOf(*v) : 0;
            // No sample may be too flat for a sign here, as a piece of one period has no long
            // tails that would excuse it.
            if (s == 0 || (sign != 0 && s != sign)) {
                return std::nullopt;
            }
            sign = s;
        }
        signs.push_back(sign);
    }
    const std::size_t count = pieces->size();
    // Piece i begins at the cut where piece i − 1 (the last, for the first) ends.
    const auto changes_at = [&](std::size_t i) {
        const PeriodCut& cut = (*pieces)[i].first;
        return cut.pole || signs[i] != signs[(i + count - 1) % count];
    };
    // The joining starts at a cut where something changes, so that no run of equal signs is split
    // by the start of the list. With no such cut there is nothing to write as pieces.
    std::size_t start = 0;
    while (start < count && !changes_at(start)) {
        ++start;
    }
    if (start == count) {
        return std::nullopt;
    }
    ConvexityValue c;
    c.every_integer = true;
    const mpq_class low = -t / 2;
    // Each round takes one run of pieces with the same sign. For sin x with T = 2, f″ is -sin x:
    // (-1; 0) is positive and goes to down, (0; 1) is negative and goes to up.
    for (std::size_t k = 0; k < count;) {
        const std::size_t first = (start + k) % count;
        mpq_class from = (*pieces)[first].first.at;
        mpq_class to = (*pieces)[first].second.at;
        // Past the end of the list the index starts again from the front, so both ends move on by
        // one period and the run stays in one stretch.
        if (start + k >= count) {
            from += t;
            to += t;
        }
        std::size_t next = k + 1;
        while (next < count && !changes_at((start + next) % count)) {
            const std::size_t i = (start + next) % count;
            to = (*pieces)[i].second.at + (start + next >= count ? t : mpq_class(0));
            ++next;
        }
        // Moves the run back by whole periods until it begins within [-T/2; T/2), the same window
        // the cuts were taken from.
        while (from >= low + t) {
            from -= t;
            to -= t;
        }
        (signs[first] > 0 ? c.down : c.up)
            .push_back({PiFamily{from, t}, PiFamily{to, t}, false, false});
        k = next;
    }
    // The zeros where the sign changes; a family whose members all are, as itself, written as the
    // zeros are.
    for (const auto& [family, pole] : cuts) {
        if (pole) {
            continue;
        }
        std::vector<mpq_class> members;
        bool all = true;
        for (std::size_t i = 0; i < count; ++i) {
            const PeriodCut& cut = (*pieces)[i].first;
            // A whole number of steps means that the cut belongs to this family. The fractions are
            // exact, so no tolerance is needed.
            const mpq_class steps = (cut.at - family.phase) / family.step;
            if (cut.pole || steps.get_den() != 1) {
                continue;
            }
            const double x = cut.at.get_d() * std::numbers::pi;
            if (changes_at(i) && SmoothAt(f, x)) {
                members.push_back(cut.at);
            } else {
                all = false;
            }
        }
        // For sin x the sign changes at both cuts, so πn is written as one family. If only some
        // members are inflections, each of them becomes its own family with the step T.
        if (all && !members.empty()) {
            c.inflections.push_back(family);
            continue;
        }
        for (const mpq_class& m : members) {
            c.inflections.push_back(PiFamily{m, t});
        }
    }
    const auto sign_at = [&](double x) -> std::optional<int> {
        double u = x / std::numbers::pi;
        const double from = (*pieces)[0].first.at.get_d();
        const double size = t.get_d();
        // Brings x, in units of π, into the period that begins at the first cut. Within 1e-6 of a
        // cut no sign is given, so rounding cannot choose the wrong piece.
        u -= std::floor((u - from) / size) * size;
        for (std::size_t i = 0; i < count; ++i) {
            const double a = (*pieces)[i].first.at.get_d();
            const double b = (*pieces)[i].second.at.get_d();
            if (u > a + 1e-6 && u < b - 1e-6) {
                return signs[i];
            }
        }
        return std::nullopt;
    };
    if (!AgreesAcrossTheSegment(f, f2, sign_at)) {
        return std::nullopt;
    }
    return c;
}

// f is continuous at x with the worker's value y there, f″ has no value at x but has on either
// side close by.
bool UndefinedBetween(const Function& f, const Function& f2, double x, double y) {
    const std::optional<double> value = f.At(x);
    if (!value || !Near(*value, y, 1e-7) || f2.Defined(x)) {
        return false;
    }
    // Both neighbours must have f″, which separates a single point without a value, as ∛x at 0,
    // from the edge of a region without one.
    const double h = 1e-6 * std::max(1.0, std::fabs(x));
    return f2.Defined(x - h) && f2.Defined(x + h);
}

// Where f″ is positive, negative, and changes its sign, over the whole domain: the domain's
// pieces cut at f″'s checked zeros, where it has no value, and at the domain's own cuts, the sign
// of f″ sampled on each.
// An inflection point is one of the domain where f has a tangent and f″ changes its sign, so a
// zero where it keeps it (x⁴ at 0) is none, and neither is a pole or a corner.
std::optional<ConvexityValue> ConvexityOf(const Function& f, const Function& f2, const Domain& d,
                                          const ExactAnswer& answer) {
    // Both the zeros of f″ and the domain must be settled, since together they supply the cuts.
    // Every later refusal also returns nothing, and no partly checked list is handed on.
    if (!answer.inflection_found || !d.exact) {
        return std::nullopt;
    }
    const bool families =
        std::any_of(answer.inflection.begin(), answer.inflection.end(),
                    [](const ExactPoint& p) { return UsesEveryInteger(p.x.value); });
    if (d.periodic || families) {
        return PeriodicConvexity(f, f2, d, answer);
    }
    struct Bend {
        double x;
        StudyNumber form;
    };
    // Collects every place inside the domain where the sign may change: checked zeros of f″, the
    // domain's cuts, and points where f″ has no value. A place where it does not change does no
    // harm, as the pieces are joined again later.
    std::vector<Bend> bends;
    for (const ExactPoint& p : answer.inflection) {
        const double x = p.x.decimal;
        if (!std::isfinite(x)) {
            return std::nullopt;
        }
        if (!InDomain(d, x, true)) {
            // A solution outside the domain, or at one of its ends, parts nothing and is passed
            // over. One inside it that fails on f or f″ rejects the whole answer.
            continue;
        }
        const std::optional<double> y = f.At(x);
        if (!f2.ZeroAt(x) || !y || (std::isfinite(p.y.decimal) && !Near(*y, p.y.decimal, 1e-7))) {
            return std::nullopt;
        }
        bends.push_back({x, FormOf(p.x)});
    }
    for (const Cut& cut : d.cuts) {
        if (InDomain(d, cut.x, true)) {
            bends.push_back({cut.x, cut.form});
        }
    }
    // Where f″ has no value inside the domain, its sign may change too (∛x at 0). A candidate
    // where f″ has one is none of them, and its pieces' samples show whatever it hides.
    for (const ExactPoint& p :
         answer.singular_found ? answer.singular : std::vector<ExactPoint>{}) {
        const double x = p.x.decimal;
        if (std::isfinite(x) && InDomain(d, x, true) && UndefinedBetween(f, f2, x, p.y.decimal)) {
            bends.push_back({x, FormOf(p.x)});
        }
    }
    // The same point can come from two sources. The order of equal ones is kept, so the form from
    // the earlier source is the one that stays.
    std::stable_sort(bends.begin(), bends.end(),
                     [](const Bend& a, const Bend& b) { return a.x < b.x; });
    bends.erase(std::unique(bends.begin(), bends.end(),
                            [](const Bend& a, const Bend& b) { return Near(a.x, b.x, 1e-12); }),
                bends.end());
    ConvexityValue c;
    // Each piece's ends and sign, for the check across the segment.
    std::vector<std::tuple<double, double, int>> found;
    for (const IntervalValue& interval : d.intervals) {
        const auto [a, b] = Ends(interval);
        // A single point of the domain has no inside to bend.
        if (!(a < b)) {
            continue;
        }
        // signs[k] will belong to the piece from ends[k] to ends[k + 1]. The loops below use this
        // numbering, with ends one longer than signs.
        std::vector<std::pair<double, StudyNumber>> ends{{a, interval.from}};
        for (const Bend& bend : bends) {
            if (bend.x > a && bend.x < b) {
                ends.push_back({bend.x, bend.form});
            }
        }
        ends.push_back({b, interval.to});
        std::vector<int> signs;
        for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
            const std::optional<int> sign = BendOn(f, f2, ends[k].first, ends[k + 1].first);
            if (!sign) {
                return std::nullopt;
            }
            signs.push_back(*sign);
            found.push_back({ends[k].first, ends[k + 1].first, *sign});
        }
        for (std::size_t k = 1; k < signs.size(); ++k) {
            // x³ has -1 and then 1 around 0 and a tangent there, so 0 is listed. Next to a
            // straight piece the sign is 0, and its end is no inflection point.
            if (signs[k - 1] != 0 && signs[k] != 0 && signs[k - 1] != signs[k] &&
                SmoothAt(f, ends[k].first)) {
                c.inflections.push_back(ends[k].second);
            }
        }
        // Neighbouring pieces of one sign are one where f has a tangent between them (not at a
        // corner or a cusp, as |x|^|x|'s at 0); an end of the domain is in it where f″ is.
        for (std::size_t k = 0; k < signs.size();) {
            // next stops at the first piece that cannot be joined. x⁴ has two positive pieces
            // around 0 and becomes one interval over all of ℝ.
            std::size_t next = k + 1;
            while (next < signs.size() && signs[next] == signs[k] &&
                   SmoothAt(f, ends[next].first)) {
                ++next;
            }
            // A straight piece is written in neither list.
            if (signs[k] != 0) {
                const bool from_closed = k == 0 && interval.from_closed && f2.Defined(a);
                const bool to_closed = next == signs.size() && interval.to_closed && f2.Defined(b);
                (signs[k] > 0 ? c.down : c.up)
                    .push_back({ends[k].second, ends[next].second, from_closed, to_closed});
            }
            k = next;
        }
    }
    // Used only for the check across the segment. Beside the cuts it gives nothing, because f″
    // there may be lost in rounding.
    const auto sign_at = [&found](double x) -> std::optional<int> {
        for (const auto& [a, b, sign] : found) {
            const double margin = 1e-6 * std::max(1.0, std::fabs(x));
            if (x > a + margin && x < b - margin) {
                return sign;
            }
        }
        return std::nullopt;
    };
    if (!AgreesAcrossTheSegment(f, f2, sign_at)) {
        return std::nullopt;
    }
    return c;
}

}  // namespace

// Prepares the question for the worker, or gives nothing where the curve cannot be asked about:
// its family has an exact study already, or it is a relation, or its tree is unusable.
std::optional<ExactRequest> TypedStudyRequest(const CurveSource& source) {
    // A relation's traced side is no function a pupil studies.
    if (ExactStudyOf(source.family) != nullptr || source.family == Family::Relation) {
        return std::nullopt;
    }
    const CurveFunction function(source);
    const FunctionTree* tree = function.Tree();
    if (tree == nullptr || tree->nodes.empty()) {
        return std::nullopt;
    }
    // A formula with a fault, a rewritten part or a number beyond doubles is not sent.
    for (const Node& n : tree->nodes) {
        if (n.kind == NodeKind::Fault || n.kind == NodeKind::Rewritten ||
            (n.kind == NodeKind::Number && !std::isfinite(n.value))) {
            return std::nullopt;
        }
    }
    ExactRequest request = MakeExactRequest(*tree, source.parameters);
    request.boundaries = DomainBoundaries(*tree);
    return request;
}

// Starts from the numeric study and replaces one property at a time, each only after the worker's
// answer has been checked on f. What is not proved keeps its numeric line and is named in
// not_exact. The order matters: the zeros use the domain's cuts, the sign and the trend use the
// zeros and extrema, and the range uses the domain, extrema and sides.
StudyValues ExactTypedValues(const CurveSource& source, StudyValues v, const ExactRequest& request,
                             const ExactAnswer& answer) {
    (void)request;
    // With a refused request, no properties to replace or a function defined nowhere, the numeric
    // study goes back unchanged.
    if (!answer.refused.empty() || !v.has_properties || !v.nowhere_defined.empty()) {
        return v;
    }
    const CurveFunction curve_function(source);
    if (curve_function.Tree() == nullptr) {
        return v;
    }
    // f keeps a reference into curve_function's tree, so curve_function must stay alive until the
    // end of this function.
    const Function f(*curve_function.Tree(), source.parameters);
    std::vector<std::string Properties::*> not_exact;
    const auto keep_numeric = [&not_exact](std::string Properties::*line) {
        not_exact.push_back(line);
    };

    const Domain d = DomainOf(f, answer);
    if (d.exact) {
        v.domain = d.intervals;
        for (const StudyNumber& x : d.excluded) {
            v.domain_excluded.push_back(FamilyNumber(x));
        }
        if (d.periodic) {
            // A periodic domain is written as the whole line with the excluded families beside it,
            // since its intervals cannot be listed.
            v.domain = {{RoundedEnd{-kInfinity}, RoundedEnd{kInfinity}, false, false}};
        }
    } else {
        keep_numeric(&Properties::domain);
    }

    // v is passed as the numeric study while its zeros are still the numeric ones. The extrema and
    // the asymptotes below are likewise compared before they are replaced.
    const ExactZeros z = ZerosOf(f, answer, v, d.cuts);
    const std::vector<PointValue> numeric_points = v.points;
    if (z.exact && !v.zero_everywhere) {
        v.zeros = z.zeros;
        v.zeros_every_integer = z.every_integer;
        // Two roots c ± d√r are written as one pair, as the families write theirs.
        if (z.zeros.size() == 2 && std::holds_alternative<Surd>(z.zeros[0]) &&
            std::holds_alternative<Surd>(z.zeros[1])) {
            const Surd& a = std::get<Surd>(z.zeros[0]);
            const Surd& b = std::get<Surd>(z.zeros[1]);
            // For 1 - √2 and 1 + √2 the rational parts and radicands agree and the coefficients
            // are -1 and 1, so the pair is 1 ± 1·√2.
            if (a.rational == b.rational && a.radicand == b.radicand &&
                a.coefficient == -b.coefficient) {
                v.root_pair = RootPairValue{a.rational, abs(a.coefficient), a.radicand};
            }
        }
        if (!z.every_integer) {
            // The points listed for the segment [-10; 10] must show the same zeros as the line
            // above, so the numeric ones are taken out first. For families the numeric points
            // stay.
            std::erase_if(v.points, [](const PointValue& p) { return p.kind == PointKind::Zero; });
            for (const StudyNumber& x : z.zeros) {
                if (NumberValue(x) >= -10 && NumberValue(x) <= 10) {
                    v.points.push_back({PointKind::Zero, x, Calculated{0}});
                }
            }
        }
    } else if (!v.zero_everywhere) {
        keep_numeric(&Properties::zeros);
    }

    const ExactExtrema e = ExtremaOf(f, d, answer, v);
    if (e.exact) {
        v.extrema = e.extrema;
        std::erase_if(v.points, [](const PointValue& p) {
            return p.kind == PointKind::Maximum || p.kind == PointKind::Minimum;
        });
        for (const ExtremumValue& x : e.extrema) {
            if (NumberValue(x.x) >= -10 && NumberValue(x.x) <= 10) {
                v.points.push_back({x.maximum ? PointKind::Maximum : PointKind::Minimum, x.x, x.y});
            }
        }
    } else {
        keep_numeric(&Properties::extrema);
    }

    // The sign between the zeros, the trend between the extrema.
    bool sign_exact = d.exact && !d.periodic && z.exact && !z.every_integer && !v.zero_everywhere;
    if (sign_exact) {
        std::vector<IntervalValue> positive, negative;
        for (const IntervalValue& piece : Pieces(d, z.zeros, false)) {
            const auto [a, b] = Ends(piece);
            if (a == b) {
                continue;
            }
            const int sign = SignOn(f, piece);
            // One undecided piece makes the whole line inexact. The lists are local, so nothing of
            // them reaches v.
            if (sign == 0) {
                sign_exact = false;
                break;
            }
            IntervalValue open = piece;
            // A zero is neither positive nor negative.
            for (const double x : z.xs) {
                // A zero may lie at a closed end of the domain: √x is 0 at 0, so its positive
                // interval is (0; +∞) although the domain holds 0.
                open.from_closed = open.from_closed && x != a;
                open.to_closed = open.to_closed && x != b;
            }
            (sign > 0 ? positive : negative).push_back(open);
        }
        if (sign_exact) {
            v.positive = positive;
            v.negative = negative;
        }
    }
    // A periodic function's, over one period for every integer n.
    bool periodic_exact = false;
    // The periodic study settles the sign and the trend together, so it needs exact zeros and
    // exact extrema both. Its success is remembered in periodic_exact, so that the monotonicity
    // line is not marked as numeric below.
    if (!sign_exact && d.exact && z.exact && z.every_integer && e.exact && !v.any_period) {
        const Period period = PeriodOf(f);
        std::vector<StudyNumber> poles;
        for (const StudyNumber& x : d.excluded) {
            poles.push_back(FamilyNumber(x));
        }
        if (period.period && std::holds_alternative<PiMultiple>(*period.period)) {
            periodic_exact = PeriodicSignAndTrend(f, z.zeros, e.extrema, poles,
                                                  std::get<PiMultiple>(*period.period).q, v);
        }
        sign_exact = periodic_exact;
    }
    if (!sign_exact && !v.zero_everywhere) {
        keep_numeric(&Properties::sign);
    }
    bool trend_exact = d.exact && !d.periodic && e.exact && !v.any_period &&
                       std::none_of(e.extrema.begin(), e.extrema.end(), [](const auto& x) {
                           return std::holds_alternative<PiFamily>(x.x);
                       });
    if (trend_exact) {
        std::vector<StudyNumber> at;
        for (const ExtremumValue& x : e.extrema) {
            at.push_back(x.x);
        }
        std::vector<TrendValue> trends;
        // The pieces are closed at the extrema: x² falls on (-∞; 0] and rises on [0; +∞).
        for (const IntervalValue& piece : Pieces(d, at, true)) {
            const auto [a, b] = Ends(piece);
            if (a == b) {
                continue;
            }
            const std::optional<Trend> trend = TrendOn(f, piece);
            if (!trend) {
                trend_exact = false;
                break;
            }
            trends.push_back({piece, *trend});
        }
        if (trend_exact) {
            v.trends = trends;
        }
    }
    if (!trend_exact && !v.any_period && !periodic_exact) {
        keep_numeric(&Properties::monotonicity);
    }

    const Sides sides = SidesOf(f, d, answer, v);
    if (sides.exact) {
        v.asymptotes = sides.asymptotes;
    } else {
        keep_numeric(&Properties::asymptotes);
    }
    // For a constant, or a function that every shift repeats, the range and the period are already
    // settled by the numeric study and are left alone.
    if (!v.single_value && !v.any_period) {
        if (const auto range = RangeOf(f, d, e, sides)) {
            v.range = *range;
        } else {
            keep_numeric(&Properties::range);
        }
    }
    if (!v.any_period) {
        const Period period = PeriodOf(f);
        if (period.exact) {
            v.period = period.period;
        } else {
            keep_numeric(&Properties::periodicity);
        }
    }
    v.parity = ParityOf(f);
    // The worker's value at 0 is used only where f gives the same. The copy among the points is
    // changed with it, so that the two lines do not differ.
    if (v.y_intercept && answer.intercept && f.At(0) && Near(*f.At(0), answer.intercept->decimal)) {
        v.y_intercept->y = FormOf(*answer.intercept);
        for (PointValue& p : v.points) {
            if (p.kind == PointKind::YIntercept) {
                p.y = v.y_intercept->y;
            }
        }
    }
    // A derivative that does not hold is left out without marking any property as numeric.
    if (answer.derivative && DerivativeHolds(f, d, answer.derivative->value)) {
        v.derivative = ExactForm{answer.derivative->value, answer.derivative->decimal};
    }
    // f″ from our own exact derivative, kept to f's domain: the worker's zeros are checked on it.
    if (const std::optional<TermPtr> term = CurveTerm(source)) {
        const TermPtr first = Simplify(TermDerivative(*term));
        const TermPtr second = Simplify(TermDerivative(first));
        const FunctionTree second_tree =
            TreeWithFormula(TreeWithFormula(f.tree(), *first), *second);
        // The convexity is set to nothing when it cannot be proved. It is not among the lines of
        // not_exact, so it does not affect whether the study counts as exact. second_tree has to
        // outlive the call, as the Function refers to it.
        v.convexity = ConvexityOf(f, Function(second_tree, source.parameters), d, answer);
    }
    v.not_exact = not_exact;
    // The study counts as exact only when every property tracked above was replaced; otherwise the
    // note says that a part is approximate.
    v.exact = not_exact.empty();
    v.note = not_exact.empty() ? "" : kPartlyApproximateNote;
    (void)numeric_points;
    return v;
}

StudyNumber ExactStudyNumber(const Exact& value) {
    return NumberOf(value);
}

// Looks only for an answer already kept for the same request text and asks the worker nothing. An
// empty result means either that the curve has no request or that no answer is there yet.
std::optional<StudyValues> KeptTypedValues(const CurveSource& source, const StudyValues& numeric) {
    const std::optional<ExactRequest> request = TypedStudyRequest(source);
    if (!request) {
        return std::nullopt;
    }
    const std::optional<ExactAnswer> answer = ExactAnswers::Shared().Find(RequestText(*request));
    if (!answer) {
        return std::nullopt;
    }
    return ExactTypedValues(source, numeric, *request, *answer);
}
