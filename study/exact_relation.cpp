// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_relation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "expr/evaluate.h"
#include "study/domain_boundaries.h"
#include "study/exact_answers.h"
#include "study/typed_study.h"

namespace {

// How near the numeric point a candidate must lie, relative to the point.
constexpr double kMatch = 1e-6;
// Where h is looked at just inside and just outside a candidate.
constexpr double kStep = 1e-7;

// One x from the worker's answer that may replace an approximate point. A candidate from h's zeros
// carries the value 0 and the zero flag. One from a domain condition carries the value the worker
// gave, or none.
struct Candidate {
    ExactLine x;
    // The worker found h's value there, and h is defined at the point.
    std::optional<ExactLine> value;
    bool zero = false;
};

bool IsZeroValue(const ExactLine& line) {
    return line.value.kind == ExactKind::Rational && line.value.digits == "0";
}

// The family with its term in n left out: its member for n = 0. Nothing where n is in it otherwise
// than as a term of a sum.
std::optional<Exact> WithoutEveryInteger(const Exact& family) {
    // An expression without n is its own member for n = 0. The cases below are therefore reached
    // only when n is somewhere inside.
    if (!UsesEveryInteger(family)) {
        return family;
    }
    switch (family.kind) {
        case ExactKind::Sum: {
            std::vector<Exact> rest;
            for (const Exact& term : family.operands) {
                if (!UsesEveryInteger(term)) {
                    // Only a product may carry n in a sum, and it is dropped whole: π/6 + 2πn
                    // leaves π/6. The product is not checked to vanish at n = 0 here. Members does
                    // that with numbers.
                    rest.push_back(term);
                } else if (term.kind != ExactKind::Product) {
                    return std::nullopt;
                }
            }
            if (rest.empty()) {
                // Every term held n, so the member for n = 0 is 0.
                return Exact::Number("0");
            }
            return rest.size() == 1 ? rest.front() : Exact::Of(ExactKind::Sum, std::move(rest));
        }
        case ExactKind::Product:
        case ExactKind::Negate: {
            Exact result = family;
            // Each factor is reduced on its own, so 2·(π/6 + πn) becomes 2·(π/6). A factor that is
            // n itself falls to the default case and makes the whole result nothing.
            for (Exact& operand : result.operands) {
                std::optional<Exact> without = WithoutEveryInteger(operand);
                if (!without) {
                    return std::nullopt;
                }
                operand = std::move(*without);
            }
            return result;
        }
        default:
            return std::nullopt;
    }
}

// The members of a family x₀ + qπn within [from; to], or none where it is no such family.
std::vector<ExactLine> Members(const Exact& family, double from, double to) {
    const std::optional<Exact> start = WithoutEveryInteger(family);
    // The family is taken as linear in n, so its values for n = 0 and n = 1 give the start and the
    // spacing. The spacing loses its sign because k below runs through negative and positive
    // integers alike.
    const double first = ExactNumber(family, 0, 0);
    const double step = std::fabs(ExactNumber(family, 0, 1) - first);
    // The exact start must agree with the family's number for n = 0. This catches a term such as
    // π(1 + 2n), which WithoutEveryInteger drops although it is π at n = 0.
    if (!start || !std::isfinite(first) || !std::isfinite(step) || step == 0 ||
        std::fabs(ExactNumber(*start) - first) > 1e-12 * std::max(1.0, std::fabs(first))) {
        return {};
    }
    const double q = step / M_PI;
    // The exact spacing is recovered from a double, so it has to be a multiple of π/720. A spacing
    // of 2π/3 gives q = 2/3 and whole = 480. Any other spacing yields no members.
    const long whole = std::lround(q * 720);
    if (whole == 0 || std::fabs(q * 720 - double(whole)) > 1e-9) {
        return {};
    }
    const mpq_class size(whole, 720);
    std::vector<ExactLine> members;
    // The 1e-9 is in units of the spacing and keeps a member that rounding puts just outside an
    // end. For π/6 + πn over [0; 2π] the quotients are about -0.17 and 1.83, so k runs from 0 to 1
    // and gives π/6 and 7π/6.
    const long low = long(std::ceil((from - first) / step - 1e-9));
    const long high = long(std::floor((to - first) / step + 1e-9));
    for (long k = low; k <= high && members.size() < 8; ++k) {
        const double value = first + double(k) * step;
        // The member for k = 0 is the start itself, which avoids writing a term 0·π before it.
        if (k == 0) {
            members.push_back({value, *start});
            continue;
        }
        const mpq_class shift = size * k;
        const Exact multiple = Exact::Of(
            ExactKind::Product, {Exact::Number(shift.get_str()), Exact::Of(ExactKind::Pi, {})});
        members.push_back({value, Exact::Of(ExactKind::Sum, {multiple, *start})});
    }
    return members;
}

// For a periodic h, with the families' members over one period from `from`; NaN for another h.
std::vector<Candidate> CandidatesOf(const ExactAnswer& answer, double from, double period) {
    std::vector<Candidate> candidates;
    // A candidate must be one fixed number: its decimal is finite and its exact form holds neither
    // n nor the argument.
    const auto usable = [](const ExactLine& line) {
        return std::isfinite(line.decimal) && !UsesEveryInteger(line.value) &&
               !UsesArgument(line.value);
    };
    const ExactLine zero_value{0, Exact::Number("0")};
    if (answer.zeros.found) {
        for (const ExactLine& zero : answer.zeros.values) {
            if (usable(zero)) {
                candidates.push_back({zero, zero_value, true});
            } else if (!std::isnan(from) && UsesEveryInteger(zero.value) &&
                       !UsesArgument(zero.value)) {
                // The range opens slightly below `from`, because that point may itself be
                // approximate and the exact member may lie a little to its left.
                for (const ExactLine& member : Members(zero.value, from - 1e-6, from + period)) {
                    candidates.push_back({member, zero_value, true});
                }
            }
        }
    }
    for (const ExactSolutions& boundary : answer.boundaries) {
        if (!boundary.found) {
            continue;
        }
        // Solutions of the domain's conditions are used only as single numbers. A family in n
        // among them is skipped, not spread over the period as zeros are.
        for (std::size_t i = 0; i < boundary.values.size(); ++i) {
            const ExactLine& x = boundary.values[i];
            if (!usable(x)) {
                continue;
            }
            // function_values may be shorter than values, and a missing entry counts as no value.
            const std::optional<ExactLine> value =
                i < boundary.function_values.size() ? boundary.function_values[i] : std::nullopt;
            candidates.push_back({x, value, value && IsZeroValue(*value)});
        }
    }
    return candidates;
}

// Evaluates h = f − g in doubles to test candidates. It keeps references only, so the tree and the
// parameters must outlive it.
class Difference {
  public:
    Difference(const FunctionTree& tree, const ParameterValues& parameters)
        : tree_(tree), parameters_(parameters) {}

