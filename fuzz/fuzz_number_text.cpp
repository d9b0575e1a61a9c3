// SPDX-License-Identifier: GPL-3.0-or-later
// Any byte string either converts or fails with the conversion or overflow error, and every value
// written converts back to the same text (but for the largest doubles, whose 15-digit text lies
// beyond the double range and so overflows where it is stored).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/errors.h"
#include "calc/number_text.h"

namespace {

// From here on a double is written as 1,79769313486232E308, beyond the double range.
constexpr double kLargestRoundTrip = 1.797693134862315e308;

void CheckRoundTrip(double value, char separator) {
    const std::string text = NumberToText(value, separator);
    if (NumberToText(TextToNumber(text, separator), separator) != text) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = (data[0] & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const bool is_number = IsNumberText(text, separator);
    try {
        const double value = TextToNumber(text, separator);
        if (!is_number) {
            std::abort();
        }
        CheckRoundTrip(value, separator);
    } catch (const EConvertError&) {
        if (is_number) {
            std::abort();
        }
    } catch (const EOverflow&) {
        if (!is_number) {
            std::abort();
        }
    }
    if (size >= 9) {
        double value;
        __builtin_memcpy(&value, data + 1, sizeof value);
        if (__builtin_isfinite(value) && __builtin_fabs(value) < kLargestRoundTrip) {
            CheckRoundTrip(value, separator);
        }
    }
    return 0;
}
