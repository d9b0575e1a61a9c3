// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/solution_set.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "calc/errors.h"
#include "expr/evaluate.h"
#include "study/bisection.h"
#include "study/intervals.h"
#include "study/number_format.h"
#include "study/written_value.h"

namespace {

constexpr double kFineStep = 1.0 / 64;
constexpr int kPerDecade = 64;
constexpr double kPrecision = 1e-9;
// Below this |h| a local minimum is a zero that h touches without changing its sign.
constexpr double kTouching = 1e-12;
// Above this |h| a local maximum is a pole.
constexpr double kPoleHeight = 1e12;
// The largest denominator of a fraction, or of a multiple of π, that a found point is read as.
constexpr int kLargestDenominator = 12;

enum class Outcome { Value, Undefined, Overflow };

struct Sample {
    double x = 0;
    Outcome outcome = Outcome::Undefined;
    Extended h = 0;
    int sign = 0;
};

class Difference {
  public:
    Difference(const FunctionTree& left, const FunctionTree& right,
               const ParameterValues& parameters)
        : left_(left), right_(right), parameters_(parameters) {}

    Sample At(double x) const {
        Sample sample{x};
        try {
            const Extended f = Evaluate(left_, x, parameters_);
            const Extended g = Evaluate(right_, x, parameters_);
            sample.h = f - g;
            if (std::isnan(sample.h)) {
                sample.outcome = Outcome::Overflow;
                return sample;
            }
            sample.outcome = Outcome::Value;
            // What rounding leaves of two equal sides is no sign.
            const bool noise = std::fabs(sample.h) <= 1e-15L * std::max(std::fabs(f), std::fabs(g));
            sample.sign = noise ? 0 : (sample.h > 0 ? 1 : -1);
        } catch (const EOverflow&) {
            sample.outcome = Outcome::Overflow;
        } catch (const ProgramError&) {
            sample.outcome = Outcome::Undefined;
        }
        return sample;
    }

    bool DefinedAt(double x) const { return At(x).outcome == Outcome::Value; }

