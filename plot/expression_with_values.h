// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/parameters.h"

// A typed expression with its parameters' values written in, as a pupil writes the formula:
// "a*(x-b)^2+c" with a = -1, b = 2, c = 3 is "-(x-2)^2+3". The text is read as school reads it,
// and what is written in means the same to a pupil:
// - a sign folds into the sign before: "x+c" with c = -3 is "x-3", "x-b" with b = -2 is "x+2";
// - a factor of 1 is left out and one of -1 leaves its sign: "a*x" is "x" or "-x", "a(x+1)" is
//   "(x+1)" or "-(x+1)";
// - a term that is 0 whatever x is ("c", "bx", "b*x^2") is left out, and a bracket around x alone
//   goes with it: "a*(x-b)^2+c" with the defaults is "x^2";
// - a negative value that would read otherwise is put in brackets: "x/(-2)", "(-3)^2", "2*(-1)";
// - a value beside another operand is joined to it by '*': "2a" with a = 3 is "2*3".
// Numbers are number texts with the separator, the user's, as the text is. A text that uses no
// parameter comes back as it is.
std::string ExpressionWithValues(const std::string& text, const ParameterValues& values,
                                 char separator);
