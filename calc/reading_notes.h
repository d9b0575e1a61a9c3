// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// One line telling a pupil where the calculator reads an expression otherwise than school does,
// and how to write the other reading: a sign before a number raised to a power ("-2^2" is
// (-2)^2), powers stacked without brackets ("2^3^2" is (2^3)^2), and a root followed by a power
// ("@4^2" is the root of 4^2). The example uses the expression's own numbers where they are plain
// numbers. Empty when none of these occurs, and for a text longer than a page; the first in the
// text is told. Numbers are read and written with the decimal separator.
std::string ReadingNote(const std::string& expression, char separator);
