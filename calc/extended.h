#pragma once

#include <cstdint>
#include <limits>

// All arithmetic runs in the 80-bit extended format and is rounded to double where it is stored.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64, "Extended needs a 64-bit significand");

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
// Nearest integer, ties to even; magnitude 2^63 or more throws EInvalidOp.
std::int64_t RoundToInt64(Extended value);
