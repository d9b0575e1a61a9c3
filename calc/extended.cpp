// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended.h"

#include <cfloat>
#include <cmath>

#include "calc/errors.h"

namespace {

// Turns a non-finite result of finite operands into the program's fault.
Extended Checked(Extended result) {
    if (std::isnan(result)) {
        throw EInvalidOp();
    }
    if (std::isinf(result)) {
        throw EOverflow();
    }
    return result;
}

}  // namespace

double StoreDouble(Extended value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    const double stored = static_cast<double>(value);
    if (std::isinf(stored)) {
        throw EOverflow();
    }
    return stored;
}

Extended CheckedAdd(Extended a, Extended b) {
    return Checked(a + b);
}
Extended CheckedSub(Extended a, Extended b) {
    return Checked(a - b);
}
Extended CheckedMul(Extended a, Extended b) {
    return Checked(a * b);
}

Extended CheckedDiv(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0 || std::isnan(a)) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return Checked(a / b);
}

Extended CheckedSqrt(Extended a) {
    if (a < 0) {
        throw EInvalidOp();
    }
    return Checked(std::sqrt(a));
}

Extended CheckedLn(Extended a) {
    if (a < 0) {
        throw EInvalidOp();
    }
    if (a == 0) {
        throw EZeroDivide();
    }
    return Checked(std::log(a));
}

Extended CheckedExp(Extended a) {
    return Checked(std::exp(a));
}

Extended CheckedPower(Extended base, Extended exponent) {
    if (exponent == 0) {
        return 1;
    }
    if (base == 0 && exponent > 0) {
        return 0;
    }
    if (exponent == std::trunc(exponent) && std::fabs(exponent) <= 2147483647.0L) {
        auto count = static_cast<std::uint32_t>(std::fabs(exponent));
        Extended result = 1;
        Extended square = base;
        // Squaring stops after the last bit, so no needless square can overflow.
        while (true) {
            if (count & 1u) {
                result *= square;
            }
            count >>= 1;
            if (count == 0) {
                break;
            }
            square *= square;
        }
        Checked(result);
        return exponent < 0 ? CheckedDiv(1, result) : result;
    }
    return CheckedExp(CheckedMul(exponent, CheckedLn(base)));
}

namespace {

// pi/2 in three pieces; the first two have 32 significant bits, so n times them is exact.
constexpr Extended kHalfPi1 = 0x1.921fb544p+0L;
constexpr Extended kHalfPi2 = 0x1.0b4611a8p-34L;
constexpr Extended kHalfPi3 = -0xe.ce675d1fc8f8cbbp-69L;
constexpr Extended kTwoOverPi = 0.636619772367581343075535053490057448L;
// Below this the reduction above is exact enough; beyond it the library's own routine serves.
constexpr Extended kFastReductionLimit = 1e9L;

// sin(a + quarter_turns * pi/2). The extended argument is reduced to [-pi/4, pi/4] first, so the
// double routines then give a result accurate to the last bits of a double, several times faster
// than the extended ones (curves call this once per pixel column).
Extended QuarterTurnSine(Extended a, int quarter_turns) {
    if (std::fabs(a) >= kTwoTo63) {
        return 0;
    }
    if (!(std::fabs(a) < kFastReductionLimit)) {
        return Checked(quarter_turns == 0 ? std::sin(a) : std::cos(a));
    }
    const long long turns = std::llrint(a * kTwoOverPi);
    const auto n = Extended(turns);
    const auto reduced = double(((a - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3);
    switch ((turns + quarter_turns) & 3) {
        case 0:
            return std::sin(reduced);
        case 1:
            return std::cos(reduced);
        case 2:
            return -std::sin(reduced);
        default:
            return -std::cos(reduced);
    }
}

}  // namespace

Extended CheckedSin(Extended a) {
    return QuarterTurnSine(a, 0);
}
Extended CheckedCos(Extended a) {
    return QuarterTurnSine(a, 1);
}
