// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/curve.h"
#include "study/study.h"
#include "study/study_writer.h"

// The study's lines that come from f′ and f″: "Производная: y′ = 3x² - 3" before the
// monotonicity, "Выпуклость: вниз на …; вверх на …" and "Точки перегиба: …" after the extrema.
// Exact for the families and for polynomials (the ends of the intervals and the points as
// fractions and square roots), numerically on [-10; 10] otherwise, with "≈". A study with no
// properties, or a curve with no derivative formula, gains nothing; a line the study already
// has is left as it is.
void AddDerivativeLines(Study& study, const Curve& curve, char separator);
