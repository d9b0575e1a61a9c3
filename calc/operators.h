// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "calc/extended.h"

// The operators of the expression language, highest rank first. '+' and '-' share the lowest
// rank and are also the signs of numbers; '@' (square root) takes a right operand only.
struct OperatorEntry {
    char symbol;
    int rank;
    bool prefix;
    // For a prefix operator the left operand is unused.
    Extended (*apply)(Extended left, Extended right);
};

std::span<const OperatorEntry> Operators();
// nullptr when the character is no operator.
const OperatorEntry* FindOperator(char symbol);

inline bool IsOperatorChar(char c) {
    return FindOperator(c) != nullptr;
}
inline bool IsSign(char c) {
    return c == '+' || c == '-';
}
// An operator that is never a sign, so it always stands on its own.
inline bool IsRankedOperator(char c) {
    return IsOperatorChar(c) && !IsSign(c);
}
