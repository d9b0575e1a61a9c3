/*
 * Studies the built-in curve families by formula, in exact rational arithmetic, instead of
 * sampling them. StudyFamily passes the curve to FamilyFindings, which converts its coefficients
 * and picks the function for its family. Degenerate coefficients are handed down to simpler cases:
 * a parabola without its square term becomes a line, and a line without slope a constant. Each
 * function returns Findings, whose properties become the study's lines and whose points are moved
 * into it. A typed expression has no formula here and ends in an exception.
 */
#include "study/family_study.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "study/intervals.h"
#include "study/properties.h"

namespace {

// No closed flags are given, so both ends are open, as infinity and the excluded 0 require.
const Interval kAllReals{kMinusInfinity, kPlusInfinity};
const Interval kBelowZero{kMinusInfinity, "0"};
const Interval kAboveZero{"0", kPlusInfinity};
const std::string kAllX = "x ∈ (-∞; +∞)";
const std::string kAllY = "y ∈ (-∞; +∞)";
constexpr char kEveryInteger[] = ", n ∈ ℤ";

struct Findings {
    Properties properties;
    std::vector<StudyPoint> points;
};

// What every study writes the same way.
struct Writer {
    char separator;

    // GMP arithmetic yields lazy expressions rather than numbers, so callers wrap a computed
    // argument in mpq_class to evaluate it before it comes here. A plain integer such as w(0)
    // converts to a rational by itself.
    WrittenValue operator()(const mpq_class& q) const { return WriteRational(q, separator); }
    WrittenValue operator()(const Surd& s) const { return WriteSurd(s, separator); }
    StudyPoint CrossingWithOy(const mpq_class& y) const {
        return {PointKind::YIntercept, (*this)(0), (*this)(y)};
    }
};

// Also serves y = 0/x, the hyperbola with k = 0: undefined_at_zero then cuts 0 out of the domain
// and drops the crossing with Oy. The domain stays symmetric either way, so parity depends on c
// alone.
Findings Constant(const mpq_class& c, bool undefined_at_zero, const Writer& w) {
    const std::vector<Interval> domain =
        undefined_at_zero ? std::vector{kBelowZero, kAboveZero} : std::vector{kAllReals};
    Findings f;
    Properties& p = f.properties;
    p.domain = "x ∈ " + UnionText(domain);
    p.range = Equation("y", w(c));
    p.parity = ParityText(c == 0 ? Parity::Both : Parity::Even);
    p.periodicity = kAnyPeriod;
    p.zeros = c == 0 ? p.domain : kNone;
    // For c = 0 both lists are empty, since the value is neither positive nor negative anywhere.
    p.sign = SignText(c > 0 ? domain : std::vector<Interval>{},
                      c < 0 ? domain : std::vector<Interval>{});
    std::vector<TrendPiece> trends;
    for (const Interval& interval : domain) {
        trends.push_back({interval, Trend::Constant});
    }
    p.monotonicity = MonotonicityText(trends);
    p.extrema = kNone;
    p.asymptotes = kNone;
    if (undefined_at_zero) {
        p.y_intercept = kNone;
    } else {
        f.points.push_back(w.CrossingWithOy(c));
        p.y_intercept = PointText(f.points.back().x, f.points.back().y);
    }
    return f;
}

Findings Line(const mpq_class& k, const mpq_class& b, const Writer& w) {
    // Must precede the division by k below.
    if (k == 0) {
        return Constant(b, false, w);
    }
    const WrittenValue zero = w(mpq_class(-b / k));
    Findings f;
    f.points.push_back({PointKind::Zero, zero, w(0)});
    // Added last, because the Oy text below is taken from points.back().
    f.points.push_back(w.CrossingWithOy(b));
    Properties& p = f.properties;
    p.domain = kAllX;
    p.range = kAllY;
    p.parity = ParityText(b == 0 ? Parity::Odd : Parity::Neither);
    p.periodicity = kNone;
    p.zeros = Equation("x", zero);
    p.y_intercept = PointText(f.points.back().x, f.points.back().y);
    const Interval left{kMinusInfinity, EndText(zero)};
    const Interval right{EndText(zero), kPlusInfinity};
    // With k = 2 and b = -6 the zero is 3: the line is positive to its right and negative to its
    // left. A negative k swaps the sides.
    p.sign = k > 0 ? SignText({right}, {left}) : SignText({left}, {right});
    p.monotonicity = MonotonicityText({{kAllReals, k > 0 ? Trend::Increasing : Trend::Decreasing}});
    p.extrema = kNone;
    p.asymptotes = kNone;
    return f;
}

Findings Parabola(const mpq_class& a, const mpq_class& b, const mpq_class& c, const Writer& w) {
    // Everything below divides by a, so bx + c is studied as a line instead.
    if (a == 0) {
        return Line(b, c, w);
    }
    // The vertex is at x = -b/(2a) with the value -D/(4a). For x² - 2x - 3, D = 4 + 12 = 16, which
    // puts it at (1; -4).
    const mpq_class centre = -b / (2 * a);
    const mpq_class discriminant = b * b - 4 * a * c;
    const WrittenValue vertex_x = w(centre);
    const WrittenValue vertex_y = w(mpq_class(-discriminant / (4 * a)));
    Findings f;
    Properties& p = f.properties;
    p.domain = kAllX;
    p.range =
        "y ∈ " + IntervalText(a > 0 ? Interval{EndText(vertex_y), kPlusInfinity, true}
                                    : Interval{kMinusInfinity, EndText(vertex_y), false, true});
    p.parity = ParityText(b == 0 ? Parity::Even : Parity::Neither);
    p.periodicity = kNone;

    // Where the sign is a's, and where it is the other.
    std::vector<Interval> outside{kAllReals};
    // Stays empty unless there are two roots. With D < 0 the sign of a holds on the whole line;
    // with D = 0 only the vertex is taken out.
    std::vector<Interval> between;
    if (discriminant < 0) {
        p.zeros = kNone;
    } else if (discriminant == 0) {
        p.zeros = Equation("x", vertex_x);
        f.points.push_back({PointKind::Zero, vertex_x, w(0)});
        outside = {{kMinusInfinity, EndText(vertex_x)}, {EndText(vertex_x), kPlusInfinity}};
    } else {
        // x = centre ± half, half = √D/(2|a|): rational, or a multiple of a root.
        Surd half = SquareRoot(discriminant);
        // Dividing by 2|a| rather than 2a keeps half positive, so low is the smaller root for
        // either sign of a and the intervals below run left to right. For -x² + 4, D = 16 and half
        // = 4/2 = 2, giving -2 and 2.
        half.rational /= 2 * abs(a);
        half.coefficient /= 2 * abs(a);
        const WrittenValue low = w(Surd{centre - half.rational, -half.coefficient, half.radicand});
        const WrittenValue high = w(Surd{centre + half.rational, half.coefficient, half.radicand});
        // A zero coefficient means the root came out rational, and the two zeros are written
        // separately: D = 16 with a = 1 gives half = 2. D = 8 gives half = √8/2 = √2, written as
        // one ± pair. That call receives no half.rational, so it relies on an irrational root
        // having none.
        p.zeros = half.coefficient == 0
                      ? Equation("x", low) + "; " + Equation("x", high)
                      : RootPairEquation("x", centre, half.coefficient, half.radicand, w.separator);
        f.points.push_back({PointKind::Zero, low, w(0)});
        f.points.push_back({PointKind::Zero, high, w(0)});
        outside = {{kMinusInfinity, EndText(low)}, {EndText(high), kPlusInfinity}};
        between = {{EndText(low), EndText(high)}};
    }
    p.sign = a > 0 ? SignText(outside, between) : SignText(between, outside);

    f.points.push_back({a > 0 ? PointKind::Minimum : PointKind::Maximum, vertex_x, vertex_y});
    // Has to follow the zeros and the vertex, since the next line reads it as the last point.
    f.points.push_back(w.CrossingWithOy(c));
    p.y_intercept = PointText(f.points.back().x, f.points.back().y);
    // Both stretches include the vertex: it ends one and starts the other.
    const Interval left{kMinusInfinity, EndText(vertex_x), false, true};
    const Interval right{EndText(vertex_x), kPlusInfinity, true, false};
    p.monotonicity =
        a > 0 ? MonotonicityText({{left, Trend::Decreasing}, {right, Trend::Increasing}})
              : MonotonicityText({{left, Trend::Increasing}, {right, Trend::Decreasing}});
    p.extrema = (a > 0 ? "минимум " : "максимум ") + Equation("y", vertex_y) + " при " +
                Equation("x", vertex_x);
    p.asymptotes = kNone;
    return f;
}

Findings Hyperbola(const mpq_class& k, const Writer& w) {
    // 0/x is 0 wherever it is defined, hence a constant with x = 0 left out.
    if (k == 0) {
        return Constant(0, true, w);
    }
    Findings f;
    Properties& p = f.properties;
    p.domain = "x ∈ " + UnionText({kBelowZero, kAboveZero});
    p.range = "y ∈ " + UnionText({kBelowZero, kAboveZero});
    p.parity = ParityText(Parity::Odd);
    p.periodicity = kNone;
    p.zeros = kNone;
    p.y_intercept = kNone;
    p.sign = k > 0 ? SignText({kAboveZero}, {kBelowZero}) : SignText({kBelowZero}, {kAboveZero});
    // The trend holds on each branch, not across 0: 1/x decreases on both sides, yet its value at
    // -1 is less than at 1. The branches are therefore separate pieces.
    const Trend trend = k > 0 ? Trend::Decreasing : Trend::Increasing;
    p.monotonicity = MonotonicityText({{kBelowZero, trend}, {kAboveZero, trend}});
    p.extrema = kNone;
    p.asymptotes = "x = 0, y = 0";
    return f;
}

// sin or cos of t = |k|x over one period, in multiples of π: where it is 0, greatest and least,
// and where its stretches of each sign begin. It increases from a minimum for π, and decreases
// from a maximum.
struct Wave {
    // Each pair is a numerator and a denominator, turned into a rational by Fraction. Plain ints
    // let the waves be constexpr, which mpq_class cannot be.
    int zero[2];
    int maximum[2];
    int minimum[2];
    // Only the start is kept, because a stretch of one sign lasts exactly π: its end is the start
    // plus 1.
    int positive_from[2];
    int negative_from[2];
    Parity parity;
    int y_at_zero;
};

// Read as multiples of π: zero at 0, maximum at 1/2, minimum at -1/2, positive from 0 and negative
// from -1.
constexpr Wave kRisingSine{{0, 1}, {1, 2}, {-1, 2}, {0, 1}, {-1, 1}, Parity::Odd, 0};
// sin(kx) with k < 0 is -sin(|k|x).
constexpr Wave kFallingSine{{0, 1}, {-1, 2}, {1, 2}, {-1, 1}, {0, 1}, Parity::Odd, 0};
constexpr Wave kCosine{{1, 2}, {0, 1}, {-1, 1}, {-1, 2}, {1, 2}, Parity::Even, 1};

// This constructor does not reduce the fraction, and GMP arithmetic expects it reduced. Entries in
// the waves must therefore be in lowest terms with a positive denominator, as they are now.
mpq_class Fraction(const int (&f)[2]) {
    return mpq_class(f[0], f[1]);
}

// Every x = (phase + step·n)π on [-10; 10], unless there are too many to tell apart.
void AddPeriodicPoints(std::vector<StudyPoint>& points, PointKind kind, const mpq_class& phase,
                       const mpq_class& step, const WrittenValue& y, const Writer& w) {
    // The bounds are counted in multiples of π, so 10 becomes about 3.18. With phase 0 and step 1,
    // n runs from -3 to 3, seven points.
    const double limit = 10 / std::numbers::pi;
    const double first = std::ceil((-limit - phase.get_d()) / step.get_d());
    const double last = std::floor((limit - phase.get_d()) / step.get_d());
    // Compared while still doubles: a very large k gives bounds that may not fit a long, and
    // converting such a double is undefined. Too many points means none of this kind, not a
    // shortened list.
    if (last - first + 1 > kMostPeriodicPoints) {
        return;
    }
    for (long n = long(first); n <= long(last); ++n) {
        const WrittenValue x = WritePiMultiple(phase + step * n, w.separator);
        // The bounds were rounded, so a point at the very edge is checked again by its own value.
        if (std::fabs(x.value) <= 10) {
            points.push_back({kind, x, y});
        }
    }
}

// Needs k ≠ 0, which FamilyFindings ensures, since it divides by |k|. The sign of k is already in
// the choice of wave, so only its size is used: |k| = 4 gives the period 2/4, that is π/2.
Findings Periodic(const Wave& wave, const mpq_class& k, const Writer& w) {
    const mpq_class size = abs(k);
    const mpq_class period = 2 / size;
    // The family x = t/|k| + period·n.
    const auto at = [&](const mpq_class& t) {
        return WritePiFamily(t / size, period, w.separator);
    };
    const mpq_class zero = Fraction(wave.zero);
    const mpq_class maximum = Fraction(wave.maximum);
    const mpq_class minimum = Fraction(wave.minimum);
    const mpq_class positive = Fraction(wave.positive_from);
    const mpq_class negative = Fraction(wave.negative_from);

    Findings f;
    Properties& p = f.properties;
    p.domain = kAllX;
    p.range = "y ∈ [-1; 1]";
    p.parity = ParityText(wave.parity);
    WrittenValue written_period = WritePiMultiple(period, w.separator);
    written_period.decimal_beside = false;
    p.periodicity = Equation("T", written_period);
    // Zeros come twice in a period, so their step is 1/|k| and not the period.
    p.zeros = Equation("x", WritePiFamily(zero / size, 1 / size, w.separator)) + kEveryInteger;
    p.y_intercept = PointText(w(0), w(wave.y_at_zero));
    p.sign = SignText({{EndText(at(positive)), EndText(at(positive + 1))}},
                      {{EndText(at(negative)), EndText(at(negative + 1))}}) +
             kEveryInteger;
    // Adding 1 moves by half a period, from a minimum to the next maximum; both ends belong to the
    // stretch.
    const TrendPiece increasing{{EndText(at(minimum)), EndText(at(minimum + 1)), true, true},
                                Trend::Increasing};
    const TrendPiece decreasing{{EndText(at(maximum)), EndText(at(maximum + 1)), true, true},
                                Trend::Decreasing};
    // The stretch that starts further left is written first. For the cosine -1 < 0 puts the
    // increasing one first; for the falling sine the maximum at -1/2 comes before the minimum at
    // 1/2, so the decreasing one leads.
    p.monotonicity = (minimum < maximum ? MonotonicityText({increasing, decreasing})
                                        : MonotonicityText({decreasing, increasing})) +
                     kEveryInteger;
    p.extrema = "максимум " + Equation("y", w(1)) + " при " + Equation("x", at(maximum)) +
                "; минимум " + Equation("y", w(-1)) + " при " + Equation("x", at(minimum));
    p.asymptotes = kNone;

    // Each kind is counted against the limit by itself. Zeros are twice as dense as maxima or
    // minima, so they can be left out while the others stay.
    AddPeriodicPoints(f.points, PointKind::Zero, zero / size, 1 / size, w(0), w);
    AddPeriodicPoints(f.points, PointKind::Maximum, maximum / size, period, w(1), w);
    AddPeriodicPoints(f.points, PointKind::Minimum, minimum / size, period, w(-1), w);
    // Added whatever the limit did, so x = 0 may appear twice, as a zero of the sine or a maximum
    // of the cosine and again as the crossing.
    f.points.push_back(w.CrossingWithOy(wave.y_at_zero));
    return f;
}

Findings Logarithm(const mpq_class& k, const Writer& w) {
    Findings f;
    Properties& p = f.properties;
    if (k == 0) {
        // The ten values fill the properties by position, then the domain is replaced with the
        // reason. A property added later needs its own kNone here.
        p = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        p.domain = "нет: ln(0·x) не определён ни при каком x";
        return f;
    }
    // ln(kx) is 0 where kx = 1.
    const WrittenValue zero = w(mpq_class(1 / k));
    f.points.push_back({PointKind::Zero, zero, w(0)});
    const Interval domain = k > 0 ? kAboveZero : kBelowZero;
    p.domain = "x ∈ " + IntervalText(domain);
    p.range = kAllY;
    p.parity = ParityText(Parity::Neither);
    p.periodicity = kNone;
    p.zeros = Equation("x", zero);
    p.y_intercept = kNone;
    // ln(kx) > 0 where kx > 1.
    const Interval near = k > 0 ? Interval{"0", EndText(zero)} : Interval{EndText(zero), "0"};
    const Interval far =
        k > 0 ? Interval{EndText(zero), kPlusInfinity} : Interval{kMinusInfinity, EndText(zero)};
    p.sign = SignText({far}, {near});
    p.monotonicity = MonotonicityText({{domain, k > 0 ? Trend::Increasing : Trend::Decreasing}});
    p.extrema = kNone;
    p.asymptotes = "x = 0";
    return f;
}

// The value at 0 is 1 for any k, and the curve stays above the axis, so it has a crossing with Oy
// but no zeros. The sign of k only turns the trend.
Findings Exponent(const mpq_class& k, const Writer& w) {
    if (k == 0) {
        return Constant(1, false, w);
    }
    Findings f;
    f.points.push_back(w.CrossingWithOy(1));
    Properties& p = f.properties;
    p.domain = kAllX;
    p.range = "y ∈ " + IntervalText(kAboveZero);
    p.parity = ParityText(Parity::Neither);
    p.periodicity = kNone;
    p.zeros = kNone;
    p.y_intercept = PointText(f.points.back().x, f.points.back().y);
    p.sign = SignText({kAllReals}, {});
    p.monotonicity = MonotonicityText({{kAllReals, k > 0 ? Trend::Increasing : Trend::Decreasing}});
    p.extrema = kNone;
    p.asymptotes = "y = 0";
    return f;
}

Findings FamilyFindings(const Curve& curve, const Writer& w) {
    // Coefficients become rationals before any test, so the comparisons with 0 that pick the
    // degenerate cases are exact.
    const auto coefficient = [&curve](int i) { return ExactCoefficient(curve.coefficients[i]); };
    switch (curve.family) {
        case Family::Line:
            return Line(coefficient(0), coefficient(1), w);
        case Family::Parabola:
            return Parabola(coefficient(0), coefficient(1), coefficient(2), w);
        case Family::Hyperbola:
            return Hyperbola(coefficient(0), w);
        case Family::Sine: {
            const mpq_class k = coefficient(0);
            // A zero k must stop here, as Periodic would divide by it. sin(0·x) is 0 everywhere,
            // while the cosine below becomes the constant 1.
            return k == 0 ? Constant(0, false, w)
                          : Periodic(k > 0 ? kRisingSine : kFallingSine, k, w);
        }
        case Family::Cosine: {
            const mpq_class k = coefficient(0);
            return k == 0 ? Constant(1, false, w) : Periodic(kCosine, k, w);
        }
        case Family::Logarithm:
            return Logarithm(coefficient(0), w);
        case Family::Exponent:
            return Exponent(coefficient(0), w);
        // Leaves the switch for the throw below; the other cases all return.
        case Family::Expression:
            break;
    }
    throw std::invalid_argument("a typed expression is studied numerically");
}

}  // namespace

Study StudyFamily(const Curve& curve, char separator) {
    Findings f = FamilyFindings(curve, Writer{separator});
    Study study;
    study.lines = PropertyLines(f.properties);
    // f is not const so that the points can be moved; its properties have already been read.
    study.points = std::move(f.points);
    return study;
}
