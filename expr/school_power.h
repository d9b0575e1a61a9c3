// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/extended.h"

// A power as school defines it, where the calculator's '^' gives 1 for 0^0: 0^0 and a fractional
// power of a negative base are undefined (EInvalidOp), so x^(1/3) has no value at x < 0 while a
// whole power of a negative base keeps its sign, however large the exponent. Otherwise the
// calculator's power (CheckedPower), with its faults.
Extended SchoolPower(Extended base, Extended exponent);

// The same worked out in doubles, as a tree rounded to double only works its powers out: a whole
// exponent of up to 64 by multiplications, any other by SchoolPower. An infinity for a result
// beyond the double range.
double SchoolPowerOfDoubles(double base, double exponent);