  private:
    const FunctionTree& left_;
    const FunctionTree& right_;
    const ParameterValues& parameters_;
};

std::vector<double> SampleArguments(const ScanRange& range) {
    std::vector<double> xs;
    const int far = range.far_decades * kPerDecade;
    for (int k = far; k >= 1; --k) {
        xs.push_back(-range.fine_limit * std::pow(10.0, double(k) / kPerDecade));
    }
    const int fine = int(2 * range.fine_limit / kFineStep);
    for (int i = 0; i <= fine; ++i) {
        xs.push_back(-range.fine_limit + i * kFineStep);
    }
    for (int k = 1; k <= far; ++k) {
        xs.push_back(range.fine_limit * std::pow(10.0, double(k) / kPerDecade));
    }
    return xs;
}

std::vector<double> Arguments(const ScanRange& range) {
    static const std::vector<double> full = SampleArguments(kFullScan);
    static const std::vector<double> plot = SampleArguments(kPlotScan);
    if (range.fine_limit == kFullScan.fine_limit && range.far_decades == kFullScan.far_decades) {
        return full;
    }
    if (range.fine_limit == kPlotScan.fine_limit && range.far_decades == kPlotScan.far_decades) {
        return plot;
    }
    return SampleArguments(range);
}

// A point as found, before it is read exactly.
struct Found {
    double x;
    CriticalPoint::Kind kind;
    double tolerance;
    // For an edge, the side where h is defined: -1 left, 1 right.
    int defined_side = 0;
};

std::optional<mpq_class> NearFraction(double value, double tolerance) {
    for (int q = 1; q <= kLargestDenominator; ++q) {
        const double p = std::round(value * q);
        if (std::fabs(p / q - value) <= tolerance && std::fabs(p) < 1e12) {
            mpq_class fraction(mpz_class(p), q);
            fraction.canonicalize();
            return fraction;
        }
    }
    return std::nullopt;
}

// The exact numbers near the value, simplest first.
std::vector<StudyNumber> Candidates(double value, double tolerance) {
    std::vector<StudyNumber> candidates;
    if (const std::optional<mpq_class> q = NearFraction(value, tolerance)) {
        candidates.push_back(*q);
    }
    if (value != 0) {
        if (const std::optional<mpq_class> q = NearFraction(value / M_PI, tolerance / M_PI)) {
            if (*q != 0) {
                candidates.push_back(PiMultiple{*q});
            }
        }
    }
    return candidates;
}

bool ChecksOut(const Difference& h, const Found& found, double exact) {
    const Sample at = h.At(exact);
    switch (found.kind) {
        case CriticalPoint::Kind::Zero: {
            const Sample near = h.At(found.x);
            return at.outcome == Outcome::Value &&
                   (at.sign == 0 || std::fabs(at.h) <= std::fabs(near.h));
        }
        case CriticalPoint::Kind::Pole: {
            const Sample near = h.At(found.x);
            return at.outcome != Outcome::Value || near.outcome != Outcome::Value ||
                   std::fabs(at.h) >= std::fabs(near.h);
        }
        case CriticalPoint::Kind::Edge: {
            const double step = 1e-7 * std::max(1.0, std::fabs(exact));
            return h.DefinedAt(exact + found.defined_side * step) &&
                   !h.DefinedAt(exact - found.defined_side * step);
        }
    }
    return false;
}

CriticalPoint Settle(const Difference& h, const Found& found) {
    CriticalPoint point{found.kind, Approximate{found.x}};
    for (const StudyNumber& candidate : Candidates(found.x, found.tolerance)) {
        if (ChecksOut(h, found, NumberValue(candidate))) {
            point.number = candidate;
            break;
        }
    }
    const double x = NumberValue(point.number);
    const Sample at = h.At(x);
    switch (found.kind) {
        case CriticalPoint::Kind::Zero:
            point.defined = true;
            break;
        case CriticalPoint::Kind::Pole:
            point.defined = false;
            break;
        case CriticalPoint::Kind::Edge:
            // An edge found only to the search's precision is not known to belong to the domain.
            point.defined =
                !std::holds_alternative<Approximate>(point.number) && at.outcome == Outcome::Value;
            if (point.defined && at.sign == 0) {
                point.kind = CriticalPoint::Kind::Zero;
            }
            point.sign = point.defined ? at.sign : 0;
            break;
    }
    return point;
}

// Between samples of opposite signs: a zero where |h| shrinks as the stretch narrows, a pole
// where it grows, and the domain's edges where h is undefined inside.
void NarrowSignChange(const Difference& h, Sample a, Sample b, std::vector<Found>& found) {
    const Extended before = std::min(std::fabs(a.h), std::fabs(b.h));
    while (b.x - a.x > kPrecision) {
        const Sample middle = h.At(a.x + (b.x - a.x) / 2);
        if (middle.outcome != Outcome::Value) {
            const auto defined = [&h](double x) { return h.DefinedAt(x); };
            found.push_back({LastDefined(a.x, middle.x, kPrecision, defined),
                             CriticalPoint::Kind::Edge, 10 * kPrecision, -1});
            found.push_back({LastDefined(b.x, middle.x, kPrecision, defined),
                             CriticalPoint::Kind::Edge, 10 * kPrecision, 1});
            return;
        }
        if (middle.sign == 0) {
            found.push_back({middle.x, CriticalPoint::Kind::Zero, 10 * kPrecision});
            return;
        }
        (middle.sign == a.sign ? a : b) = middle;
    }
    const bool shrank = std::min(std::fabs(a.h), std::fabs(b.h)) < before;
    found.push_back({a.x + (b.x - a.x) / 2,
                     shrank ? CriticalPoint::Kind::Zero : CriticalPoint::Kind::Pole,
                     10 * kPrecision});
}

// The extreme |h| on [from; to] by golden section: the least when `least`, else the greatest.
// Nothing where h is undefined inside.
std::optional<Sample> Extreme(const Difference& h, double from, double to, bool least) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    const auto better = [least](const Sample& p, const Sample& q) {
        return least ? std::fabs(p.h) < std::fabs(q.h) : std::fabs(p.h) > std::fabs(q.h);
    };
    Sample p = h.At(to - ratio * (to - from));
    Sample q = h.At(from + ratio * (to - from));
    while (to - from > kPrecision) {
        if (p.outcome != Outcome::Value || q.outcome != Outcome::Value) {
            return p.outcome != Outcome::Value ? p : q;
        }
        if (better(p, q)) {
            to = q.x;
            q = p;
            p = h.At(to - ratio * (to - from));
        } else {
            from = p.x;
            p = q;
            q = h.At(from + ratio * (to - from));
        }
    }
    return better(p, q) ? p : q;
}

