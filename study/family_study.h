#pragma once

#include "plot/curve.h"
#include "study/study.h"

// The exact study of a curve of one of the seven families: its lines and points, no formula.
// A parabola with a = 0 is studied as the line it is, k = 0 as the constant it gives.
Study StudyFamily(const Curve& curve, char separator);
