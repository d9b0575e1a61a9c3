// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "calc/number_letters.h"

// Reading the operands of powers in a typed expression, before x is put in: what the power's
// operands are decides how a sign, a root or a second power in front of them is read.

// The end (one past) of the operand that starts at `at`: an optional sign, then a bracket group,
// a letter standing for a number, or a number (digits with a separator, an exponent with its
// sign); npos when none starts there.
std::size_t OperandEnd(std::string_view text, std::size_t at, NumberLetters letters);

// The end of the operand at `at` together with every "^operand" that follows it: the whole of
// "x^2^3" or "2^(1+1)". npos when no operand starts at `at` or a '^' lacks its operand.
std::size_t PowerChainEnd(std::string_view text, std::size_t at, NumberLetters letters);

// Whether a '+' or '-' at `at` is a sign rather than an operator: it starts the text or a
// bracket group, or follows an operator (blanks between do not count).
bool IsSignPlace(std::string_view text, std::size_t at);
