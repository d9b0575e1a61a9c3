// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/curve.h"
#include "study/intervals.h"
#include "study/properties.h"
#include "study/study_number.h"

// What the study of a curve finds, before a word of it is written: the properties as numbers,
// intervals and points. Writing them again with another separator needs no new study.

struct IntervalValue {
    StudyNumber from;
    StudyNumber to;
    bool from_closed = false;
    bool to_closed = false;
};

struct TrendValue {
    IntervalValue interval;
    Trend trend;
};

struct ExtremumValue {
    bool maximum;
    StudyNumber x;
    StudyNumber y;
};

// The roots centre ± offset·√radicand of a quadratic, written as one pair.
struct RootPairValue {
    mpq_class centre;
    mpq_class offset;
    mpz_class radicand;
};

// "x = 0" or "y = 0", or on one side only: "y = x при x → +∞".
struct AsymptoteValue {
    const char* name;
    StudyNumber at;
    const char* side = "";
};

struct PointValue {
    PointKind kind;
    StudyNumber x;
    StudyNumber y;
};

// Convex down where f″ > 0, up where f″ < 0, and the points where it changes its sign.
struct ConvexityValue {
    std::vector<IntervalValue> down;
    std::vector<IntervalValue> up;
    std::vector<StudyNumber> inflections;
    // All of it repeats for every integer n.
    bool every_integer = false;
};

struct StudyValues {
    Curve curve;
    // As the study's note; a typed expression that cannot be worked out has no properties.
    std::string note;
    bool exact = true;
    bool has_properties = true;
    // A curve defined nowhere says why as its domain, and has nothing else.
    std::string nowhere_defined;

    std::vector<IntervalValue> domain;
    // The domain as the points left out instead: "x ≠ 2", "x ≠ π/2 + πn, n ∈ ℤ".
    std::vector<StudyNumber> domain_excluded;
    // A single value "y = 3", or the values as intervals.
    std::optional<StudyNumber> single_value;
    std::vector<IntervalValue> range;
    Parity parity = Parity::Neither;
    // The least period; without one, a constant has any period.
    std::optional<StudyNumber> period;
    bool any_period = false;
    // Zero on the whole domain; else the root pair, or each zero by itself.
    bool zero_everywhere = false;
    std::optional<RootPairValue> root_pair;
    std::vector<StudyNumber> zeros;
    std::optional<PointValue> y_intercept;
    std::vector<IntervalValue> positive;
    std::vector<IntervalValue> negative;
    std::vector<TrendValue> trends;
    // The zeros, the signs and the trends repeat for every integer n.
    bool every_integer = false;
    // Only the zeros do.
    bool zeros_every_integer = false;
    std::vector<ExtremumValue> extrema;
    std::vector<AsymptoteValue> asymptotes;
    // As the study's points, ordered so.
    std::vector<PointValue> points;
    // "y′ = 2x - 2", where the algebra worker found it.
    std::optional<StudyNumber> derivative;
    // Over the whole domain, where the algebra worker's f″ gave it; else the study adds its own.
    std::optional<ConvexityValue> convexity;
    // The lines of a typed function that stayed numeric when the others were found exactly.
    std::vector<std::string Properties::*> not_exact;
};

// Never shows a dialog. A kind with an exact study of its own is studied so, any other (a typed
// expression among them) numerically.
StudyValues StudyValuesOf(const Curve& curve);
