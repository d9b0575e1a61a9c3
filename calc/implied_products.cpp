// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/implied_products.h"

#include "calc/brackets.h"
#include "calc/number_text.h"

namespace {

// Both separators start a number, as the operand scans read them.
bool StartsNumber(char c) {
    return IsDigit(c) || c == ',' || c == '.';
}

bool EndsOperand(char c, NumberLetters letters) {
    return StartsNumber(c) || IsNumberLetter(c, letters) || c == ')';
}

bool Juxtaposed(char before, char after, NumberLetters letters) {
    // A root is an operand too: "2@4" is 2 times the root of 4.
    if (IsNumberLetter(after, letters) || after == '(' || after == '@') {
        return EndsOperand(before, letters);
    }
    return StartsNumber(after) && (IsNumberLetter(before, letters) || before == ')');
}

}  // namespace

std::string InsertImpliedProducts(const std::string& text, NumberLetters letters) {
    if (!BracketsPair(text)) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && Juxtaposed(text[i - 1], text[i], letters)) {
            result += '*';
        }
        result += text[i];
    }
    return result;
}
