// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/number_letters.h"

// Operands written side by side are multiplied, as in algebra: "2x", "3(x+1)", "(x+1)(x-1)",
// "x(x-2)", "x2", "2@x", and with a curve's parameters "2a", "ax", "a(x+1)". Puts '*' after a
// number, a letter or a ')' that is followed by a letter, a '(' or a root sign '@', and after a
// letter or a ')' that is followed by a number; the letters are those standing for numbers. An
// exponent letter belongs to its number, so "2E3x" is 2000 times x. A text whose brackets do not
// pair is left as typed: it fails anyway, and its message then names what was typed.
std::string InsertImpliedProducts(const std::string& text, NumberLetters letters);
