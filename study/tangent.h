// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "expr/term.h"
#include "plot/curve.h"

// The tangent to a curve at x₀, y = f(x₀) + f′(x₀)(x − x₀), worked out as school works it out.

// x₀ as a value, and exactly where it was given exactly (a typed π/4, 1/3, √2).
struct TangentPoint {
    double value = 0;
    std::optional<TermPtr> exact;
};

enum class TangentKind {
    Line,      // y = kx + b
    Vertical,  // x = x₀: f′ grows without bound on both sides, or on the one side f has
    None,      // a corner, a point outside the domain, one-sided derivatives that differ
};

struct Tangent {
    TangentKind kind = TangentKind::None;
    double x0 = 0;
    double k = 0;
    double b = 0;
    // k and b are exact, and the lines say them exactly.
    bool exact = false;
    // f(x₀) = …, f′(x) = …, f′(x₀) = …, y = f(x₀) + f′(x₀)(x − x₀) = …, and last the equation.
    std::vector<std::string> working;
    // "y = 2x − 1", "x = 0" or "касательной нет".
    std::string equation;
};

inline constexpr char kNoTangent[] = "касательной нет";

// Nothing for a curve that has no derivative formula (a fault in its text, a calculator's
// rewritten text).
std::optional<Tangent> TangentAt(const CurveSource& source, const TangentPoint& point,
                                 char separator);

// The slope that the one-sided difference quotients of f tend to at x₀ from the side `side`
// (+1 right, −1 left): a number, ±infinity, or nothing when they tend to neither or f has no
// values there.
std::optional<double> OneSidedSlope(const CurveSource& source, double x0, int side);
