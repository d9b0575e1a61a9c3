// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study/study.h"
#include "study/study_values.h"

// The line after the properties where the derivative is known.
inline constexpr char kDerivativeLabel[] = "Производная";
// The lines after the extrema that follow from f″.
inline constexpr char kConvexityLabel[] = "Выпуклость";
inline constexpr char kInflectionLabel[] = "Точки перегиба";

// The study's lines and points as a pupil reads them, every number with the separator given.
Study WriteStudy(const StudyValues& values, char separator);
