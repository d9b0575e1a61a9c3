#pragma once

#include <string_view>

// Shown in the message dialog when the brackets of an expression do not pair.
inline constexpr char kBracketMessage[] = "Неверное количество скобок.";

// Whether every ')' closes an earlier '(' and every '(' is closed.
bool BracketsPair(std::string_view text);
