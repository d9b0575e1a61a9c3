// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression_separator.h"

#include <algorithm>

// Copies the text and overwrites each ',' or '.' in place, so length and character positions stay
// unchanged.
std::string WithDecimalSeparator(std::string_view expression, char separator) {
    std::string text(expression);
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == ',' || c == '.'; }, separator);
    return text;
}
