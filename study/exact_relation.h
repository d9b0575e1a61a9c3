// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "study/exact_request.h"
#include "study/interval_method.h"

// The exact answer of f(x) ⋚ g(x): the algebra worker studies h = f − g, and its zeros and the
// solutions of its domain's conditions (edges and poles) are the candidates for the numeric
// answer's points. A point takes the candidate within the search's precision of it that checks
// out: h is 0 there for a zero, and just inside and just outside h is defined or not, with the
// signs, as on the stretches beside it. A point no candidate matches keeps its decimal. Where
// h repeats, a family of zeros x₀ + qπn gives its members over the period the points lie in.

// f − g as one tree.
FunctionTree DifferenceTree(const FunctionTree& left, const FunctionTree& right);

// What to ask the worker about the relation; nothing for a region in y, or sides it cannot be
// given.
std::optional<ExactRequest> RelationRequest(const Relation& relation,
                                            const ParameterValues& parameters);

// The method's points made exact where the answer allows, its domain and answer solved again.
IntervalMethod ExactIntervals(IntervalMethod numeric, const Relation& relation,
                              const ParameterValues& parameters, const ExactAnswer& answer);

// Solved by intervals, exact where the worker's answer is kept for it (study/exact_answers.h).
IntervalMethod SolveExactly(const Relation& relation, const ParameterValues& parameters);