void FindExtremum(const Difference& h, const Sample& a, const Sample& b, const Sample& c,
                  std::vector<Found>& found) {
    const Extended ha = std::fabs(a.h), hb = std::fabs(b.h), hc = std::fabs(c.h);
    const bool minimum = hb < ha && hb < hc;
    const bool maximum = hb > ha && hb > hc;
    if (!minimum && !maximum) {
        return;
    }
    const std::optional<Sample> extreme = Extreme(h, a.x, c.x, minimum);
    if (!extreme) {
        return;
    }
    if (extreme->outcome != Outcome::Value) {
        found.push_back({extreme->x, CriticalPoint::Kind::Pole, 1e-6});
    } else if (minimum && (extreme->sign == 0 || std::fabs(extreme->h) <= kTouching)) {
        found.push_back({extreme->x, CriticalPoint::Kind::Zero, 1e-6});
    } else if (maximum && std::fabs(extreme->h) >= kPoleHeight) {
        found.push_back({extreme->x, CriticalPoint::Kind::Pole, 1e-6});
    }
}

std::vector<Found> Scan(const Difference& h, const std::vector<Sample>& samples) {
    std::vector<Found> found;
    const auto defined = [&h](double x) { return h.DefinedAt(x); };
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        const bool has_next = i + 1 < samples.size();
        if (s.outcome == Outcome::Value && s.sign == 0) {
            // A run of zeros is marked at its ends only.
            const bool zero_before =
                i > 0 && samples[i - 1].outcome == Outcome::Value && samples[i - 1].sign == 0;
            const bool zero_after =
                has_next && samples[i + 1].outcome == Outcome::Value && samples[i + 1].sign == 0;
            if (!(zero_before && zero_after) && i > 0 && has_next) {
                found.push_back({s.x, CriticalPoint::Kind::Zero, 1e-12});
            }
        }
        if (!has_next) {
            break;
        }
        const Sample& t = samples[i + 1];
        const bool s_value = s.outcome == Outcome::Value;
        const bool t_value = t.outcome == Outcome::Value;
        if (s_value && t_value && s.sign * t.sign < 0) {
            NarrowSignChange(h, s, t, found);
        } else if (s_value != t_value) {
            const double edge = s_value ? LastDefined(s.x, t.x, kPrecision, defined)
                                        : LastDefined(t.x, s.x, kPrecision, defined);
            found.push_back({edge, CriticalPoint::Kind::Edge, 10 * kPrecision, s_value ? -1 : 1});
        }
        if (i > 0 && s_value && t_value && s.sign != 0) {
            const Sample& r = samples[i - 1];
            if (r.outcome == Outcome::Value && r.sign == s.sign && t.sign == s.sign) {
                FindExtremum(h, r, s, t, found);
            }
        }
    }
    return found;
}

// Points closer than the search can tell apart are one; two edges around an undefined gap are a
// pole.
std::vector<Found> Merged(const Difference& h, std::vector<Found> found) {
    std::sort(found.begin(), found.end(), [](const Found& p, const Found& q) { return p.x < q.x; });
    std::vector<Found> merged;
    for (const Found& point : found) {
        if (!merged.empty() && point.x - merged.back().x <= 4 * kPrecision) {
            Found& last = merged.back();
            if (last.kind == CriticalPoint::Kind::Edge && point.kind == CriticalPoint::Kind::Edge &&
                last.defined_side != point.defined_side) {
                last = {last.x + (point.x - last.x) / 2, CriticalPoint::Kind::Pole,
                        10 * kPrecision};
            } else if (point.kind == CriticalPoint::Kind::Zero) {
                last.kind = point.kind;
            }
            continue;
        }
        merged.push_back(point);
    }
    (void)h;
    return merged;
}

}  // namespace

