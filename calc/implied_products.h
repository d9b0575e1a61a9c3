#pragma once

#include <string>

// Operands written side by side are multiplied, as in algebra: "2x", "3(x+1)", "(x+1)(x-1)",
// "x(x-2)", "x2", "2@x". Puts '*' after a number, an x or a ')' that is followed by an x, a '('
// or a root sign '@', and after an x or a ')' that is followed by a number. An exponent letter
// belongs to its number, so "2E3x" is 2000 times x. A text whose brackets do not pair is left as
// typed: it fails anyway, and its message then names what was typed.
std::string InsertImpliedProducts(const std::string& text);
