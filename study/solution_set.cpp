// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/solution_set.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "calc/errors.h"
#include "expr/evaluate.h"
#include "study/bisection.h"
#include "study/intervals.h"
#include "study/number_format.h"
#include "study/written_value.h"

namespace {

// Solves a relation numerically by the signs of h, its left side minus its right.
// FindDifferenceSigns samples h over a range, Scan and Merged find zeros, poles and edges of the
// domain, and Settle replaces a found place by a simple exact number where h confirms it. The
// outcome alternates critical points with stretches of constant sign, for the whole line or for
// one period. SolveSigns joins those that satisfy the relation's sign into pieces, and
// SolutionText writes them. The points must stay in ascending order, since the stretches are
// matched to them by index.
constexpr double kFineStep = 1.0 / 64;
constexpr int kPerDecade = 64;
// The width at which narrowing stops. The tolerance of a found point and the distance at which two
// points merge are multiples of it, so they move together.
constexpr double kPrecision = 1e-9;
// Below this |h| a local minimum is a zero that h touches without changing its sign.
constexpr double kTouching = 1e-12;
// Above this |h| a local maximum is a pole.
constexpr double kPoleHeight = 1e12;
// The largest denominator of a fraction, or of a multiple of π, that a found point is read as.
constexpr int kLargestDenominator = 12;
// Past this many pieces an answer is written only where the plot shows it.
constexpr std::size_t kMostPiecesWritten = 24;

// Overflow is kept apart from Undefined because it says nothing of the domain: overflowing samples
// are left out of the scan, while undefined ones make edges.
enum class Outcome { Value, Undefined, Overflow };

struct Sample {
    double x = 0;
    Outcome outcome = Outcome::Undefined;
    Extended h = 0;
    int sign = 0;
};

// Keeps references, so both trees and the parameters must outlive it.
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
            // Two infinite sides of the same sign subtract to NaN, which would otherwise compare
            // as a negative sign below.
            if (std::isnan(sample.h)) {
                sample.outcome = Outcome::Overflow;
                return sample;
            }
            sample.outcome = Outcome::Value;
            // What rounding leaves of two equal sides is no sign.
            const bool noise = std::fabs(sample.h) <= 1e-15L * std::max(std::fabs(f), std::fabs(g));
            // With both sides near 1e6, a difference up to about 1e-9 counts as 0. Two sides that
            // are exactly 0 also give 0.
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

// Builds the arguments in ascending order: far left, coarse, dense, coarse, far right. The far
// parts are logarithmic, 64 steps to a tenfold growth, and the loops beside the dense part start
// from 1, so its ends are not repeated.
std::vector<double> SampleArguments(const ScanRange& range) {
    std::vector<double> xs;
    const int far = range.far_decades * kPerDecade;
    for (int k = far; k >= 1; --k) {
        xs.push_back(-range.fine_limit * std::pow(10.0, double(k) / kPerDecade));
    }
    constexpr double kCoarseStep = 1.0 / 8;
    const int coarse = int((range.fine_limit - range.dense_limit) / kCoarseStep);
    for (int i = coarse; i >= 1; --i) {
        xs.push_back(-range.dense_limit - i * kCoarseStep);
    }
    const int dense = int(2 * range.dense_limit / kFineStep);
    for (int i = 0; i <= dense; ++i) {
        xs.push_back(-range.dense_limit + i * kFineStep);
    }
    for (int i = 1; i <= coarse; ++i) {
        xs.push_back(range.dense_limit + i * kCoarseStep);
    }
    for (int k = 1; k <= far; ++k) {
        xs.push_back(range.fine_limit * std::pow(10.0, double(k) / kPerDecade));
    }
    return xs;
}

// The tables for the two standard ranges are built at the first call and kept; another range is
// computed afresh each time.
std::vector<double> Arguments(const ScanRange& range) {
    static const std::vector<double> full = SampleArguments(kFullScan);
    static const std::vector<double> plot = SampleArguments(kPlotScan);
    const auto same = [&range](const ScanRange& other) {
        return range.fine_limit == other.fine_limit && range.far_decades == other.far_decades &&
               range.dense_limit == other.dense_limit;
    };
    if (same(kFullScan)) {
        return full;
    }
    if (same(kPlotScan)) {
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

// Denominators go up from 1, so the simplest fraction wins: 0.3333333333 misses 0/1 and 1/2 and is
// read as 1/3. The bound on p keeps out huge values, where being near a whole number means little.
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
        // Dividing the tolerance by π as well keeps the permitted distance the same in x;
        // 1.5707963268 becomes 1/2 of π. A multiple of 0 is skipped, being the rational 0 already.
        if (const std::optional<mpq_class> q = NearFraction(value / M_PI, tolerance / M_PI)) {
            if (*q != 0) {
                candidates.push_back(PiMultiple{*q});
            }
        }
    }
    return candidates;
}

// Being near is not enough for a candidate. At a zero h must be no larger there than at the found
// place, at a pole no smaller or without a value, and at an edge h must have a value on the one
// side and none on the other.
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
            // The step grows with |x|, so that it is not lost in rounding far from 0. For √x at 0
            // the defined side is 1: h has a value at 1e-7 and none at −1e-7.
            const double step = 1e-7 * std::max(1.0, std::fabs(exact));
            return h.DefinedAt(exact + found.defined_side * step) &&
                   !h.DefinedAt(exact - found.defined_side * step);
        }
    }
    return false;
}

