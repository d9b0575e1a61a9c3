// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/school_power.h"

#include <cmath>

#include "calc/errors.h"

// Computes powers by the school rules, in doubles or in Extended. Whole exponents from 1 to 64 in
// size are worked out here by repeated squaring; the rest go through SchoolPower, which settles
// the undefined cases and the sign around CheckedPower.
double SchoolPowerOfDoubles(double base, double exponent) {
    constexpr double kMostMultiplied = 64;
    if (exponent != std::trunc(exponent) || std::fabs(exponent) > kMostMultiplied ||
        exponent == 0) {
        return static_cast<double>(SchoolPower(base, exponent));
    }
    auto count = static_cast<unsigned>(std::fabs(exponent));
    double result = 1;
    double square = base;
    while (true) {
        // For 2 to the power 5, binary 101, the squares 2 and 16 are taken and 4 is passed over:
        // 2·16 = 32.
        if (count & 1u) {
            result *= square;
        }
        count >>= 1;
        if (count == 0) {
            break;
        }
        square *= square;
    }
    if (exponent > 0) {
        return result;
    }
    if (result == 0) {
        throw EZeroDivide();
    }
    return 1 / result;
}

Extended SchoolPower(Extended base, Extended exponent) {
    if (base == 0 && exponent == 0) {
        throw EInvalidOp();
    }
    if (base >= 0) {
        return CheckedPower(base, exponent);
    }
    if (exponent != std::trunc(exponent)) {
        throw EInvalidOp();
    }
    // Beyond 2^64 every whole number is even.
    const bool odd = std::fabs(exponent) < 18446744073709551616.0L && std::fmod(exponent, 2) != 0;
    // CheckedPower gets a positive base and the sign is put back by parity, so (−2)^3 is −(2^3) =
    // −8.
    const Extended magnitude = CheckedPower(-base, exponent);
    return odd ? -magnitude : magnitude;
}
