// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/family_study.h"

#include <cmath>
#include <numbers>

namespace {

// Made when asked for, not at start-up: none of the study's code runs before a study is asked for.
StudyNumber NegativeInfinity() {
    return RoundedEnd{-HUGE_VAL};
}
StudyNumber PositiveInfinity() {
    return RoundedEnd{HUGE_VAL};
}
IntervalValue AllReals() {
    return {NegativeInfinity(), PositiveInfinity()};
}
IntervalValue BelowZero() {
    return {NegativeInfinity(), mpq_class(0)};
}
IntervalValue AboveZero() {
    return {mpq_class(0), PositiveInfinity()};
}

PointValue CrossingWithOy(const mpq_class& y) {
    return {PointKind::YIntercept, mpq_class(0), y};
}

// Studies y = c, with x = 0 taken out of the domain when undefined_at_zero is set, as k/x with k =
// 0 needs. The value goes into single_value and the range is left unfilled. For c = 0 neither sign
// gets an interval, and zero_everywhere stands in for a list of zeros.
StudyValues Constant(const mpq_class& c, bool undefined_at_zero) {
    StudyValues v;
    v.domain = undefined_at_zero ? std::vector{BelowZero(), AboveZero()} : std::vector{AllReals()};
    v.single_value = c;
    v.parity = c == 0 ? Parity::Both : Parity::Even;
    v.any_period = true;
    v.zero_everywhere = c == 0;
    if (c > 0) {
        v.positive = v.domain;
    } else if (c < 0) {
        v.negative = v.domain;
    }
    for (const IntervalValue& interval : v.domain) {
        v.trends.push_back({interval, Trend::Constant});
    }
    // Without a value at x = 0 there is no crossing with the y axis, and y_intercept stays unset.
    if (!undefined_at_zero) {
        v.points.push_back(CrossingWithOy(c));
        v.y_intercept = v.points.back();
    }
    return v;
}

// Studies y = kx + b. k = 0 must leave first, because the zero is found by dividing by k. For y =
// 2x - 6 the zero is 3, the positive part is (3; ∞) and the negative part is (-∞; 3).
StudyValues Line(const mpq_class& k, const mpq_class& b) {
    if (k == 0) {
        return Constant(b, false);
    }
    const mpq_class zero = -b / k;
    StudyValues v;
    v.points.push_back({PointKind::Zero, zero, mpq_class(0)});
    // Pushed after the zero, because y_intercept is copied from points.back() below.
    v.points.push_back(CrossingWithOy(b));
    v.domain = {AllReals()};
    v.range = {AllReals()};
    v.parity = b == 0 ? Parity::Odd : Parity::Neither;
    v.zeros = {zero};
    v.y_intercept = v.points.back();
    const IntervalValue left{NegativeInfinity(), zero};
    const IntervalValue right{zero, PositiveInfinity()};
    v.positive = {k > 0 ? right : left};
    v.negative = {k > 0 ? left : right};
    v.trends = {{AllReals(), k > 0 ? Trend::Increasing : Trend::Decreasing}};
    return v;
}

// Studies y = ax² + bx + c. With a = 0 it hands over to Line, which in turn hands over to Constant
// if b is 0 too, so the divisions by a below are never by zero.
StudyValues Parabola(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    if (a == 0) {
        return Line(b, c);
    }
    const mpq_class centre = -b / (2 * a);
    const mpq_class discriminant = b * b - 4 * a * c;
    // The same as c - b²/(4a). For x² - 2x - 3 the discriminant is 16, the centre 1 and vertex_y
    // -16/4 = -4.
    const mpq_class vertex_y = -discriminant / (4 * a);
    StudyValues v;
    v.domain = {AllReals()};
    v.range = {a > 0 ? IntervalValue{vertex_y, PositiveInfinity(), true}
                     : IntervalValue{NegativeInfinity(), vertex_y, false, true}};
    v.parity = b == 0 ? Parity::Even : Parity::Neither;

    // Where the sign is a's, and where it is the other.
    std::vector<IntervalValue> outside{AllReals()};
    // Stays empty unless there are two zeros, so with a > 0 and no zeros v.negative is empty and
    // v.positive is the whole line.
    std::vector<IntervalValue> between;
    if (discriminant == 0) {
        v.zeros = {centre};
        v.points.push_back({PointKind::Zero, centre, mpq_class(0)});
        // The touching zero itself is neither positive nor negative, so the line is split there.
        outside = {{NegativeInfinity(), centre}, {centre, PositiveInfinity()}};
    } else if (discriminant > 0) {
        // x = centre ± half, half = √D/(2|a|): rational, or a multiple of a root.
        Surd half = SquareRoot(discriminant);
        // Dividing by 2|a| and not by 2a keeps half positive, so low < high for either sign of a.
        // For x² - 2x - 3 half is 4/2 = 2, which gives -1 and 3.
        half.rational /= 2 * abs(a);
        half.coefficient /= 2 * abs(a);
        const Surd low{centre - half.rational, -half.coefficient, half.radicand};
        const Surd high{centre + half.rational, half.coefficient, half.radicand};
        // Rational zeros are listed one by one. Otherwise the two are kept as one centre ± root
        // pair and v.zeros stays empty, though both still go into v.points below.
        if (half.coefficient == 0) {
            v.zeros = {low, high};
        } else {
            v.root_pair = RootPairValue{centre, half.coefficient, half.radicand};
        }
        v.points.push_back({PointKind::Zero, low, mpq_class(0)});
        v.points.push_back({PointKind::Zero, high, mpq_class(0)});
        outside = {{NegativeInfinity(), low}, {high, PositiveInfinity()}};
        between = {{low, high}};
    }
    v.positive = a > 0 ? outside : between;
    v.negative = a > 0 ? between : outside;

    // With a zero discriminant the centre is already in v.points as a zero, and is listed again
    // here as the extremum.
    v.points.push_back({a > 0 ? PointKind::Minimum : PointKind::Maximum, centre, vertex_y});
    v.points.push_back(CrossingWithOy(c));
    v.y_intercept = v.points.back();
    const IntervalValue left{NegativeInfinity(), centre, false, true};
    const IntervalValue right{centre, PositiveInfinity(), true, false};
    v.trends = a > 0
                   ? std::vector<TrendValue>{{left, Trend::Decreasing}, {right, Trend::Increasing}}
                   : std::vector<TrendValue>{{left, Trend::Increasing}, {right, Trend::Decreasing}};
    // The first field tells a maximum from a minimum: a parabola with a < 0 has a maximum.
    v.extrema = {{a < 0, centre, vertex_y}};
    return v;
}

// Studies y = k/x. With k = 0 it is the constant 0 on a domain without x = 0. Otherwise it has no
// zeros, extrema or crossing with the y axis, so v.points stays empty.
StudyValues Hyperbola(const mpq_class& k) {
    if (k == 0) {
        return Constant(0, true);
    }
    StudyValues v;
    v.domain = {BelowZero(), AboveZero()};
    v.range = {BelowZero(), AboveZero()};
    v.parity = Parity::Odd;
    v.positive = {k > 0 ? AboveZero() : BelowZero()};
    v.negative = {k > 0 ? BelowZero() : AboveZero()};
    const Trend trend = k > 0 ? Trend::Decreasing : Trend::Increasing;
    // Two entries, because the trend holds on each side of 0 but not across it: 1/x decreases on
    // both sides, yet goes from -1 at x = -1 to 1 at x = 1.
    v.trends = {{BelowZero(), trend}, {AboveZero(), trend}};
    v.asymptotes = {{"x", mpq_class(0)}, {"y", mpq_class(0)}};
    return v;
}

// sin or cos of t = |k|x over one period, in multiples of π: where it is 0, greatest and least,
// and where its stretches of each sign begin. It increases from a minimum for π, and decreases
// from a maximum.
struct Wave {
    // Each pair is a numerator and a denominator, so {1, 2} is π/2.
    int zero[2];
    int maximum[2];
    int minimum[2];
    int positive_from[2];
    int negative_from[2];
    Parity parity;
    int y_at_zero;
};

// sin t is 0 at 0, greatest at π/2 and least at -π/2; it is positive from 0 to π and negative from
// -π to 0.
constexpr Wave kRisingSine{{0, 1}, {1, 2}, {-1, 2}, {0, 1}, {-1, 1}, Parity::Odd, 0};
// sin(kx) with k < 0 is -sin(|k|x).
constexpr Wave kFallingSine{{0, 1}, {-1, 2}, {1, 2}, {-1, 1}, {0, 1}, Parity::Odd, 0};
// cos t is 0 at π/2, greatest at 0 and least at -π; it is positive from -π/2 to π/2 and negative
// from there to 3π/2.
constexpr Wave kCosine{{1, 2}, {0, 1}, {-1, 1}, {-1, 2}, {1, 2}, Parity::Even, 1};

// The mpq_class constructor does not reduce a fraction, so the pairs in the waves must be in
// lowest terms with a positive denominator.
mpq_class Fraction(const int (&f)[2]) {
    return mpq_class(f[0], f[1]);
}

// Every x = (phase + step·n)π on [-10; 10], unless there are too many to tell apart.
void AddPeriodicPoints(std::vector<PointValue>& points, PointKind kind, const mpq_class& phase,
                       const mpq_class& step, int y) {
    // Phase and step are in multiples of π, so the segment's end is too: about 3.18. The zeros of
    // sin x, with phase 0 and step 1, get n from -3 to 3, seven points.
    const double limit = 10 / std::numbers::pi;
    const double first = std::ceil((-limit - phase.get_d()) / step.get_d());
    const double last = std::floor((limit - phase.get_d()) / step.get_d());
    // The count is compared while still a double, before the casts to long, as a large k makes it
    // huge. Past the limit the whole kind is left out, not just the surplus.
    if (last - first + 1 > kMostPeriodicPoints) {
        return;
    }
    for (long n = long(first); n <= long(last); ++n) {
        const PiMultiple x{phase + step * n};
        // The bounds for n come from rounded doubles, so each x is tested again by its own value.
        if (std::fabs(NumberValue(x)) <= 10) {
            points.push_back({kind, x, mpq_class(y)});
        }
    }
}

// Studies sin(kx) or cos(kx). It divides by |k|, so k must not be 0, which its callers see to.
// Only the size of k is used here, since its sign is already in the choice of wave. For k = 2 the
// period is 2/2 = 1, that is π.
StudyValues Periodic(const Wave& wave, const mpq_class& k) {
    const mpq_class size = abs(k);
    const mpq_class period = 2 / size;
    // The family x = t/|k| + period·n.
    const auto at = [&](const mpq_class& t) { return PiFamily{t / size, period}; };
    const mpq_class zero = Fraction(wave.zero);
    const mpq_class maximum = Fraction(wave.maximum);
    const mpq_class minimum = Fraction(wave.minimum);
    const mpq_class positive = Fraction(wave.positive_from);
    const mpq_class negative = Fraction(wave.negative_from);

    StudyValues v;
    v.domain = {AllReals()};
    v.range = {{mpq_class(-1), mpq_class(1), true, true}};
    v.parity = wave.parity;
    v.period = PiMultiple{period, false};
    v.every_integer = true;
    // Zeros come twice in a period, hence the step 1/|k|, where the extrema have 2/|k|.
    v.zeros = {PiFamily{zero / size, 1 / size}};
    v.y_intercept = CrossingWithOy(wave.y_at_zero);
    // A stretch of one sign lasts π in t, half a period. For sin 2x the positive one runs from 0
    // to π/2, repeated every π.
    v.positive = {{at(positive), at(positive + 1)}};
    v.negative = {{at(negative), at(negative + 1)}};
    const TrendValue increasing{{at(minimum), at(minimum + 1), true, true}, Trend::Increasing};
    const TrendValue decreasing{{at(maximum), at(maximum + 1), true, true}, Trend::Decreasing};
    // The stretch that starts further left comes first: for cos the minimum at -π precedes the
    // maximum at 0, so increasing leads.
    v.trends = minimum < maximum ? std::vector{increasing, decreasing}
                                 : std::vector{decreasing, increasing};
    v.extrema = {{true, at(maximum), mpq_class(1)}, {false, at(minimum), mpq_class(-1)}};

    // v.zeros and v.extrema describe the whole line, while v.points takes only those on [-10; 10].
    AddPeriodicPoints(v.points, PointKind::Zero, zero / size, 1 / size, 0);
    AddPeriodicPoints(v.points, PointKind::Maximum, maximum / size, period, 1);
    AddPeriodicPoints(v.points, PointKind::Minimum, minimum / size, period, -1);
    v.points.push_back(CrossingWithOy(wave.y_at_zero));
    return v;
}

// Studies y = ln(kx). k = 0 fills only nowhere_defined and leaves before the division by k.
StudyValues Logarithm(const mpq_class& k) {
    StudyValues v;
    if (k == 0) {
        v.nowhere_defined = "нет: ln(0·x) не определён ни при каком x";
        return v;
    }
    // ln(kx) is 0 where kx = 1. For k = -2 the zero is -1/2, the domain (-∞; 0), the positive part
    // (-∞; -1/2) and the negative part (-1/2; 0).
    const mpq_class zero = 1 / k;
    v.points.push_back({PointKind::Zero, zero, mpq_class(0)});
    const IntervalValue domain = k > 0 ? AboveZero() : BelowZero();
    v.domain = {domain};
    v.range = {AllReals()};
    v.parity = Parity::Neither;
    v.zeros = {zero};
    // ln(kx) > 0 where kx > 1.
    const IntervalValue near =
        k > 0 ? IntervalValue{mpq_class(0), zero} : IntervalValue{zero, mpq_class(0)};
    const IntervalValue far =
        k > 0 ? IntervalValue{zero, PositiveInfinity()} : IntervalValue{NegativeInfinity(), zero};
    v.positive = {far};
    v.negative = {near};
    v.trends = {{domain, k > 0 ? Trend::Increasing : Trend::Decreasing}};
    v.asymptotes = {{"x", mpq_class(0)}};
    return v;
}

// Studies the exponential of kx, which is 1 at x = 0 for any k. Its values stay above 0, so there
// are no zeros and v.negative is left empty.
StudyValues Exponent(const mpq_class& k) {
    if (k == 0) {
        return Constant(1, false);
    }
    StudyValues v;
    v.points.push_back(CrossingWithOy(1));
    v.domain = {AllReals()};
    v.range = {AboveZero()};
    v.parity = Parity::Neither;
    v.y_intercept = v.points.back();
    v.positive = {AllReals()};
    v.trends = {{AllReals(), k > 0 ? Trend::Increasing : Trend::Decreasing}};
    v.asymptotes = {{"y", mpq_class(0)}};
    return v;
}

// The index follows the order in the family's formula: a, b, c for a parabola, k, b for a line.
mpq_class CoefficientOf(const Curve& curve, int i) {
    return ExactCoefficient(curve.source.coefficients[std::size_t(i)]);
}

}  // namespace

StudyValues LineValues(const Curve& curve) {
    return Line(CoefficientOf(curve, 0), CoefficientOf(curve, 1));
}

StudyValues ParabolaValues(const Curve& curve) {
    return Parabola(CoefficientOf(curve, 0), CoefficientOf(curve, 1), CoefficientOf(curve, 2));
}

StudyValues HyperbolaValues(const Curve& curve) {
    return Hyperbola(CoefficientOf(curve, 0));
}

StudyValues SineValues(const Curve& curve) {
    const mpq_class k = CoefficientOf(curve, 0);
    // k = 0 must be taken out here, before Periodic divides by |k|; the sign of k then picks the
    // wave.
    return k == 0 ? Constant(0, false) : Periodic(k > 0 ? kRisingSine : kFallingSine, k);
}

StudyValues CosineValues(const Curve& curve) {
    const mpq_class k = CoefficientOf(curve, 0);
    // cos is even, so one wave serves both signs of k.
    return k == 0 ? Constant(1, false) : Periodic(kCosine, k);
}

StudyValues LogarithmValues(const Curve& curve) {
    return Logarithm(CoefficientOf(curve, 0));
}

StudyValues ExponentValues(const Curve& curve) {
    return Exponent(CoefficientOf(curve, 0));
}
