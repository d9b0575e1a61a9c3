// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/curve.h"
#include "study/study_values.h"

// The exact study of each kind of curve that has one: the study's column of the kinds' table
// (plot/curve_kinds.h), kept here because the plot knows nothing of the study. A kind without a
// row here is studied numerically on the plot's segment, as a typed function is.
using ExactStudy = StudyValues (*)(const Curve& curve);

// Null for a kind studied numerically.
ExactStudy ExactStudyOf(Family family);

// Gives a kind added after the program's own an exact study of its own.
void AddExactStudy(Family family, ExactStudy study);
