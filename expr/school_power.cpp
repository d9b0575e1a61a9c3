// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/school_power.h"

#include <cmath>

#include "calc/errors.h"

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
    const Extended magnitude = CheckedPower(-base, exponent);
    return odd ? -magnitude : magnitude;
}
