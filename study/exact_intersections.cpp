// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_intersections.h"

#include "study/exact_number.h"

namespace {

// q(p + r·√d) = (a(p² + r²d) + b·p + c) + (2a·p·r + b·r)·√d.
Surd ValueAt(const Quadratic& q, const Surd& x) {
    const auto& [a, b, c] = q;
    const mpq_class& p = x.rational;
    const mpq_class& r = x.coefficient;
    Surd y;
    y.rational = a * (p * p + r * r * x.radicand) + b * p + c;
    y.coefficient = 2 * a * p * r + b * r;
    // A vanished root leaves a plain rational with radicand 1: x² at √2 has p = 0, r = 1, d = 2,
    // which gives 2 + 0·√1.
    y.radicand = y.coefficient == 0 ? mpz_class(1) : x.radicand;
    return y;
}

// The roots of a·x² + b·x + c = 0, not all of a, b, c zero, from left to right.
std::vector<Surd> Roots(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
    // Equal leading coefficients leave a linear equation; if b is 0 too, c is not, and the curves
    // are parallel.
    if (a == 0) {
        if (b == 0) {
            return {};
        }
        return {Surd{mpq_class(-c / b), 0, 1}};
    }
    const mpq_class centre = -b / (2 * a);
    const mpq_class discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return {};
    }
    if (discriminant == 0) {
        return {Surd{centre, 0, 1}};
    }
    // centre ± half, half = √D/(2|a|), as the study finds a parabola's zeros.
    Surd half = SquareRoot(discriminant);
    // SquareRoot fills either the rational part or the coefficient, so both are scaled. Dividing
    // by |a| keeps half positive, which puts the smaller root first even when a is negative. For
    // x² - x - 1 the centre is 1/2 and half is √5/2.
    half.rational /= 2 * abs(a);
    half.coefficient /= 2 * abs(a);
    return {Surd{centre - half.rational, -half.coefficient, half.radicand},
            Surd{centre + half.rational, half.coefficient, half.radicand}};
}

}  // namespace

std::optional<Quadratic> AsQuadratic(const Curve& curve) {
    const auto coefficient = [&curve](int i) {
        // ExactCoefficient throws on a value that is not finite; only the line and the parabola
        // call it.
        return ExactCoefficient(curve.source.coefficients[i]);
    };
    // With a zero factor the argument is 0 for every x, so the sine is 0 and the cosine and the
    // exponent are 1.
    const bool constant = curve.source.coefficients[0] == 0;
    switch (curve.source.family) {
        case Family::Line:
            return Quadratic{0, coefficient(0), coefficient(1)};
        case Family::Parabola:
            return Quadratic{coefficient(0), coefficient(1), coefficient(2)};
        case Family::Sine:
            return constant ? std::optional(Quadratic{0, 0, 0}) : std::nullopt;
        case Family::Cosine:
        case Family::Exponent:
            return constant ? std::optional(Quadratic{0, 0, 1}) : std::nullopt;
        default:
            return std::nullopt;
    }
}

std::vector<SurdPoint> ExactMeetings(const Quadratic& p, const Quadratic& q) {
    std::vector<SurdPoint> points;
    // Equal curves share every point, so there is no list to give; leaving here also keeps the
    // condition of Roots that a, b and c are not all zero.
    if (p == q) {
        return points;
    }
    // The curves meet where their difference is zero, and either one then gives y. For x² and x +
    // 2 the difference x² - x - 2 has roots -1 and 2, so the points are (-1, 1) and (2, 4).
    for (const Surd& x : Roots(p[0] - q[0], p[1] - q[1], p[2] - q[2])) {
        points.push_back({x, ValueAt(p, x)});
    }
    return points;
}

std::vector<PlanePoint> ExactIntersections(const Quadratic& p, const Quadratic& q, char separator) {
    std::vector<PlanePoint> points;
    for (const SurdPoint& point : ExactMeetings(p, q)) {
        points.push_back({WriteSurd(point.x, separator), WriteSurd(point.y, separator)});
    }
    return points;
}
