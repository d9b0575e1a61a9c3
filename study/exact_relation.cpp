// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_relation.h"

#include <algorithm>
#include <cmath>

#include "expr/evaluate.h"
#include "study/domain_boundaries.h"
#include "study/exact_answers.h"
#include "study/typed_study.h"

namespace {

// How near the numeric point a candidate must lie, relative to the point.
constexpr double kMatch = 1e-6;
// Where h is looked at just inside and just outside a candidate.
constexpr double kStep = 1e-7;

struct Candidate {
    ExactLine x;
    // The worker found h's value there, and h is defined at the point.
    std::optional<ExactLine> value;
    bool zero = false;
};

bool IsZeroValue(const ExactLine& line) {
    return line.value.kind == ExactKind::Rational && line.value.digits == "0";
}

std::vector<Candidate> CandidatesOf(const ExactAnswer& answer) {
    std::vector<Candidate> candidates;
    const auto usable = [](const ExactLine& line) {
        return std::isfinite(line.decimal) && !UsesEveryInteger(line.value) &&
               !UsesArgument(line.value);
    };
    if (answer.zeros.found) {
        for (const ExactLine& zero : answer.zeros.values) {
            if (usable(zero)) {
                candidates.push_back({zero, ExactLine{0, Exact::Number("0")}, true});
            }
        }
    }
    for (const ExactSolutions& boundary : answer.boundaries) {
        if (!boundary.found) {
            continue;
        }
        for (std::size_t i = 0; i < boundary.values.size(); ++i) {
            const ExactLine& x = boundary.values[i];
            if (!usable(x)) {
                continue;
            }
            const std::optional<ExactLine> value =
                i < boundary.function_values.size() ? boundary.function_values[i] : std::nullopt;
            candidates.push_back({x, value, value && IsZeroValue(*value)});
        }
    }
    return candidates;
}

class Difference {
  public:
    Difference(const FunctionTree& tree, const ParameterValues& parameters)
        : tree_(tree), parameters_(parameters) {}

    std::optional<double> At(double x) const { return ValueAt(tree_, x, parameters_); }

    // Defined and of the stretch's sign: a sign within rounding of 0 is no sign.
    bool Agrees(double x, const SignStretch& stretch) const {
        const std::optional<double> h = At(x);
        if (!stretch.defined || !h) {
            return stretch.defined == h.has_value();
        }
        const int sign = std::fabs(*h) <= 1e-12 ? 0 : (*h > 0 ? 1 : -1);
        return sign == stretch.sign || (sign == 0 && stretch.sign != 0);
    }

    bool ZeroAt(double x) const {
        const std::optional<double> h = At(x);
        if (!h) {
            return false;
        }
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

bool Near(double a, double b) {
    return std::fabs(a - b) <= kMatch * std::max(1.0, std::fabs(b));
}

// The point with the candidate in place, where it checks out against h and the stretches beside.
std::optional<CriticalPoint> Checked(const CriticalPoint& point, const Candidate& candidate,
                                     const SignStretch& before, const SignStretch& after,
                                     double room, const Difference& h) {
    const double x = candidate.x.decimal;
    const double step = kStep * std::max(1.0, std::fabs(x));
    if (2 * step >= room || !h.Agrees(x - step, before) || !h.Agrees(x + step, after)) {
        return std::nullopt;
    }
    CriticalPoint exact = point;
    exact.number = ExactStudyNumber(candidate.x.value);
    if (candidate.zero) {
        if (!h.ZeroAt(x) && !(point.kind == CriticalPoint::Kind::Edge && candidate.value)) {
            return std::nullopt;
        }
        exact.kind = CriticalPoint::Kind::Zero;
        exact.defined = true;
        exact.sign = 0;
        return exact;
    }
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
    if (point.kind == CriticalPoint::Kind::Pole && exact.defined) {
        return std::nullopt;
    }
    return exact;
}

}  // namespace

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
    request.boundaries = DomainBoundaries(tree);
    return request;
}

IntervalMethod ExactIntervals(IntervalMethod method, const Relation& relation,
                              const ParameterValues& parameters, const ExactAnswer& answer) {
    if (!answer.refused.empty() || method.signs.period || relation.text.in_y) {
        return method;
    }
    const std::vector<Candidate> candidates = CandidatesOf(answer);
    const FunctionTree tree = DifferenceTree(relation.left, relation.right);
    const Difference h(tree, parameters);
    std::vector<CriticalPoint>& points = method.signs.points;
    bool changed = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!std::holds_alternative<Approximate>(points[i].number)) {
            continue;
        }
        const double at = NumberValue(points[i].number);
        const double before = i > 0 ? at - NumberValue(points[i - 1].number) : INFINITY;
        const double after =
            i + 1 < points.size() ? NumberValue(points[i + 1].number) - at : INFINITY;
        for (const Candidate& candidate : candidates) {
            if (!Near(candidate.x.decimal, at)) {
                continue;
            }
            if (const std::optional<CriticalPoint> exact =
                    Checked(points[i], candidate, method.signs.stretches[i],
                            method.signs.stretches[i + 1], std::min(before, after), h)) {
                points[i] = *exact;
                changed = true;
                break;
            }
        }
    }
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
    const std::optional<ExactAnswer> answer = ExactAnswers::Shared().Find(RequestText(*request));
    if (!answer) {
        return method;
    }
    return ExactIntervals(std::move(method), relation, parameters, *answer);
}
