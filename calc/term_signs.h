// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/number_letters.h"

// A minus typed as a sign right before a power of x belongs to the whole power, as in school:
// "-x^2" is -(x^2), not (-x)^2. Since x is put into the text as a number, and a sign before a
// number belongs to that number, the power is put in brackets: "-x^2" becomes "-(x^2)", "2*-x^2"
// becomes "2*-(x^2)". So with every letter standing for a number: "-a^2" becomes "-(a^2)" in a
// curve's text. A sign before a number ("-2^2") and a subtraction ("4-x^2") are left as typed,
// and so is a text whose brackets do not pair: its message names what was typed.
std::string BracketSignedPowers(const std::string& text, NumberLetters letters);