    std::optional<double> At(double x) const { return ValueAt(tree_, x, parameters_); }

    // Defined and of the stretch's sign: a sign within rounding of 0 is no sign.
    bool Agrees(double x, const SignStretch& stretch) const {
        const std::optional<double> h = At(x);
        // Where the stretch or h is undefined, they agree only if both are.
        if (!stretch.defined || !h) {
            return stretch.defined == h.has_value();
        }
        const int sign = std::fabs(*h) <= 1e-12 ? 0 : (*h > 0 ? 1 : -1);
        // A sign of 0 passes beside a positive or negative stretch, since h may be tiny next to a
        // flat zero: x⁴ at 1e-7 is 1e-28. A stretch of sign 0 accepts nothing but 0.
        return sign == stretch.sign || (sign == 0 && stretch.sign != 0);
    }

    bool ZeroAt(double x) const {
        const std::optional<double> h = At(x);
        if (!h) {
            return false;
        }
        // The tolerance grows with h's size close by, so a steep h is not refused for rounding.
        // For 1e6·(x − 1) at x = 1 the neighbours are about ±1, which allows about 1e-3. An
        // undefined neighbour counts as 0.
        const double step = 1e-6 * std::max(1.0, std::fabs(x));
        const std::optional<double> left = At(x - step);
        const std::optional<double> right = At(x + step);
        const double scale =
            std::max(left ? std::fabs(*left) : 0.0, right ? std::fabs(*right) : 0.0);
        return std::fabs(*h) <= 1e-9 + 1e-3 * scale;
    }

