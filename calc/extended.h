// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

// All arithmetic runs in the 80-bit extended format and is rounded to double where it is stored.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended needs a 64-bit significand");

// The smallest magnitude that no 64-bit integer holds: rounding it to an integer is invalid.
constexpr Extended kTwoTo63 = 9223372036854775808.0L;
// A pixel coordinate far outside any layer, still with room to add and subtract in 64 bits.
constexpr std::int64_t kTwoTo62 = std::int64_t(1) << 62;

// Wide enough for the product of two 64-bit integers.
__extension__ typedef __int128 WideInt;

// Checked operations: each tests its operands and result and throws EInvalidOp, EZeroDivide or
// EOverflow (calc/errors.h) instead of producing a NaN or an infinity. No FPU traps are used.

// Rounds to double; a finite value beyond the double range throws EOverflow.
double StoreDouble(Extended value);

Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
// 0/0 throws EInvalidOp, x/0 with x non-zero EZeroDivide.
Extended CheckedDiv(Extended a, Extended b);
// Negative operand throws EInvalidOp.
Extended CheckedSqrt(Extended a);
// Negative operand throws EInvalidOp, zero EZeroDivide.
Extended CheckedLn(Extended a);
Extended CheckedExp(Extended a);
// base^exponent: exponent 0 gives 1, base 0 with a positive exponent 0; an integral exponent of
// magnitude up to 2147483647 by repeated squaring (reciprocal at the end when negative); any other
// exponent as exp(exponent * ln base).
Extended CheckedPower(Extended base, Extended exponent);
// Sine and cosine give 0 for arguments of magnitude 2^63 or more.
Extended CheckedSin(Extended a);
Extended CheckedCos(Extended a);
