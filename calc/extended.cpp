#include "calc/extended.h"

#include <cfloat>
#include <cmath>

#include "calc/errors.h"

namespace {

constexpr Extended kTwoTo63 = 9223372036854775808.0L;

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

Extended CheckedSin(Extended a) {
    return std::fabs(a) >= kTwoTo63 ? 0 : Checked(std::sin(a));
}
Extended CheckedCos(Extended a) {
    return std::fabs(a) >= kTwoTo63 ? 0 : Checked(std::cos(a));
}

std::int64_t RoundToInt64(Extended value) {
    if (!(std::fabs(value) < kTwoTo63)) {
        throw EInvalidOp();
    }
    // The default rounding mode is to nearest with ties to even.
    return static_cast<std::int64_t>(std::nearbyint(value));
}