  private:
    const FunctionTree& tree_;
    const ParameterValues& parameters_;
};

// The tolerance is relative to b above 1 and absolute below: 1e-3 at b = 1000, but 1e-6 at b =
// 0.01.
bool Near(double a, double b) {
    return std::fabs(a - b) <= kMatch * std::max(1.0, std::fabs(b));
}

// The point with the candidate in place, where it checks out against h and the stretches beside.
std::optional<CriticalPoint> Checked(const CriticalPoint& point, const Candidate& candidate,
                                     const SignStretch& before, const SignStretch& after,
                                     double room, const Difference& h) {
    const double x = candidate.x.decimal;
    const double step = kStep * std::max(1.0, std::fabs(x));
    // The probes must stay in the stretches next to the point, so the nearest neighbour has to be
    // more than two steps away, 2e-7 for x near 1.
    if (2 * step >= room || !h.Agrees(x - step, before) || !h.Agrees(x + step, after)) {
        return std::nullopt;
    }
    CriticalPoint exact = point;
    exact.number = ExactStudyNumber(candidate.x.value);
    if (candidate.zero) {
        // At an edge, rounding may put x just outside the domain, where h has no value. The
        // worker's value is then enough.
        if (!h.ZeroAt(x) && !(point.kind == CriticalPoint::Kind::Edge && candidate.value)) {
            return std::nullopt;
        }
        exact.kind = CriticalPoint::Kind::Zero;
        exact.defined = true;
        exact.sign = 0;
        return exact;
    }
    // A point found numerically as a zero can be replaced only by a candidate that is a zero.
    if (point.kind == CriticalPoint::Kind::Zero) {
        return std::nullopt;
    }
    // At a pole or an edge, whether the point belongs to the domain is the worker's to say: in
    // doubles it may fall just outside.
    exact.defined = candidate.value.has_value();
    exact.sign = !candidate.value || candidate.value->decimal == 0 ? 0
                 : candidate.value->decimal > 0                    ? 1
                                                                   : -1;
    if (exact.defined && !std::isfinite(candidate.value->decimal)) {
        return std::nullopt;
    }
    // A pole where the worker found a value is a contradiction, so the candidate is refused.
    if (point.kind == CriticalPoint::Kind::Pole && exact.defined) {
        return std::nullopt;
    }
    return exact;
}

}  // namespace

// The left tree's nodes come first, then the right's with their links shifted, then the minus.
// With 3 and 2 nodes, the right's node 0 becomes 3, and the minus joins nodes 2 and 4. Each side
// must be non-empty and have its root last.
FunctionTree DifferenceTree(const FunctionTree& left, const FunctionTree& right) {
    FunctionTree tree = left;
    const int offset = int(left.nodes.size());
    for (Node node : right.nodes) {
        if (node.first != kNoNode) {
            node.first += offset;
        }
        if (node.second != kNoNode) {
            node.second += offset;
        }
        tree.nodes.push_back(node);
    }
    Node minus;
    minus.kind = NodeKind::Operation;
    minus.symbol = '-';
    minus.first = offset - 1;
    minus.second = int(tree.nodes.size()) - 1;
    tree.Add(minus);
    for (char letter : right.parameters) {
        if (std::find(tree.parameters.begin(), tree.parameters.end(), letter) ==
            tree.parameters.end()) {
            tree.parameters.push_back(letter);
        }
    }
    tree.uses_argument = left.uses_argument || right.uses_argument;
    tree.text = left.text + " - (" + right.text + ")";
    return tree;
}

