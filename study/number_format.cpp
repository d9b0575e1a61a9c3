// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc/number_text.h"

namespace {

// From here on a number text has no digits after the separator to round.
constexpr double kWholeDigitsOnly = 1e15;
// Below this, three digits after the separator would show nothing but zeros.
constexpr double kSmallest = 0.0005;

double RoundedToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

double RoundedToSignificant(double value, int digits) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::scientific, digits - 1)
                         .ptr;
    double rounded = value;
    std::from_chars(buffer, end, rounded);
    return rounded;
}

}  // namespace

std::string NumberText(double value, char separator) {
    // The one place the study writes a number.
    return NumberToText(value, separator);
}

std::string DecimalText(double value, char separator) {
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude >= kWholeDigitsOnly) {
        return NumberText(value, separator);
    }
    if (magnitude != 0 && magnitude < kSmallest) {
        return NumberText(RoundedToSignificant(value, 3), separator);
    }
    std::string text = NumberText(RoundedToThousandths(value), separator);
    const std::size_t point = text.find(separator);
    const std::size_t digits = point == std::string::npos ? 0 : text.size() - point - 1;
    if (point == std::string::npos) {
        text += separator;
    }
    text.append(3 - std::min<std::size_t>(digits, 3), '0');
    return text;
}

std::string RoundedText(double value, char separator) {
    if (!std::isfinite(value) || std::fabs(value) >= kWholeDigitsOnly) {
        return NumberText(value, separator);
    }
    return NumberText(RoundedToThousandths(value) + 0.0, separator);
}
