// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/curve.h"
#include "study/study_values.h"

// The exact studies of the seven families, each named by its kind's row (plot/curve_kinds.h): its
// points in the order found, no curve. A parabola with a = 0 is studied as the line it is, k = 0
// as the constant it gives.
StudyValues LineValues(const Curve& curve);
StudyValues ParabolaValues(const Curve& curve);
StudyValues HyperbolaValues(const Curve& curve);
StudyValues SineValues(const Curve& curve);
StudyValues CosineValues(const Curve& curve);
StudyValues LogarithmValues(const Curve& curve);
StudyValues ExponentValues(const Curve& curve);
