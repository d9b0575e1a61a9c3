#pragma once

#include <string>

#include "calc/parameters.h"
#include "study/study.h"

inline constexpr char kApproximateNote[] = "На отрезке [-10; 10], приближённо.";
inline constexpr char kNotWorkedOut[] = "Выражение не вычисляется: ";

// The numeric study of y = a typed expression on [-10; 10]: its lines and points, no formula. Its
// parameters stand for their values; the text's numbers are read, and the study's written, with
// the decimal separator.
// Where it cannot be worked out at all (brackets that do not pair, a failure at every sample, a
// text too long to draw), the note says so with the message, and there are no lines. Whatever
// the calculator would show in a dialog meanwhile is held back.
Study StudyExpression(const std::string& text, const ParameterValues& parameters, char separator);