std::optional<ExactRequest> RelationRequest(const Relation& relation,
                                            const ParameterValues& parameters) {
    // Empty sides are turned away before DifferenceTree, which needs a root on each side.
    if (relation.text.in_y || relation.left.nodes.empty() || relation.right.nodes.empty()) {
        return std::nullopt;
    }
    const FunctionTree tree = DifferenceTree(relation.left, relation.right);
    for (const Node& n : tree.nodes) {
        if (n.kind == NodeKind::Fault || n.kind == NodeKind::Rewritten ||
            (n.kind == NodeKind::Number && !std::isfinite(n.value))) {
            return std::nullopt;
        }
    }
    ExactRequest request = MakeExactRequest(tree, parameters);
    // Each boundary names a node by index, so the boundaries must come from the same tree as the
    // request's nodes.
    request.boundaries = DomainBoundaries(tree);
    return request;
}

IntervalMethod ExactIntervals(IntervalMethod method, const Relation& relation,
                              const ParameterValues& parameters, const ExactAnswer& answer) {
    // The first point is read below, so a method without points returns here unchanged.
    if (!answer.refused.empty() || relation.text.in_y || method.signs.points.empty()) {
        return method;
    }
    const std::optional<mpq_class>& period = method.signs.period;
    // The period is kept as a multiple of π. Without one the length is infinite, so the missing
    // neighbour of an outer point never limits the room.
    const double length = period ? period->get_d() * M_PI : INFINITY;
    const double from = period ? NumberValue(method.signs.points[0].number)
                               : std::numeric_limits<double>::quiet_NaN();
    const std::vector<Candidate> candidates = CandidatesOf(answer, from, length);
    const FunctionTree tree = DifferenceTree(relation.left, relation.right);
    const Difference h(tree, parameters);
    std::vector<CriticalPoint>& points = method.signs.points;
    bool changed = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!std::holds_alternative<Approximate>(points[i].number)) {
            continue;
        }
        const std::size_t n = points.size();
        const double at = NumberValue(points[i].number);
        // With a period, stretches[i] begins at points[i] and the first point's neighbours wrap.
        const double first = NumberValue(points.front().number);
        const double last = NumberValue(points.back().number);
        // The gap across the period's end: points at 1 and 4 with period 2π leave 1 + 6.283 − 4 =
        // 3.283. A single point has the whole period to itself.
        const double wrap = period && n > 1 ? first + length - last : length;
        const double before = i > 0 ? at - NumberValue(points[i - 1].number) : wrap;
        const double after = i + 1 < n ? NumberValue(points[i + 1].number) - at : wrap;
        // Without a period there is one stretch more than points: stretches[i] lies left of
        // points[i] and stretches[i + 1] right of it.
        const SignStretch& left =
            period ? method.signs.stretches[i > 0 ? i - 1 : n - 1] : method.signs.stretches[i];
        const SignStretch& right =
            period ? method.signs.stretches[i] : method.signs.stretches[i + 1];
        // The first candidate that checks out wins, and zeros come before domain conditions in the
        // list.
        for (const Candidate& candidate : candidates) {
            if (!Near(candidate.x.decimal, at)) {
                continue;
            }
            if (const std::optional<CriticalPoint> exact =
                    Checked(points[i], candidate, left, right, std::min(before, after), h)) {
                points[i] = *exact;
                changed = true;
                break;
            }
        }
    }
    // A replaced point may have a new kind, sign or membership of the domain, so the domain and
    // the answer are solved again to agree with the points.
    if (changed) {
        method.domain = DomainOf(method.signs);
        method.answer = SolveSigns(method.signs, relation.text.sign);
    }
    return method;
}

IntervalMethod SolveExactly(const Relation& relation, const ParameterValues& parameters) {
    IntervalMethod method = SolveByIntervals(relation, parameters);
    const std::optional<ExactRequest> request = RelationRequest(relation, parameters);
    if (!request) {
        return method;
    }
    // The request's text is the key of the lookup, so the same relation and parameters must give
    // the same text each time.
    const std::optional<ExactAnswer> answer = ExactAnswers::Shared().Find(RequestText(*request));
    if (!answer) {
        return method;
    }
    return ExactIntervals(std::move(method), relation, parameters, *answer);
}
