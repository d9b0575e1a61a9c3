// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/numeric_intersections.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "plot/window_plot.h"
#include "study/bisection.h"

namespace {

// Values this close, relative to their size, are equal.
constexpr double kSameValue = 1e-12;
// A difference that comes down this low, relative to the values, touches 0.
constexpr double kTouching = 1e-9;
// A sign change whose differences across kIntersectionPrecision still differ by more than this
// part of their change across the bracket is a jump, not a crossing.
constexpr double kJumpPart = 1e-4;
// A difference whose parabola through three samples comes down below this part of its larger end
// may touch 0 between them; a golden-section search then looks.
constexpr double kMaybeTouching = 0.05;
// Where a gap begins the values go like a root's: a difference this small there is 0.
constexpr double kZeroAtGapEnd = 1e-4;
// Points closer than this are one.
constexpr double kSamePoint = 1e-7;
const double kGolden = (std::sqrt(5.0) - 1) / 2;
constexpr double kMachineEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kUndefinedValue = std::numeric_limits<double>::quiet_NaN();

// The two values at one x.
struct Values {
    double f;
    double g;

    double Difference() const { return f - g; }
    double Size() const { return std::max(1.0, std::max(std::fabs(f), std::fabs(g))); }
    bool Equal() const { return std::fabs(f - g) <= kSameValue * Size(); }
    // 0 where they are equal.
    int Sign() const { return Equal() ? 0 : (f > g ? 1 : -1); }
};

// Sign of an undefined sample: one of the curves is not defined there.
constexpr int kUndefined = 2;

class Meetings {
  public:
    Meetings(const SampledCurve& a, const SampledCurve& b)
        : a_(a),
          b_(b),
          stride_(std::max(a.stride(), b.stride())),
          a_samples_(a.samples().data()),
          b_samples_(b.samples().data()),
          a_step_(stride_ / a.stride()),
          b_step_(stride_ / b.stride()) {
        signs_.resize(kIntersectionSteps / stride_ + 1);
        for (std::size_t k = 0; k < signs_.size(); ++k) {
            const Values v = SampleValues(int(k));
            signs_[k] = std::isnan(v.f) || std::isnan(v.g) ? kUndefined : v.Sign();
        }
    }

    std::vector<MeetingPoint> Find() {
        const bool coincident = std::all_of(
            signs_.begin(), signs_.end(), [](int sign) { return sign == 0 || sign == kUndefined; });
        if (coincident) {
            return {};
        }
        const int last = int(signs_.size()) - 1;
        for (int k = 0; k <= last; ++k) {
            const int sign = signs_[k];
            const int before = k > 0 ? signs_[k - 1] : kUndefined;
            const int next = k < last ? signs_[k + 1] : kUndefined;
            if (sign == 0) {
                // One sample where they are equal; more in a row are a stretch of one curve.
                if (before != 0 && next != 0) {
                    Add(X(k));
                }
            } else if (k == last || next == 0) {
                // Nothing to look at up to the next sample.
            } else if (sign == kUndefined) {
                if (next != kUndefined) {
                    LookAtGapEnd(X(k + 1), X(k), SampleValues(k + 1));
                }
            } else if (next == kUndefined) {
                LookAtGapEnd(X(k), X(k + 1), SampleValues(k));
            } else if (next == -sign) {
                RefineCrossing(X(k), X(k + 1), SampleValues(k), SampleValues(k + 1));
            } else if (before == sign) {
                LookForTouching(k);
            }
        }
        std::sort(found_.begin(), found_.end(),
                  [](const MeetingPoint& p, const MeetingPoint& q) { return p.x < q.x; });
        found_.erase(std::unique(found_.begin(), found_.end(),
                                 [](const MeetingPoint& p, const MeetingPoint& q) {
                                     return q.x - p.x <= kSamePoint;
                                 }),
                     found_.end());
        return found_;
    }

  private:
    double X(int k) const { return SampleAt(k * stride_); }

    // At sample k; NaN for a curve not defined there.
    Values SampleValues(int k) const { return {a_samples_[k * a_step_], b_samples_[k * b_step_]}; }

    std::optional<Values> At(double x) const {
        const std::optional<double> f = a_.values().At(x);
        if (!f) {
            return std::nullopt;
        }
        const std::optional<double> g = b_.values().At(x);
        return g ? std::optional(Values{*f, *g}) : std::nullopt;
    }

    void Add(double x) {
        if (const std::optional<Values> v = At(x)) {
            found_.push_back({x, v->f});
        }
    }

