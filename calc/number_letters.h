// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/parameters.h"

// Which letters of a typed expression stand for numbers, put in before it is worked out: x (also
// written X) always, a curve's parameters only when a curve's text is read. Every part of the
// reading that tells an operand (side-by-side products, a sign before a power) asks here.
enum class NumberLetters { Argument, ArgumentAndParameters };

constexpr bool IsArgumentLetter(char c) {
    return c == 'x' || c == 'X';
}

constexpr bool IsNumberLetter(char c, NumberLetters letters) {
    return IsArgumentLetter(c) ||
           (letters == NumberLetters::ArgumentAndParameters && ParameterIndex(c).has_value());
}
