#pragma once

#include "plot/curve.h"
#include "study/study_values.h"

// The exact study of a curve of one of the seven families, its points in the order found, no
// curve. A parabola with a = 0 is studied as the line it is, k = 0 as the constant it gives.
StudyValues FamilyValues(const Curve& curve);
