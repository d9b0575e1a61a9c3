// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/expression_scan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "study/bisection.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Two features closer than this are one.
constexpr double kSamePoint = 1e-6;
// Half the step of the centred difference that tells which side of an extremum a point is on.
constexpr double kSlopeStep = 1e-6;
// A run off to infinity grows at least this much from each of these distances to the next.
constexpr double kPoleDistances[] = {1e-3, 1e-5, 1e-7};
constexpr double kPoleGrowth = 3;
// A sign change whose values across kScanPrecision still differ by more than this part of their
// difference across a step is a jump, not a zero.
constexpr double kJumpPart = 1e-4;
// An extremum this close to 0 touches the axis.
constexpr double kTouchingZero = 1e-9;
// A root-like end of a gap has a value about √kScanPrecision.
constexpr double kZeroAtGapEnd = 1e-4;

double SampleX(int i) {
    return double(i - kScanIntervals / 2) / (kScanIntervals / (2 * kSegmentEnd));
}

bool Near(double a, double b) {
    return std::fabs(a - b) <= kSamePoint;
}

bool NearAny(double x, const std::vector<double>& points) {
    return std::any_of(points.begin(), points.end(), [x](double p) { return Near(x, p); });
}

// Sorted, with features closer than kSamePoint kept once.
void SortUnique(std::vector<double>& points) {
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end(), Near), points.end());
}

// A stretch of undefined samples. A single one whose neighbours stay defined up to it is a
// point; otherwise its ends are the last defined points either side (or the segment's ends).
struct Gap {
    double from;
    double to;
    bool point;
};

class Scanner {
  public:
    explicit Scanner(const SampledFunction& f) : f_(f) {}

    ExpressionShape Scan() {
        for (int i = 0; i <= kScanIntervals; ++i) {
            y_.push_back(f_(SampleX(i)));
        }
        if (std::none_of(y_.begin(), y_.end(), [](const auto& y) { return y.has_value(); })) {
            shape_.nowhere = true;
            return shape_;
        }
        FindConstant();
        FindRuns();
        for (const auto& [first, last] : runs_) {
            if (!shape_.constant) {
                FindZeros(first, last);
                FindExtrema(first, last);
            }
        }
        Tidy();
        FindDomain();
        FindSigns();
        FindTrendsAndRange();
        FindParity();
        shape_.y_intercept = y_[kScanIntervals / 2];
        return shape_;
    }

  private:
    double X(int i) const { return SampleX(i); }
    double Y(int i) const { return *y_[std::size_t(i)]; }
    bool Defined(int i) const { return y_[std::size_t(i)].has_value(); }

    void FindConstant() {
        std::optional<double> value;
        for (const auto& y : y_) {
            if (y && value && *y != *value) {
                return;
            }
            value = y ? y : value;
        }
        shape_.constant = value;
    }

    // The defined point next to the boundary between a defined x and an undefined one.
    double Boundary(double defined, double undefined) {
        return LastDefined(defined, undefined, kScanPrecision,
                           [this](double x) { return f_(x).has_value(); });
    }

    // Whether |f| grows without bound towards x from the side `side` (-1 or 1).
    bool RunsOffFrom(double x, double side) {
        double previous = 0;
        for (const double distance : kPoleDistances) {
            const std::optional<double> y = f_(x + side * distance);
            if (!y || (distance != kPoleDistances[0] && std::fabs(*y) < kPoleGrowth * previous)) {
                return false;
            }
            previous = std::fabs(*y);
        }
        return true;
    }

    bool RunsOff(double x) { return RunsOffFrom(x, -1) || RunsOffFrom(x, 1); }

    // Runs of defined samples, and the gaps between them.
    void FindRuns() {
        for (int i = 0; i <= kScanIntervals;) {
            const int first = i;
            const bool defined = Defined(i);
            while (i <= kScanIntervals && Defined(i) == defined) {
                ++i;
            }
            const int last = i - 1;
            if (defined) {
                runs_.push_back({first, last});
                continue;
            }
            Gap gap{first == 0 ? X(0) : Boundary(X(first - 1), X(first)),
                    last == kScanIntervals ? X(last) : Boundary(X(last + 1), X(last)), false};
            if (first == last && first > 0 && last < kScanIntervals &&
                gap.to - gap.from < kSamePoint) {
                gap = {X(first), X(first), true};
                if (RunsOff(gap.from)) {
                    shape_.poles.push_back(gap.from);
                }
            } else {
                if (first > 0 && RunsOffFrom(gap.from, -1)) {
                    shape_.poles.push_back(gap.from);
                }
                if (last < kScanIntervals && RunsOffFrom(gap.to, 1)) {
                    shape_.poles.push_back(gap.to);
                }
            }
            gaps_.push_back(gap);
        }
    }

    void FindZeros(int first, int last) {
        for (int i = first; i <= last; ++i) {
            if (Y(i) == 0) {
                shape_.zeros.push_back(X(i));
            } else if (i < last && Y(i + 1) != 0 && (Y(i) > 0) != (Y(i + 1) > 0)) {
                RefineSignChange(i);
            }
        }
    }