CriticalPoint Settle(const Difference& h, const Found& found) {
    CriticalPoint point{found.kind, Approximate{found.x}};
    // The first candidate that checks out is taken, a plain fraction before a multiple of π; with
    // none, the approximate place stays.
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

// Between samples of opposite signs: a zero where |h| at both ends shrinks as the stretch
// narrows, a pole where it grows, and the domain's edges where h is undefined inside.
void NarrowSignChange(const Difference& h, Sample a, Sample b, std::vector<Found>& found) {
    // The larger end, as a sample may lie next to the point itself.
    const Extended before = std::max(std::fabs(a.h), std::fabs(b.h));
    // For 1/(x − 1/3) between 21/64 and 22/64, |h| starts at 192 and 96. Once the stretch is 1e-9
    // wide its larger end is above 1e9, more than the 192 before, so the point is a pole. For x −
    // 1/3 the ends shrink instead, and it is a zero.
    while (b.x - a.x > kPrecision) {
        const Sample middle = h.At(a.x + (b.x - a.x) / 2);
        // The gap is approached from both sides, giving an edge defined on its left and one
        // defined on its right. If the gap is a single point, the two lie close enough for Merged
        // to make them a pole.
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
    const bool shrank = std::max(std::fabs(a.h), std::fabs(b.h)) < before;
    found.push_back({a.x + (b.x - a.x) / 2,
                     shrank ? CriticalPoint::Kind::Zero : CriticalPoint::Kind::Pole,
                     10 * kPrecision});
}

// The extreme |h| on [from; to] by golden section: the least when `least`, else the greatest.
// Nothing where h is undefined inside.
std::optional<Sample> Extreme(const Difference& h, double from, double to, bool least) {
    // The inverse golden ratio, about 0.618. Its square is 1 minus itself, so after a cut the
    // remaining probe already stands where the next step needs one, and a step costs a single new
    // evaluation.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    const auto better = [least](const Sample& p, const Sample& q) {
        return least ? std::fabs(p.h) < std::fabs(q.h) : std::fabs(p.h) > std::fabs(q.h);
    };
    Sample p = h.At(to - ratio * (to - from));
    Sample q = h.At(from + ratio * (to - from));
    while (to - from > kPrecision) {
        // A probe without a value ends the search and is itself returned, which FindExtremum takes
        // as a pole.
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

// Looks for what a sign change cannot show: a zero that h touches, or a pole with the same sign on
// both sides. The three samples share a sign, and the middle |h| must be strictly below or
// strictly above both neighbours, so level stretches are passed over.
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
        // The tolerance is wider than the 1e-8 of a crossing, as h is flat here and its place less
        // sharp: (x − 1/3)² is already below 1e-12 within 1e-6 of its root.
        found.push_back({extreme->x, CriticalPoint::Kind::Zero, 1e-6});
    } else if (maximum && std::fabs(extreme->h) >= kPoleHeight) {
        found.push_back({extreme->x, CriticalPoint::Kind::Pole, 1e-6});
    }
}

// Takes neighbouring samples in pairs, and in threes for an extremum. Its findings may be out of
// order and double, which Merged puts right.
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
            // The first and the last sample make no zero here, having a neighbour on one side
            // alone. A zero that falls on a sample gets a tight tolerance, as its place needs no
            // search.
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
        // The product is below 0 just for opposite signs, so a sample of sign 0, reported above,
        // does not start a second search.
        if (s_value && t_value && s.sign * t.sign < 0) {
            NarrowSignChange(h, s, t, found);
        } else if (s_value != t_value) {
            // LastDefined takes the end with a value first and the one without second. For 1/x the
            // sample at 0 has no value, so the stretches beside it give two edges near 0, the left
            // with defined side −1 and the right with 1.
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
    // The comparison below looks at the last kept point alone, so the order matters.
    std::sort(found.begin(), found.end(), [](const Found& p, const Found& q) { return p.x < q.x; });
    std::vector<Found> merged;
    for (const Found& point : found) {
        if (!merged.empty() && point.x - merged.back().x <= 4 * kPrecision) {
            Found& last = merged.back();
            // For 1/x the edges on either side of 0 are at most 2e-9 apart, within the 4e-9
            // allowed. They become one pole halfway, which Settle can then read as 0.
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

namespace {

// The periods tried, in units of π, shortest first: a function that repeats with one of them
// repeats with its multiples too.
// Numerators and denominators: a table of mpq_class would be built at start-up, before any
// relation is typed.
constexpr std::array<std::pair<long, long>, 8> kPeriods{
    {{1, 3}, {2, 5}, {1, 2}, {2, 3}, {1, 1}, {2, 1}, {4, 1}, {6, 1}}};

// Whether h repeats after `period` at points spread over a few periods, and is no constant there.
bool Repeats(const Difference& h, double period) {
    constexpr int kChecks = 41;
    bool varies = false;
    std::optional<Extended> first;
    for (int i = 0; i < kChecks; ++i) {
        const double x = -7.3 + i * 0.371;
        const Sample a = h.At(x);
        const Sample b = h.At(x + period);
        if (a.outcome != b.outcome) {
            return false;
        }
        if (a.outcome != Outcome::Value) {
            continue;
        }
        if (std::fabs(a.h - b.h) > 1e-9L * (1 + std::fabs(a.h))) {
            return false;
        }
        if (first && std::fabs(*first - a.h) > 1e-9L) {
            varies = true;
        }
        first = first ? first : a.h;
    }
    return varies;
}

// Trying the shortest first gives sin 2x the period π, not 2π. The fractions in the table are in
// lowest terms, so they need no canonicalize().
std::optional<mpq_class> FindPeriod(const Difference& h) {
    for (const auto& [numerator, denominator] : kPeriods) {
        if (Repeats(h, double(numerator) / double(denominator) * M_PI)) {
            return mpq_class(numerator, denominator);
        }
    }
    return std::nullopt;
}

std::vector<CriticalPoint> Settled(const Difference& h, const std::vector<Sample>& samples) {
    std::vector<CriticalPoint> points;
    for (const Found& found : Merged(h, Scan(h, samples))) {
        points.push_back(Settle(h, found));
    }
    // Points that settled on the same exact value are one.
    points.erase(std::unique(points.begin(), points.end(),
                             [](const CriticalPoint& p, const CriticalPoint& q) {
                                 return NumberValue(p.number) == NumberValue(q.number);
                             }),
                 points.end());
    return points;
}

// One argument speaks for its whole stretch, since the critical points on either side are where
// the sign or the domain can change.
SignStretch StretchAt(const Difference& h, double x) {
    const Sample at = h.At(x);
    return {at.outcome == Outcome::Value, at.sign};
}

// One period from the first point in it; nothing when h keeps its sign throughout.
std::optional<DifferenceSigns> OnePeriod(const Difference& h, const mpq_class& step) {
    const double period = step.get_d() * M_PI;
    // A little beyond both ends, so that a point at either end is found.
    constexpr double kBeyond = 0.125;
    // Rounded up, so the step is no wider than 1/64: for the period π, 3.39 units take 218 steps.
    const int count = int(std::ceil((period + 2 * kBeyond) / kFineStep));
    std::vector<Sample> samples;
    for (int i = 0; i <= count; ++i) {
        const Sample sample = h.At(-kBeyond + i * (period + 2 * kBeyond) / count);
        if (sample.outcome != Outcome::Overflow) {
            samples.push_back(sample);
        }
    }
    DifferenceSigns signs;
    signs.period = step;
    for (const CriticalPoint& point : Settled(h, samples)) {
        const double x = NumberValue(point.number);
        // The bounds are moved a little to the left, so a point at 0 found just below it is kept
        // and its repeat a period later is dropped. For sin x, 0 and π stay and 2π goes.
        if (x >= -1e-7 && x < period - 1e-7) {
            signs.points.push_back(point);
        }
    }
    if (signs.points.empty()) {
        return std::nullopt;
    }
    const std::size_t n = signs.points.size();
    // Stretch i follows point i, and the last one runs on to the first point a period later. There
    // are thus as many stretches as points here, one fewer than on the whole line.
    for (std::size_t i = 0; i < n; ++i) {
        const double from = NumberValue(signs.points[i].number);
        const double to = i + 1 < n ? NumberValue(signs.points[i + 1].number)
                                    : NumberValue(signs.points[0].number) + period;
        signs.stretches.push_back(StretchAt(h, from + (to - from) / 2));
    }
    return signs;
}

// Where h is 0 on both sides of a zero found, as an identity's difference is, the zero is no
// point of its own: the scan stopped there only beside a pole or an edge of the domain.
void DropZerosWithinZeroStretches(DifferenceSigns& signs) {
    const auto zero = [](const SignStretch& stretch) {
        return stretch.defined && stretch.sign == 0;
    };
    // A point goes together with the stretch on its right, so there stays one stretch more than
    // points. The index does not move after that, as the next point has taken its place. Both
    // neighbours are read by index, which fits the whole-line layout.
    for (std::size_t i = 0; i < signs.points.size();) {
        const CriticalPoint& point = signs.points[i];
        if (point.kind == CriticalPoint::Kind::Zero && point.defined && point.sign == 0 &&
            zero(signs.stretches[i]) && zero(signs.stretches[i + 1])) {
            signs.points.erase(signs.points.begin() + std::ptrdiff_t(i));
            signs.stretches.erase(signs.stretches.begin() + std::ptrdiff_t(i) + 1);
        } else {
            ++i;
        }
    }
}

}  // namespace

DifferenceSigns FindDifferenceSigns(const FunctionTree& left, const FunctionTree& right,
                                    const ParameterValues& parameters, const ScanRange& range) {
    const Difference h(left, right, parameters);
    // Periods are tried for a range with far samples alone. A periodic h without critical points
    // falls through to the ordinary scan.
    if (range.far_decades > 0) {
        if (const std::optional<mpq_class> step = FindPeriod(h)) {
            if (std::optional<DifferenceSigns> signs = OnePeriod(h, *step)) {
                return std::move(*signs);
            }
        }
    }
    const std::vector<double> arguments = Arguments(range);
    std::vector<Sample> samples;
    samples.reserve(arguments.size());
    // Far out a value may overflow, and past that say nothing more (an underflow to 0 may even
    // fail as a division by zero); or it may underflow to a zero that is no root.
    const auto far_told = [](const Sample& sample) {
        return sample.outcome != Outcome::Overflow &&
               !(sample.outcome == Outcome::Value && sample.sign == 0);
    };
    // SampleArguments puts far_decades * kPerDecade arguments at either end, and these two indices
    // separate them from the fine part.
    const std::size_t fine_from = std::size_t(range.far_decades * kPerDecade);
    const std::size_t fine_to = arguments.size() - fine_from;
    std::vector<Sample> left_far;
    // Walks outwards from the fine part, so that the first overflow ends it; going inwards would
    // meet the overflowing arguments first. The samples are therefore reversed below to be
    // ascending again.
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
    // An overflow in the fine part is just left out, as h may have values again beyond it.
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
    signs.points = Settled(h, samples);
    const std::size_t n = signs.points.size();
    // With n points there are n + 1 stretches. An inner one is tested halfway; an outer one at the
    // outermost sample, or 1 beyond the point when no sample lies further out; with no points, the
    // middle sample serves.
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
        signs.stretches.push_back(StretchAt(h, x));
    }
    DropZerosWithinZeroStretches(signs);
    return signs;
}

namespace {

// form + step·π, a multiple of π it begins with taken together with the step's.
Exact PlusPiMultiple(const Exact& form, const mpq_class& step) {
    const auto pi_multiple = [](const Exact& e) {
        return e.kind == ExactKind::Product && e.operands.size() == 2 &&
               e.operands[0].kind == ExactKind::Rational && e.operands[1].kind == ExactKind::Pi;
    };
    const auto multiple = [](const mpq_class& q) {
        return Exact::Of(ExactKind::Product,
                         {Exact::Number(q.get_str()), Exact::Of(ExactKind::Pi, {})});
    };
    if (form.kind != ExactKind::Sum || form.operands.empty() || !pi_multiple(form.operands[0])) {
        return Exact::Of(ExactKind::Sum, {multiple(step), form});
    }
    mpq_class q(form.operands[0].operands[0].digits);
    q.canonicalize();
    q += step;
    std::vector<Exact> rest(form.operands.begin() + 1, form.operands.end());
    if (q != 0) {
        rest.insert(rest.begin(), multiple(q));
    }
    return rest.size() == 1 ? rest.front() : Exact::Of(ExactKind::Sum, std::move(rest));
}

// The number a period later.
StudyNumber Shifted(const StudyNumber& number, const mpq_class& step) {
    if (const auto* q = std::get_if<mpq_class>(&number); q && *q == 0) {
        return PiMultiple{step};
    }
    if (const auto* pi = std::get_if<PiMultiple>(&number)) {
        return PiMultiple{pi->q + step};
    }
    const double value = NumberValue(number) + step.get_d() * M_PI;
    if (const auto* form = std::get_if<ExactForm>(&number)) {
        return ExactForm{PlusPiMultiple(form->form, step), value};
    }
    return Approximate{value};
}

// The values are compared without a tolerance, so the ends have to come from the same computation,
// as the wrapped end below does.
bool SameEnd(const SolutionEnd& p, const SolutionEnd& q) {
    return p.closed == q.closed && NumberValue(p.number) == NumberValue(q.number);
}

}  // namespace

SolutionSet SolveSigns(const DifferenceSigns& signs, RelationSign sign) {
    // The stretches and points alternate; each piece runs over the ones in a row that hold.
    SolutionSet set{{}, signs.period};
    std::optional<SolutionPiece> open;
    // The first call opens a piece and later ones move its end, so the from of a later call is not
    // used. For x² − 4 ≥ 0 the stretch up to −2 ends open, and the point −2, which holds as well,
    // closes that end.
    const auto hold = [&](const SolutionEnd& from, const SolutionEnd& to) {
        if (!open) {
            open = SolutionPiece{from, to};
        }
        open->to = to;
    };
    const auto fail = [&] {
        if (open) {
            set.pieces.push_back(*open);
            open.reset();
        }
    };
    // Where h has no value the relation does not hold, whatever the sign asks, so ≠ leaves out a
    // pole too.
    const auto holds = [sign](bool defined, int difference_sign) {
        return defined && SignHolds(sign, difference_sign);
    };
    const std::size_t n = signs.points.size();
    if (signs.period) {
        for (std::size_t i = 0; i < n; ++i) {
            const CriticalPoint& point = signs.points[i];
            if (holds(point.defined, point.sign)) {
                hold({point.number, true}, {point.number, true});
            } else {
                fail();
            }
            if (holds(signs.stretches[i].defined, signs.stretches[i].sign)) {
                const StudyNumber to = i + 1 < n ? signs.points[i + 1].number
                                                 : Shifted(signs.points[0].number, *signs.period);
                hold({point.number, false}, {to, false});
            } else {
                fail();
            }
        }
        fail();
        // A piece that runs through the first point joins the one that starts there.
        const SolutionEnd wrap{Shifted(signs.points[0].number, *signs.period), false};
        // For cos x ≥ 0 the points are π/2 and 3π/2, and the loop gives the lone point π/2 and
        // [3π/2; 5π/2). The second ends where the first begins a period later, so they join into
        // [3π/2; 5π/2].
        if (set.pieces.size() > 1 && SameEnd(set.pieces.back().to, wrap) &&
            SameEnd(set.pieces.front().from, {signs.points[0].number, true})) {
            const SolutionPiece first = set.pieces.front();
            set.pieces.erase(set.pieces.begin());
            set.pieces.back().to = {Shifted(first.to.number, *signs.period), first.to.closed};
        } else if (set.pieces.size() == 1 && SameEnd(set.pieces.back().to, wrap) &&
                   SameEnd(set.pieces.front().from, {signs.points[0].number, true})) {
            return {{{{RoundedEnd{-INFINITY}, false}, {RoundedEnd{INFINITY}, false}}}, {}};
        }
        // Written from the period nearest 0, as a pupil writes [-π/2 + 2πn; π/2 + 2πn].
        const double half = signs.period->get_d() * M_PI / 2;
        for (SolutionPiece& piece : set.pieces) {
            // With the period 2π, [3π/2; 5π/2] starts beyond π and moves back to [−π/2; π/2]. The
            // small allowance leaves a start at exactly half a period in its place.
            if (NumberValue(piece.from.number) > half + 1e-9) {
                piece.from.number = Shifted(piece.from.number, -*signs.period);
                piece.to.number = Shifted(piece.to.number, -*signs.period);
            }
        }
        // Moving some pieces back may have changed their order, and the spacing check below
        // compares neighbours.
        std::sort(set.pieces.begin(), set.pieces.end(),
                  [](const SolutionPiece& p, const SolutionPiece& q) {
                      return NumberValue(p.from.number) < NumberValue(q.from.number);
                  });
        // Points evenly spread over the period repeat with a shorter one: x = πn.
        const std::size_t count = set.pieces.size();
        if (count > 1 && std::all_of(set.pieces.begin(), set.pieces.end(), IsPoint)) {
            // The zeros of sin x are 0 and π in a period of 2π. Their gap is the period divided by
            // 2, so one point with the period π says the same. The gap round the end need not be
            // tested: when the others equal this step, it does too.
            const double step = 2 * half / double(count);
            bool even = true;
            for (std::size_t i = 1; i < count; ++i) {
                even = even && std::fabs(NumberValue(set.pieces[i].from.number) -
                                         NumberValue(set.pieces[i - 1].from.number) - step) < 1e-7;
            }
            if (even) {
                set.pieces.resize(1);
                set.period = *signs.period / count;
            }
        }
        return set;
    }
    // Stretch i lies before point i, so the loop takes a stretch, then a point, and leaves after
    // the last stretch, which has no point behind it.
    for (std::size_t i = 0; i <= n; ++i) {
        const SignStretch& stretch = signs.stretches[i];
        if (holds(stretch.defined, stretch.sign)) {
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
        if (holds(point.defined, point.sign)) {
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

// Closed ends are part of the test; the sorting out of lone roots in SolveSigns and SolutionText
// rests on it.
bool IsPoint(const SolutionPiece& piece) {
    return piece.from.closed && piece.to.closed &&
           NumberValue(piece.from.number) == NumberValue(piece.to.number);
}

std::string PeriodicEndText(const StudyNumber& number, const std::optional<mpq_class>& period,
                            char separator) {
    if (!period) {
        return EndText(WriteNumber(number, separator));
    }
    if (const auto* pi = std::get_if<PiMultiple>(&number)) {
        return WritePiFamily(pi->q, *period, separator).exact;
    }
    // The family of 0 is the bare period term. It stands alone for the end 0 and is added after a
    // number that is no multiple of π.
    const std::string family = WritePiFamily(0, *period, separator).exact;
    if (const auto* q = std::get_if<mpq_class>(&number); q && *q == 0) {
        return family;
    }
    return EndText(WriteNumber(number, separator)) + " + " + family;
}

std::string SolutionText(const SolutionSet& set, char separator) {
    const std::vector<SolutionPiece>& pieces = set.pieces;
    if (pieces.empty()) {
        return "решений нет";
    }
    // Tested before the ends are written, since the infinite piece has no number to show.
    if (pieces.size() == 1 && std::isinf(NumberValue(pieces[0].from.number)) &&
        std::isinf(NumberValue(pieces[0].to.number))) {
        return "x — любое число";
    }
    const std::string every = set.period ? ", n ∈ ℤ" : "";
    if (std::all_of(pieces.begin(), pieces.end(), IsPoint)) {
        std::string text;
        for (const SolutionPiece& piece : pieces) {
            const std::string end = PeriodicEndText(piece.from.number, set.period, separator);
            // An end that begins with "≈" brings its own relation sign, so it follows "x" without
            // "=".
            text += (text.empty() ? "" : "; ") +
                    (!set.period ? Equation("x", WriteNumber(piece.from.number, separator))
                     : end.starts_with("≈") ? "x " + end
                                            : "x = " + end);
        }
        return text + every;
    }
    // An answer of very many pieces, as of a function that keeps changing its sign, is written
    // where the plot shows it, with "…" for the rest.
    const bool cut = pieces.size() > kMostPiecesWritten;
    std::vector<Interval> intervals;
    std::size_t left_out_before = 0;
    for (const SolutionPiece& piece : pieces) {
        if (cut && (NumberValue(piece.to.number) < -10 || NumberValue(piece.from.number) > 10)) {
            // Counts pieces skipped before the first one written; those skipped later show up in
            // the total. With 30 pieces, 5 skipped first and 20 written, 25 is less than 30, so
            // "…" stands at both ends.
            left_out_before += intervals.empty() ? 1 : 0;
            continue;
        }
        intervals.push_back({PeriodicEndText(piece.from.number, set.period, separator),
                             PeriodicEndText(piece.to.number, set.period, separator),
                             piece.from.closed, piece.to.closed});
    }
    const bool left_out_after = cut && left_out_before + intervals.size() < pieces.size();
    return "x ∈ " + std::string(left_out_before > 0 ? "… ∪ " : "") + UnionText(intervals) +
           (left_out_after ? " ∪ …" : "") + every;
}