DifferenceSigns FindDifferenceSigns(const FunctionTree& left, const FunctionTree& right,
                                    const ParameterValues& parameters, const ScanRange& range) {
    const Difference h(left, right, parameters);
    const std::vector<double> arguments = Arguments(range);
    std::vector<Sample> samples;
    samples.reserve(arguments.size());
    // Far out a value may overflow, and past that say nothing more (an underflow to 0 may even
    // fail as a division by zero); or it may underflow to a zero that is no root.
    const auto far_told = [](const Sample& sample) {
        return sample.outcome != Outcome::Overflow &&
               !(sample.outcome == Outcome::Value && sample.sign == 0);
    };
    const std::size_t fine_from = std::size_t(range.far_decades * kPerDecade);
    const std::size_t fine_to = arguments.size() - fine_from;
    std::vector<Sample> left_far;
    for (std::size_t i = fine_from; i-- > 0;) {
        const Sample sample = h.At(arguments[i]);
        if (sample.outcome == Outcome::Overflow) {
            break;
        }
        if (far_told(sample)) {
            left_far.push_back(sample);
        }
    }
    samples.assign(left_far.rbegin(), left_far.rend());
    for (std::size_t i = fine_from; i < fine_to; ++i) {
        if (const Sample sample = h.At(arguments[i]); sample.outcome != Outcome::Overflow) {
            samples.push_back(sample);
        }
    }
    for (std::size_t i = fine_to; i < arguments.size(); ++i) {
        const Sample sample = h.At(arguments[i]);
        if (sample.outcome == Outcome::Overflow) {
            break;
        }
        if (far_told(sample)) {
            samples.push_back(sample);
        }
    }
    DifferenceSigns signs;
    for (const Found& found : Merged(h, Scan(h, samples))) {
        signs.points.push_back(Settle(h, found));
    }
    // Points that settled on the same exact value are one.
    signs.points.erase(std::unique(signs.points.begin(), signs.points.end(),
                                   [](const CriticalPoint& p, const CriticalPoint& q) {
                                       return NumberValue(p.number) == NumberValue(q.number);
                                   }),
                       signs.points.end());
    const std::size_t n = signs.points.size();
    for (std::size_t i = 0; i <= n; ++i) {
        double x = 0;
        if (n == 0) {
            x = samples.empty() ? 0 : samples[samples.size() / 2].x;
        } else if (i == 0) {
            const double first = NumberValue(signs.points.front().number);
            x = !samples.empty() && samples.front().x < first ? samples.front().x : first - 1;
        } else if (i == n) {
            const double last = NumberValue(signs.points.back().number);
            x = !samples.empty() && samples.back().x > last ? samples.back().x : last + 1;
        } else {
            x = (NumberValue(signs.points[i - 1].number) + NumberValue(signs.points[i].number)) / 2;
        }
        const Sample at = h.At(x);
        signs.stretches.push_back({at.outcome == Outcome::Value, at.sign});
    }
    return signs;
}

SolutionSet SolveSigns(const DifferenceSigns& signs, RelationSign sign) {
    // The stretches and points alternate; each piece runs over the ones in a row that hold.
    SolutionSet set;
    std::optional<SolutionPiece> open;
    const auto hold = [&](const SolutionEnd& from, const SolutionEnd& to) {
        if (!open) {
            open = SolutionPiece{from, to};
        }
        open->to = to;
    };
    const auto fail = [&] {
        if (open) {
            set.push_back(*open);
            open.reset();
        }
    };
    const std::size_t n = signs.points.size();
    for (std::size_t i = 0; i <= n; ++i) {
        const SignStretch& stretch = signs.stretches[i];
        if (stretch.defined && SignHolds(sign, stretch.sign)) {
            hold(i == 0 ? SolutionEnd{RoundedEnd{-INFINITY}, false}
                        : SolutionEnd{signs.points[i - 1].number, false},
                 i == n ? SolutionEnd{RoundedEnd{INFINITY}, false}
                        : SolutionEnd{signs.points[i].number, false});
        } else {
            fail();
        }
        if (i == n) {
            break;
        }
        const CriticalPoint& point = signs.points[i];
        if (point.defined && SignHolds(sign, point.sign)) {
            hold({point.number, true}, {point.number, true});
        } else {
            fail();
        }
    }
    fail();
    return set;
}

SolutionSet SolveRelation(const Relation& relation, const ParameterValues& parameters) {
    return SolveSigns(FindDifferenceSigns(relation.left, relation.right, parameters),
                      relation.text.sign);
}

bool IsPoint(const SolutionPiece& piece) {
    return piece.from.closed && piece.to.closed &&
           NumberValue(piece.from.number) == NumberValue(piece.to.number);
}

std::string SolutionText(const SolutionSet& set, char separator) {
    if (set.empty()) {
        return "решений нет";
    }
    if (set.size() == 1 && std::isinf(NumberValue(set[0].from.number)) &&
        std::isinf(NumberValue(set[0].to.number))) {
        return "x — любое число";
    }
    if (std::all_of(set.begin(), set.end(), IsPoint)) {
        std::string text;
        for (const SolutionPiece& piece : set) {
            text += (text.empty() ? "" : "; ") +
                    Equation("x", WriteNumber(piece.from.number, separator));
        }
        return text;
    }
    std::vector<Interval> intervals;
    for (const SolutionPiece& piece : set) {
        intervals.push_back({EndText(WriteNumber(piece.from.number, separator)),
                             EndText(WriteNumber(piece.to.number, separator)), piece.from.closed,
                             piece.to.closed});
    }
    return "x ∈ " + UnionText(intervals);
}