    // A zero, a pole or a jump between two samples of opposite signs.
    void RefineSignChange(int i) {
        double left = X(i);
        double right = X(i + 1);
        double left_y = Y(i);
        double right_y = Y(i + 1);
        while (right - left > kScanPrecision) {
            const double middle = left + (right - left) / 2;
            const std::optional<double> y = f_(middle);
            if (!y) {
                if (RunsOff(middle)) {
                    shape_.poles.push_back(middle);
                }
                return;
            }
            if (*y == 0) {
                shape_.zeros.push_back(middle);
                return;
            }
            if ((*y > 0) == (left_y > 0)) {
                left = middle;
                left_y = *y;
            } else {
                right = middle;
                right_y = *y;
            }
        }
        const double x = left + (right - left) / 2;
        if (RunsOff(x)) {
            shape_.poles.push_back(x);
        } else if (std::fabs(right_y - left_y) <= kJumpPart * std::fabs(Y(i + 1) - Y(i))) {
            shape_.zeros.push_back(std::fabs(left_y) <= std::fabs(right_y) ? left : right);
        }
    }

    // A rise followed by a fall, or a fall by a rise, with level steps between left out.
    void FindExtrema(int first, int last) {
        int direction = 0;
        int since = first;  // where the last rise or fall began
        for (int i = first; i < last; ++i) {
            const int step = (Y(i + 1) > Y(i)) - (Y(i + 1) < Y(i));
            if (step == 0) {
                continue;
            }
            if (direction != 0 && step != direction) {
                RefineExtremum(X(since), X(i + 1), direction > 0);
            }
            direction = step;
            since = i;
        }
    }

    // Halves the bracket by the side the centred difference rises to.
    void RefineExtremum(double low, double high, bool maximum) {
        const double bracket_low = low;
        const double bracket_high = high;
        while (high - low > kScanPrecision) {
            const double middle = low + (high - low) / 2;
            const std::optional<double> before = f_(middle - kSlopeStep);
            const std::optional<double> after = f_(middle + kSlopeStep);
            if (!before || !after) {
                if (RunsOff(middle)) {
                    shape_.poles.push_back(middle);
                }
                return;
            }
            if (*before == *after) {
                low = high = middle;
            } else if ((*after > *before) == maximum) {
                low = middle;
            } else {
                high = middle;
            }
        }
        const double x = low + (high - low) / 2;
        // The samples rise into the bracket and fall out of it, or the other way round, so an
        // extremum lies inside it; one found at its end was a jump across a pole.
        if (x - bracket_low < kSamePoint || bracket_high - x < kSamePoint) {
            return;
        }
        const std::optional<double> y = f_(x);
        if (!y || RunsOff(x)) {
            // A pole of even order looks like an extremum between samples.
            if (RunsOff(x)) {
                shape_.poles.push_back(x);
            }
            return;
        }
        shape_.extrema.push_back({x, *y, maximum});
        if (std::fabs(*y) <= kTouchingZero) {
            shape_.zeros.push_back(x);
        }
    }

    void Tidy() {
        SortUnique(shape_.poles);
        const auto at_pole = [this](double x) { return NearAny(x, shape_.poles); };
        shape_.zeros.erase(std::remove_if(shape_.zeros.begin(), shape_.zeros.end(), at_pole),
                           shape_.zeros.end());
        SortUnique(shape_.zeros);
        auto& extrema = shape_.extrema;
        extrema.erase(std::remove_if(extrema.begin(), extrema.end(),
                                     [&](const Extremum& e) { return at_pole(e.x); }),
                      extrema.end());
        std::sort(extrema.begin(), extrema.end(),
                  [](const Extremum& a, const Extremum& b) { return a.x < b.x; });
        extrema.erase(
            std::unique(extrema.begin(), extrema.end(),
                        [](const Extremum& a, const Extremum& b) { return Near(a.x, b.x); }),
            extrema.end());
    }

    // Each run of defined samples reaches to the gaps either side, and is split at its poles.
    void FindDomain() {
        std::size_t gap = 0;
        for (const auto& [first, last] : runs_) {
            Stretch piece{X(first), X(last), true, true};
            if (first > 0) {
                const Gap& before = gaps_[gap++];
                piece.from = before.point ? before.from : before.to;
                piece.from_closed = !before.point && !NearAny(piece.from, shape_.poles);
            }
            if (last < kScanIntervals) {
                const Gap& after = gaps_[gap];
                piece.to = after.point ? after.to : after.from;
                piece.to_closed = !after.point && !NearAny(piece.to, shape_.poles);
            }
            for (const double pole : shape_.poles) {
                if (pole > piece.from + kSamePoint && pole < piece.to - kSamePoint) {
                    shape_.domain.push_back({piece.from, pole, piece.from_closed, false});
                    piece.from = pole;
                    piece.from_closed = false;
                }
            }
            shape_.domain.push_back(piece);
        }
        // A root-like end of a gap is a zero too; a single point is one only where it is 0, as
        // its sample has said.
        if (shape_.constant) {
            return;
        }
        for (const Stretch& piece : shape_.domain) {
            if (piece.from == piece.to) {
                continue;
            }
            for (const auto& [x, closed] :
                 {std::pair(piece.from, piece.from_closed), std::pair(piece.to, piece.to_closed)}) {
                if (closed && std::fabs(x) < kSegmentEnd &&
                    std::fabs(f_(x).value_or(kInfinity)) <= kZeroAtGapEnd &&
                    !NearAny(x, shape_.zeros)) {
                    shape_.zeros.push_back(x);
                }
            }
        }
        std::sort(shape_.zeros.begin(), shape_.zeros.end());
    }

