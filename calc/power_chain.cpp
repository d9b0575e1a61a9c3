// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/power_chain.h"

#include "calc/number_text.h"
#include "calc/operators.h"

namespace {

bool IsMantissaChar(char c) {
    return IsDigit(c) || c == ',' || c == '.';
}

// Tracks bracket depth so that an inner group does not end the outer one: "(1+(2))" gives 7, not
// 6. A group left unclosed gives npos.
std::size_t GroupEnd(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// Finds only the extent of a number: whether its separators make sense is not checked here.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
    std::size_t i = at;
    while (i < text.size() && IsMantissaChar(text[i])) {
        ++i;
    }
    if (i == at) {
        return std::string_view::npos;
    }
    // The E belongs to the number only when a digit follows it, after an optional sign: "2E-3"
    // ends at 4, but "2E+" ends at 1, before the E. Requiring a character after the E keeps
    // text[j] in range.
    if (i + 1 < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        if (IsSign(text[j])) {
            ++j;
        }
        const std::size_t digits = j;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
        }
        if (j > digits) {
            i = j;
        }
    }
    return i;
}

}  // namespace

std::size_t OperandEnd(std::string_view text, std::size_t at, NumberLetters letters) {
    // One sign is skipped, so a second one reaches NumberEnd and gives npos.
    if (at < text.size() && IsSign(text[at])) {
        ++at;
    }
    if (at >= text.size()) {
        return std::string_view::npos;
    }
    if (text[at] == '(') {
        return GroupEnd(text, at);
    }
    if (IsNumberLetter(text[at], letters)) {
        return at + 1;
    }
    return NumberEnd(text, at);
}

std::size_t PowerChainEnd(std::string_view text, std::size_t at, NumberLetters letters) {
    std::size_t end = OperandEnd(text, at, letters);
    // For "x^2^3" end moves 1, 3, 5. For "x^" the missing operand turns it into npos.
    while (end != std::string_view::npos && end < text.size() && text[end] == '^') {
        end = OperandEnd(text, end + 1, letters);
    }
    return end;
}

bool IsSignPlace(std::string_view text, std::size_t at) {
    while (at > 0 && text[at - 1] == ' ') {
        --at;
    }
    // Testing for 0 first keeps text[at - 1] in range.
    return at == 0 || text[at - 1] == '(' || IsOperatorChar(text[at - 1]);
}
