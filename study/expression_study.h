// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "plot/curve.h"
#include "study/study_values.h"

inline constexpr char kApproximateNote[] = "На отрезке [-10; 10], приближённо.";
// An exact study with some lines found numerically, which say "точно не найдено".
inline constexpr char kPartlyApproximateNote[] =
    "Где точно не найдено — на отрезке [-10; 10], приближённо.";
inline constexpr char kNotWorkedOut[] = "Выражение не вычисляется: ";

// The numeric study on [-10; 10] of a curve's function of x, its points in the order found, no
// curve: how a kind without an exact study is studied. Where it cannot be worked out at all (at
// no sample; for a typed text also brackets that do not pair or a text too long to draw), the
// note says so with the message, and there are no properties. Whatever the calculator would show
// in a dialog meanwhile is held back.
StudyValues NumericValues(const Curve& curve);
