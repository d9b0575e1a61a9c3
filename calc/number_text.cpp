// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/number_text.h"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "calc/errors.h"

namespace {

// Exponent digits are read only while the exponent so far is below this.
constexpr int kExponentLimit = 500;

// The C library's reader, made independent of the process locale that the toolkit sets.
Extended ReadDecimal(const std::string& text) {
    static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(text.c_str(), nullptr, c_locale);
}

// Digits and powers of ten that the extended format holds exactly: 10^19 - 1 < 2^64 and
// 5^27 < 2^64.
constexpr std::size_t kExactDigits = 19;
constexpr int kExactPowerOfTen = 27;

// A number text of few digits and a small exponent, read without the C library's reader: the
// digits and the power of ten are both exact, so one multiplication or division rounds once,
// as the reader does. A table of 100,000 rows reads some million such texts.
bool ReadShortDecimal(std::string_view integer, std::string_view fraction, int exponent,
                      Extended& value) {
    if (integer.size() + fraction.size() > kExactDigits) {
        return false;
    }
    const int power = exponent - int(fraction.size());
    if (power < -kExactPowerOfTen || power > kExactPowerOfTen) {
        return false;
    }
    std::uint64_t digits = 0;
    for (const std::string_view part : {integer, fraction}) {
        for (const char c : part) {
            digits = digits * 10 + std::uint64_t(c - '0');
        }
    }
    Extended scale = 1;
    for (int k = 0; k < std::abs(power); ++k) {
        scale *= 10;
    }
    value = power < 0 ? Extended(digits) / scale : Extended(digits) * scale;
    return true;
}

}  // namespace

bool ParseNumberText(std::string_view text, char separator, Extended& value) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t integer_begin = i;
    while (i < n && IsDigit(text[i])) {
        ++i;
    }
    const std::string_view integer = text.substr(integer_begin, i - integer_begin);
    std::string_view fraction;
    bool has_separator = false;
    if (i < n && text[i] == separator) {
        has_separator = true;
        const std::size_t fraction_begin = ++i;
        while (i < n && IsDigit(text[i])) {
            ++i;
        }
        fraction = text.substr(fraction_begin, i - fraction_begin);
    }
    if (integer.empty() && !has_separator) {
        return false;
    }
    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative_exponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negative_exponent = text[i] == '-';
            ++i;
        }
        while (i < n && IsDigit(text[i]) && exponent < kExponentLimit) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (negative_exponent) {
            exponent = -exponent;
        }
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i != n) {
        return false;
    }

    if (ReadShortDecimal(integer, fraction, exponent, value)) {
        if (negative) {
            value = -value;
        }
        return true;
    }
    std::string decimal;
    decimal.reserve(integer.size() + fraction.size() + 16);
    decimal += negative ? "-0" : "0";
    decimal += integer;
    decimal += '.';
    decimal += fraction;
    decimal += 'e';
    decimal += std::to_string(exponent);
    const Extended read = ReadDecimal(decimal);
    if (std::isinf(read)) {
        return false;  // beyond the extended range
    }
    value = read;
    return true;
}

double TextToNumber(const std::string& text, char separator) {
    Extended value = 0;
    if (!ParseNumberText(text, separator, value)) {
        throw EConvertError(text);
    }
    return StoreDouble(value);
}

bool IsNumberText(std::string_view text, char separator) {
    Extended value = 0;
    return ParseNumberText(text, separator, value);
}

std::string NumberToText(double value, char separator) {
    if (value == 0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }

    // 18 significant digits, correctly rounded with ties to even: "d.ddddddddddddddddde+XX".
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                       std::chars_format::scientific, 17);
    char digits[18];
    digits[0] = buffer[0];
    for (int k = 1; k < 18; ++k) {
        digits[k] = buffer[k + 1];
    }
    int exponent = 0;  // value = 0.d1d2... * 10^exponent
    std::from_chars(buffer + 20 + (buffer[20] == '+' ? 1 : 0), written.ptr, exponent);
    exponent += 1;

    // Then to 15 digits, a sixteenth digit of 5 or more rounding up.
    if (digits[15] >= '5') {
        int k = 14;
        while (k >= 0 && digits[k] == '9') {
            digits[k--] = '0';
        }
        if (k >= 0) {
            ++digits[k];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    int count = 15;
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }

    std::string text;
    if (value < 0) {
        text += '-';
    }
    if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (count > 1) {
            text += separator;
            text.append(digits + 1, std::size_t(count - 1));
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    } else if (exponent > 0) {
        for (int k = 0; k < exponent; ++k) {
            text += k < count ? digits[k] : '0';
        }
        if (count > exponent) {
            text += separator;
            text.append(digits + exponent, std::size_t(count - exponent));
        }
    } else {
        text += '0';
        text += separator;
        text.append(std::size_t(-exponent), '0');
        text.append(digits, std::size_t(count));
    }
    return text;
}