    // Brent's method on a sign change, down to a bracket of kIntersectionPrecision: inverse
    // quadratic interpolation and secant steps where they are fast, halving where they are not.
    void RefineCrossing(double left, double right, Values left_values, Values right_values) {
        const double change = std::fabs(right_values.Difference() - left_values.Difference());
        double a = left;
        double b = right;
        double c = right;
        double fa = left_values.Difference();
        double fb = right_values.Difference();
        double fc = fb;
        double step = b - a;
        double previous_step = step;
        for (;;) {
            if ((fb > 0) == (fc > 0)) {
                c = a;
                fc = fa;
                step = previous_step = b - a;
            }
            if (std::fabs(fc) < std::fabs(fb)) {
                a = b;
                b = c;
                c = a;
                fa = fb;
                fb = fc;
                fc = fa;
            }
            const double tolerance =
                2 * kMachineEpsilon * std::fabs(b) + kIntersectionPrecision / 2;
            const double half = (c - b) / 2;
            if (std::fabs(half) <= tolerance) {
                break;
            }
            if (std::fabs(previous_step) >= tolerance && std::fabs(fa) > std::fabs(fb)) {
                const double s = fb / fa;
                double p;
                double q;
                if (a == c) {
                    p = 2 * half * s;
                    q = 1 - s;
                } else {
                    const double r = fb / fc;
                    q = fa / fc;
                    p = s * (2 * half * q * (q - r) - (b - a) * (r - 1));
                    q = (q - 1) * (r - 1) * (s - 1);
                }
                if (p > 0) {
                    q = -q;
                }
                p = std::fabs(p);
                if (2 * p < std::min(3 * half * q - std::fabs(tolerance * q),
                                     std::fabs(previous_step * q))) {
                    previous_step = step;
                    step = p / q;
                } else {
                    step = previous_step = half;
                }
            } else {
                step = previous_step = half;
            }
            a = b;
            fa = fb;
            b += std::fabs(step) > tolerance ? step : std::copysign(tolerance, half);
            const std::optional<Values> v = At(b);
            if (!v) {
                return;  // a gap between them
            }
            if (v->Sign() == 0) {
                Add(b);
                return;
            }
            fb = v->Difference();
        }
        if (std::fabs(fc - fb) <= kJumpPart * change) {
            Add(b);
        }
    }

    // From a sample where both curves are defined towards one where one of them is not: the last
    // point where both are, and a crossing between it and the sample.
    void LookAtGapEnd(double defined, double undefined, Values values) {
        Values end_values = values;
        const double end = LastDefined(defined, undefined, kIntersectionPrecision, [&](double x) {
            const std::optional<Values> v = At(x);
            end_values = v.value_or(end_values);
            return v.has_value();
        });
        if (std::fabs(end_values.Difference()) <= kZeroAtGapEnd * end_values.Size()) {
            Add(end);
        } else if (end_values.Sign() != values.Sign()) {
            RefineCrossing(std::min(defined, end), std::max(defined, end),
                           defined < end ? values : end_values,
                           defined < end ? end_values : values);
        }
    }

    // At a sample where |difference| is least among its neighbours, the difference may come down
    // to 0 between them without a sign change at the samples: a touching point, or two
    // crossings close together.
    void LookForTouching(int k) {
        const Values before = SampleValues(k - 1);
        const Values here = SampleValues(k);
        const Values after = SampleValues(k + 1);
        const int sign = signs_[k];
        const double e0 = sign * before.Difference();
        const double e1 = sign * here.Difference();
        const double e2 = sign * after.Difference();
        if (!(e1 < e0 && e1 <= e2)) {
            return;
        }
        const double slope = (e2 - e0) / 2;
        const double curvature = (e0 - 2 * e1 + e2) / 2;
        const double lowest = e1 - slope * slope / (4 * curvature);
        if (lowest > kMaybeTouching * std::max(e0, e2)) {
            return;
        }
        // Golden-section search for the least sign·difference, stopped where it changes sign.
        double low = X(k - 1);
        double high = X(k + 1);
        double c = high - kGolden * (high - low);
        double d = low + kGolden * (high - low);
        std::optional<Values> vc = At(c);
        std::optional<Values> vd = At(d);
        const auto crossed = [sign](const Values& v) { return v.Sign() == -sign; };
        while (vc && vd && !crossed(*vc) && !crossed(*vd) && high - low > kIntersectionPrecision) {
            if (sign * vc->Difference() < sign * vd->Difference()) {
                high = d;
                d = c;
                vd = vc;
                c = high - kGolden * (high - low);
                vc = At(c);
            } else {
                low = c;
                c = d;
                vc = vd;
                d = low + kGolden * (high - low);
                vd = At(d);
            }
        }
        if (!vc || !vd) {
            return;
        }
        for (const auto& [x, v] : {std::pair(c, *vc), std::pair(d, *vd)}) {
            if (crossed(v)) {
                // Two crossings, either side of x.
                RefineCrossing(X(k - 1), x, before, v);
                RefineCrossing(x, X(k + 1), v, after);
                return;
            }
        }
        const bool at_c = sign * vc->Difference() < sign * vd->Difference();
        const Values& v = at_c ? *vc : *vd;
        if (std::fabs(v.Difference()) <= kTouching * v.Size()) {
            Add(at_c ? c : d);
        }
    }

    const SampledCurve& a_;
    const SampledCurve& b_;
    int stride_;
    const double* a_samples_;
    const double* b_samples_;
    int a_step_;
    int b_step_;
    // At the samples.
    std::vector<signed char> signs_;
    std::vector<MeetingPoint> found_;
};

}  // namespace

double SampleAt(int i) {
    return (i - kIntersectionSteps / 2) / (kIntersectionSteps / (2 * kPlotEnd));
}

SampledCurve::SampledCurve(const Curve& curve)
    : values_(curve.source), stride_(values_.Tree() != nullptr ? kExpressionStride : 1) {
    samples_.reserve(kIntersectionSteps / stride_ + 1);
    for (int i = 0; i <= kIntersectionSteps; i += stride_) {
        samples_.push_back(values_.At(SampleAt(i)).value_or(kUndefinedValue));
    }
}

std::vector<MeetingPoint> NumericIntersections(const SampledCurve& a, const SampledCurve& b) {
    return Meetings(a, b).Find();
}
