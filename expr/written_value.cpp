// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/written_value.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"

// The text holds the value's 15 significant digits D with a power of ten: the value is about
// D * 10^-k with D in [10^14, 10^15). D is the 18 digits the text is made from, rounded ties to
// even, then rounded up from a 16th digit of 5: so D is the whole part of value * 10^k, plus one
// where its fraction is 0.4995 or more. Reading the text divides or multiplies D, which the
// extended format holds exactly, by a power of ten that it holds exactly too, so its one rounding
// gives the same extended value however the text writes D; then it is stored as a double.

namespace {

__extension__ typedef unsigned __int128 WideUnsigned;

// 10^k is exact in the extended format, and 5^k in 64 bits, up to here.
constexpr int kExactPowers = 27;
constexpr std::uint64_t kLowest = 100000000000000;
constexpr std::uint64_t kBeyond = 1000000000000000;

struct Powers {
    std::uint64_t five[kExactPowers + 1];
    Extended ten[kExactPowers + 1];
    constexpr Powers() : five(), ten() {
        std::uint64_t five_power = 1;
        Extended ten_power = 1;
        for (int k = 0; k <= kExactPowers; ++k) {
            five[k] = five_power;
            ten[k] = ten_power;
            five_power *= 5;
            ten_power *= 10;
        }
    }
};
constexpr Powers kPowers;

double ThroughText(double value) {
    try {
        return TextToNumber(NumberToText(value, '.'), '.');
    } catch (const EOverflow&) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

// D read back: D * 10^-k, rounded once to extended, then stored as a double.
double ReadBack(Extended digits, int k) {
    return static_cast<double>(k >= 0 ? digits / kPowers.ten[k] : digits * kPowers.ten[-k]);
}

// 10^k as a double, exact up to 10^22, and split in two halves of 26 bits for exact products.
struct SplitPower {
    double value = 0;
    double high = 0;
    double low = 0;
};
constexpr int kExactDoublePowers = 22;
constexpr double kSplitter = 134217729;  // 2^27 + 1
struct SplitPowers {
    SplitPower at[kExactDoublePowers + 1];
    constexpr SplitPowers() : at() {
        double power = 1;
        for (int k = 0; k <= kExactDoublePowers; ++k) {
            const double scaled = kSplitter * power;
            const double high = scaled - (scaled - power);
            at[k] = {power, high, power - high};
            power *= 10;
        }
    }
};
constexpr SplitPowers kSplitPowers;

// D * 10^-k for k >= 0, as ReadBack gives it, mostly without the extended division, which a
// curve waits for at every operation. The double division is correctly rounded; it differs from
// the extended quotient stored as a double only where that quotient lies on the midpoint between
// two doubles. The remainder D - q * 10^k, exact from the split product, tells where the exact
// quotient lies: further from a midpoint than the extended rounding (2^-10 of the half unit,
// here 2^-9 to spare), both round alike.
double ReadBackDigits(std::int64_t digits, int k) {
    if (k > kExactDoublePowers) {
        return ReadBack(Extended(digits), k);
    }
    const SplitPower& ten = kSplitPowers.at[k];
    const auto whole = double(digits);
    const double quotient = whole / ten.value;
    const double scaled = kSplitter * quotient;
    const double high = scaled - (scaled - quotient);
    const double low = quotient - high;
    const double product = quotient * ten.value;
    const double error =
        ((high * ten.high - product) + high * ten.low + low * ten.high) + low * ten.low;
    const double remainder = (whole - product) - error;
    const auto bits = std::bit_cast<std::uint64_t>(quotient);
    // Half the unit, times 10^k; below a power of two the unit is smaller, and so is left alone.
    const double half_unit = std::bit_cast<double>(bits >> 52 << 52) * 0x1p-53 * ten.value;
    if ((bits & ((std::uint64_t(1) << 52) - 1)) == 0 ||
        std::fabs(std::fabs(remainder) - half_unit) <= half_unit * 0x1p-9) {
        return ReadBack(Extended(digits), k);
    }
    return quotient;
}

// The fraction 0.4995 at each shift: the least whole number of units 2^-shift at or above it.
// 4995 * 2^shift stays within 128 bits below kMostShift - 14.
constexpr int kMostShift = 128;
struct Thresholds {
    WideUnsigned at[kMostShift - 14];
    constexpr Thresholds() : at() {
        for (int shift = 0; shift < kMostShift - 14; ++shift) {
            at[shift] = ((WideUnsigned(4995) << shift) + 9999) / 10000;
        }
    }
};
constexpr Thresholds kThresholds;

// 10^j as doubles for j from -13 to 15: inexact below 1, but a comparison off by their last bit
// only makes the guess of k wrong, which the range of the whole part then tells.
constexpr int kLowestDecade = -13;
constexpr double kDecades[] = {1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4,
                               1e-3,  1e-2,  1e-1,  1e0,   1e1,  1e2,  1e3,  1e4,  1e5,  1e6,
                               1e7,   1e8,   1e9,   1e10,  1e11, 1e12, 1e13, 1e14, 1e15};

// Below 10^15 magnitude * 10^k is the exact product mantissa * 5^k * 2^-shift, with k >= 0,
// whose whole part and fraction integers give exactly. False where the guess of k was wrong.
bool ReadBackBelowTenToFifteen(double magnitude, int binary, double& read) {
    // The decimal exponent from the binary one (78913 / 2^18 is log10 2 to the bits needed) is
    // low by one at most; one comparison, without a branch, makes it right.
    int decimal = (binary * 78913) >> 18;
    if (decimal + 1 < kLowestDecade) {
        return false;
    }
    decimal += magnitude >= kDecades[decimal + 1 - kLowestDecade] ? 1 : 0;
    const int k = 14 - decimal;
    if (k < 0 || k > kExactPowers) {
        return false;
    }
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa = (bits & ((std::uint64_t(1) << 52) - 1)) | std::uint64_t(1) << 52;
    const WideUnsigned product = WideUnsigned(mantissa) * kPowers.five[k];
    const int shift = 52 - binary - k;  // positive: the mantissa alone is above 10^15
    if (shift >= kMostShift - 14) {
        return false;
    }
    const WideUnsigned whole = product >> shift;
    if (whole < kLowest || whole >= kBeyond) {
        return false;
    }
    const WideUnsigned fraction = product & ((WideUnsigned(1) << shift) - 1);
    const bool up = fraction >= kThresholds.at[shift];
    read = ReadBackDigits(std::int64_t(whole) + (up ? 1 : 0), k);
    return true;
}

// From 10^15 on, k < 0, one too many at worst from the binary exponent as above, and the scaled
// value is a quotient, worked out in extended: off by at most
// half a unit at 10^15 (2^-14), so a fraction further than the margin from the threshold is on
// its right side. False nearer, and where k is beyond the exact powers.
constexpr Extended kThreshold = 0.4995L;
constexpr Extended kMargin = 1e-3L;
// Added to a value below 2^62 and taken off again, it leaves the nearest whole number.
constexpr Extended kWholeShift = 0x1.8p63L;

bool ReadBackFromTenToFifteen(double magnitude, int k, double& read) {
    if (k < -kExactPowers) {
        return false;
    }
    Extended scaled = magnitude / kPowers.ten[-k];
    if (scaled >= Extended(kBeyond)) {
        --k;  // the first guess was one too many
        if (k < -kExactPowers) {
            return false;
        }
        scaled = magnitude / kPowers.ten[-k];
    }
    if (scaled < Extended(kLowest)) {
        return false;
    }
    const Extended nearest = (scaled + kWholeShift) - kWholeShift;
    // A negative fraction is that of the whole number below, above one half.
    const Extended fraction = scaled - nearest;
    if (std::fabs(fraction - kThreshold) < kMargin) {
        return false;
    }
    read = ReadBack(fraction >= kThreshold ? nearest + 1 : nearest, k);
    return true;
}

}  // namespace

double WrittenValue(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        return 0;  // written "0" whatever its sign
    }
    double read = 0;
    if (magnitude >= 1e-13 && magnitude < 1e42) {
        // These magnitudes are normal: the exponent field is the binary exponent.
        const int binary = int(std::bit_cast<std::uint64_t>(magnitude) >> 52) - 1023;
        const bool quick = magnitude < 1e15 ? ReadBackBelowTenToFifteen(magnitude, binary, read)
                                            : ReadBackFromTenToFifteen(
                                                  magnitude, 14 - ((binary * 78913) >> 18), read);
        if (quick) {
            if (std::isinf(read)) {
                return std::copysign(std::numeric_limits<double>::infinity(), value);
            }
            return std::copysign(read, value);
        }
    }
    return ThroughText(value);
}
