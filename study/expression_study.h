#pragma once

#include <string>

#include "calc/parameters.h"
#include "study/study_values.h"

inline constexpr char kApproximateNote[] = "На отрезке [-10; 10], приближённо.";
inline constexpr char kNotWorkedOut[] = "Выражение не вычисляется: ";

// The numeric study of y = a typed expression on [-10; 10], its points in the order found, no
// curve. Its parameters stand for their values; the text's numbers are read with the decimal
// separator. Where it cannot be worked out at all (brackets that do not pair, a failure at every
// sample, a text too long to draw), the note says so with the message, and there are no
// properties. Whatever the calculator would show in a dialog meanwhile is held back.
StudyValues ExpressionValues(const std::string& text, const ParameterValues& parameters,
                             char separator);