    // Between the zeros of each piece, the sign halfway.
    void FindSigns() {
        if (shape_.constant && *shape_.constant == 0) {
            return;
        }
        for (const Stretch& piece : shape_.domain) {
            std::vector<double> ends{piece.from};
            for (const double zero : shape_.zeros) {
                if (zero > piece.from + kSamePoint && zero < piece.to - kSamePoint) {
                    ends.push_back(zero);
                }
            }
            ends.push_back(piece.to);
            for (std::size_t k = 0; k + 1 < ends.size(); ++k) {
                const double from = ends[k];
                const double to = ends[k + 1];
                const std::optional<double> y = f_(from + (to - from) / 2);
                if (!y || *y == 0) {
                    continue;
                }
                const Stretch stretch{
                    from, to, k == 0 && piece.from_closed && !NearAny(from, shape_.zeros),
                    k + 2 == ends.size() && piece.to_closed && !NearAny(to, shape_.zeros)};
                if (from == to && !(stretch.from_closed && stretch.to_closed)) {
                    continue;
                }
                (*y > 0 ? shape_.positive : shape_.negative).push_back(stretch);
            }
        }
    }

    // The value at an end of a stretch: there, or just inside when the end is open; infinite at
    // a pole.
    double EndValue(double x, bool closed, double inward) {
        const double inside = x + inward;
        if (!closed && NearAny(x, shape_.poles)) {
            const std::optional<double> y = f_(inside);
            return y && *y < 0 ? -kInfinity : kInfinity;
        }
        const std::optional<double> y = f_(closed ? x : inside);
        return y ? *y : std::numeric_limits<double>::quiet_NaN();
    }

    // Between the extrema of each piece, the way the values go; their values make the range.
    void FindTrendsAndRange() {
        std::vector<Stretch> values;
        for (const Stretch& piece : shape_.domain) {
            std::vector<Stretch> parts;
            Stretch part = piece;
            for (const Extremum& extremum : shape_.extrema) {
                if (extremum.x > part.from + kSamePoint && extremum.x < part.to - kSamePoint) {
                    parts.push_back({part.from, extremum.x, part.from_closed, true});
                    part.from = extremum.x;
                    part.from_closed = true;
                }
            }
            parts.push_back(part);
            for (const Stretch& s : parts) {
                const double inward = std::min(kSamePoint, (s.to - s.from) / 4);
                const double from_y = EndValue(s.from, s.from_closed, inward);
                const double to_y = EndValue(s.to, s.to_closed, -inward);
                if (std::isnan(from_y) || std::isnan(to_y)) {
                    continue;
                }
                const Trend trend = to_y > from_y   ? Trend::Increasing
                                    : to_y < from_y ? Trend::Decreasing
                                                    : Trend::Constant;
                // A single point has a value but goes no way.
                if (s.from != s.to) {
                    shape_.trends.push_back({s, trend});
                }
                values.push_back({std::min(from_y, to_y), std::max(from_y, to_y), true, true});
            }
        }
        std::sort(values.begin(), values.end(),
                  [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
        for (const Stretch& v : values) {
            if (!shape_.range.empty() && v.from <= shape_.range.back().to) {
                shape_.range.back().to = std::max(shape_.range.back().to, v.to);
            } else {
                shape_.range.push_back(v);
            }
        }
    }

    void FindParity() {
        bool even = true;
        bool odd = true;
        for (int i = 0; i <= kScanIntervals; ++i) {
            const int mirror = kScanIntervals - i;
            if (Defined(i) != Defined(mirror)) {
                even = odd = false;
                break;
            }
            if (Defined(i)) {
                const double a = Y(i);
                const double b = Y(mirror);
                const double tolerance = 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)});
                even = even && std::fabs(a - b) <= tolerance;
                odd = odd && std::fabs(a + b) <= tolerance;
            }
        }
        shape_.parity = even && odd ? Parity::Both
                        : even      ? Parity::Even
                        : odd       ? Parity::Odd
                                    : Parity::Neither;
    }

    const SampledFunction& f_;
    std::vector<std::optional<double>> y_;
    std::vector<std::pair<int, int>> runs_;
    std::vector<Gap> gaps_;
    ExpressionShape shape_;
};

}  // namespace

ExpressionShape ScanFunction(const SampledFunction& f) {
    return Scanner(f).Scan();
}
