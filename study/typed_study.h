// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "plot/curve.h"
#include "study/exact_request.h"
#include "study/study_values.h"

// The exact study of a typed function: the algebra worker's answer (study/exact_request.h) put
// into the numeric study line by line, each value checked against the function first. The domain
// and the period come from our own walk of the tree and the function's values; a line whose
// answer is missing or fails its check stays numeric and says so.

// What to ask the worker; nothing for a curve with an exact study of its own, a relation, or a
// text it cannot be given (a fault, one the rewriter works out, one too long to draw).
std::optional<ExactRequest> TypedStudyRequest(const CurveSource& source);

// The numeric study of the curve made exact where the answer allows.
StudyValues ExactTypedValues(const CurveSource& source, StudyValues numeric,
                             const ExactRequest& request, const ExactAnswer& answer);

// The study of a typed curve with the answer kept for its request (study/exact_answers.h), or
// nothing when there is none yet.
std::optional<StudyValues> KeptTypedValues(const CurveSource& source, const StudyValues& numeric);

// The worker's value in the form the families' studies write theirs, where it has one: a
// fraction, a surd, a multiple of π; otherwise as it came.
StudyNumber ExactStudyNumber(const Exact& value);
