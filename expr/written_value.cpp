#include "expr/written_value.h"

#include <cmath>
#include <limits>

#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"

namespace {

// 10^k is exact in the extended format up to here (5^27 < 2^64), so that scaling by it rounds once.
constexpr int kExactPowers = 27;
// Fifteen digits before the point: [10^14, 10^15).
constexpr Extended kLowest = 1e14L;
constexpr Extended kBeyond = 1e15L;
// The written digits round to 18 digits first, ties to even, then up from a 16th digit of 5: a
// fraction of 0.4995 or more of the 15th digit's unit goes up. The scaled value is off by at most
// half an extended unit at 10^15 (2^-14), far inside this margin; closer to the threshold the text
// itself is written and read.
constexpr Extended kThreshold = 0.4995L;
constexpr Extended kMargin = 1e-3L;

struct PowersOfTen {
    Extended values[kExactPowers + 1];
    constexpr PowersOfTen() : values() {
        Extended power = 1;
        for (int k = 0; k <= kExactPowers; ++k) {
            values[k] = power;
            power *= 10;
        }
    }
};
constexpr PowersOfTen kPowers;

// value * 10^k, rounded once.
Extended Scaled(Extended value, int k) {
    return k >= 0 ? value * kPowers.values[k] : value / kPowers.values[-k];
}

double ThroughText(double value) {
    try {
        return TextToNumber(NumberToText(value, '.'), '.');
    } catch (const EOverflow&) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
}

}  // namespace

double WrittenValue(double value) {
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
        return 0;  // written "0" whatever its sign
    }
    // Between 10^-13 and 10^42 both the scale and its inverse are exact powers of ten.
    if (!(magnitude >= 1e-13 && magnitude < 1e42)) {
        return ThroughText(value);
    }
    // The decimal exponent from the binary one, off by at most one either way.
    int k = 14 - int(std::floor(std::ilogb(magnitude) * 0.30102999566398120));
    Extended scaled = 0;
    for (int tries = 0; tries < 3; ++tries) {
        if (k < -kExactPowers || k > kExactPowers) {
            return ThroughText(value);
        }
        scaled = Scaled(magnitude, k);
        if (scaled >= kBeyond) {
            --k;
        } else if (scaled < kLowest) {
            ++k;
        } else {
            break;
        }
    }
    if (!(scaled >= kLowest && scaled < kBeyond)) {
        return ThroughText(value);
    }
    const Extended whole = std::floor(scaled);
    const Extended fraction = scaled - whole;
    if (std::fabs(fraction - kThreshold) < kMargin) {
        return ThroughText(value);
    }
    const Extended digits = fraction >= kThreshold ? whole + 1 : whole;
    // The text's digits and power of ten are both exact, so reading it rounds once: the same
    // rational number rounded once gives the same extended value, whichever way it is written.
    const Extended read = Scaled(digits, -k);
    const auto stored = static_cast<double>(read);
    if (std::isinf(stored)) {
        return std::copysign(std::numeric_limits<double>::infinity(), value);
    }
    return value < 0 ? -stored : stored;
}
