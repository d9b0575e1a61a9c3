// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/parameters.h"
#include "study/relation.h"
#include "study/study_number.h"

// The solution set of f(x) ⋚ g(x), found numerically from the difference h = f − g.
//
// h is sampled every 1/64 on [-20; 20], a step that lands on every integer and every fraction
// with a denominator up to 64, every 1/8 on to ±100, and beyond at 64 points a decade out to
// ±10⁶. Between samples
// of opposite signs a zero or a pole is narrowed to 1e-9, at a change between defined and
// undefined the domain's edge is, and a touching zero or an isolated pole between samples of one
// sign is found where |h| has a local minimum or maximum. The sign at the outermost samples is
// taken to hold on to infinity. A sample whose value overflows says nothing and is left out.
//
// A point found is written exactly when a fraction with a small denominator, or such a multiple of
// π, lies within the precision of the search and checks out there: h is 0 at a zero, undefined
// or larger at a pole, and defined just inside and undefined just outside at the domain's edge.
// Otherwise it is written with "≈".

// A point where the sign of h may change: a zero, a pole or an edge of the domain.
struct CriticalPoint {
    enum class Kind { Zero, Pole, Edge };
    Kind kind = Kind::Zero;
    StudyNumber number = Approximate{0};
    // h is defined at the point itself, and its sign there.
    bool defined = false;
    int sign = 0;
};

// The open stretch between two neighbouring critical points (or infinities): h is defined on the
// whole of it or nowhere, and keeps one sign, -1, 0 or 1.
struct SignStretch {
    bool defined = false;
    int sign = 0;
};

// points in increasing order; stretches has one more entry, stretches[i] ending at points[i].
//
// Where h repeats with a period step·π, the points are those of one period from the first of
// them, and stretches has as many entries, stretches[i] beginning at points[i]: the last runs on
// to the first point a period later.
struct DifferenceSigns {
    std::vector<CriticalPoint> points;
    std::vector<SignStretch> stretches;
    std::optional<mpq_class> period;
};

// Where h is sampled: every 1/64 on [-dense_limit; dense_limit], every 1/8 on to ±fine_limit,
// then far_decades decades further out at 64 points a decade.
struct ScanRange {
    double fine_limit = 100;
    int far_decades = 4;
    double dense_limit = 20;
};
// What an answer is found on.
inline constexpr ScanRange kFullScan{};
// Just beyond the window's plot: what its marks need, at a tenth of the cost.
inline constexpr ScanRange kPlotScan{10.5, 0, 10.5};

// The difference left − right at the parameters' values. A full scan first tries whether h
// repeats with a period of 2π/k or kπ: then its points and signs are those of one period.
DifferenceSigns FindDifferenceSigns(const FunctionTree& left, const FunctionTree& right,
                                    const ParameterValues& parameters,
                                    const ScanRange& range = kFullScan);

// One end of a piece of the set; an infinite end is RoundedEnd{±∞}, always open.
struct SolutionEnd {
    StudyNumber number = RoundedEnd{0};
    bool closed = false;
};

// An interval, or a single point where both ends are the same closed point.
struct SolutionPiece {
    SolutionEnd from;
    SolutionEnd to;
};

// The pieces in increasing order; with a period, those of one period, each repeated every
// step·π.
struct SolutionSet {
    std::vector<SolutionPiece> pieces;
    std::optional<mpq_class> period;
};

// The pieces where h ⋚ 0, a point outside the domain never among them.
SolutionSet SolveSigns(const DifferenceSigns& signs, RelationSign sign);

SolutionSet SolveRelation(const Relation& relation, const ParameterValues& parameters);

// A point of the set written with its period: "π/6 + 2πn", "≈ 0.524 + 2πn"; alone without one.
std::string PeriodicEndText(const StudyNumber& number, const std::optional<mpq_class>& period,
                            char separator);

// Whether a piece is a single point.
bool IsPoint(const SolutionPiece& piece);

// "x ∈ (-∞; -2) ∪ (2; +∞)", "x = -1; x = 2" (a set of points alone), "решений нет",
// "x — любое число", "x ∈ [π/6 + 2πn; 5π/6 + 2πn], n ∈ ℤ".
std::string SolutionText(const SolutionSet& set, char separator);
