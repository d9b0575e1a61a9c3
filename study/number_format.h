// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The study's numbers, written with the decimal separator it is given. Minus signs are ASCII '-'.

// As the number text writes it: general format, at most 15 significant digits ("1.5", "1E20").
std::string NumberText(double value, char separator);

// The decimal beside an exact value: three digits after the separator ("2.414", "-0.500"); a
// value too small for them keeps three significant digits ("8.1E-9").
std::string DecimalText(double value, char separator);

// A value found numerically: at most three digits after the separator, trailing zeros dropped,
// and what rounds to nothing is 0 ("2", "-0.414").
std::string RoundedText(double value, char separator);
