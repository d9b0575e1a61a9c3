// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/extended.h"

// The number text: the one text form of every number the program reads or shows.
// Read: blanks, at most one sign, digits with an optional decimal separator (at least one of the
// two), an optional exponent ('E' or 'e', a sign, digits while the exponent is below 500), blanks.
// Written: general format, at most 15 significant digits.
//
// The decimal separator is the caller's: the window's follows the locale, files and the plot's
// own texts keep '.'. It has no default, so that no caller reads or writes with '.' by
// forgetting to say otherwise.

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Non-throwing reader: true and the extended value when the text is a number text.
bool ParseNumberText(std::string_view text, char separator, Extended& value);

// Throws EConvertError for a text that is not a number, EOverflow for a value beyond the double
// range.
double TextToNumber(const std::string& text, char separator);
// True when TextToNumber would not throw EConvertError (a value beyond the double range is a
// number).
bool IsNumberText(std::string_view text, char separator);
std::string NumberToText(double value, char separator);
