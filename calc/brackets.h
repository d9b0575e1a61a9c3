// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Whether every ')' closes an earlier '(' and every '(' is closed.
bool BracketsPair(std::string_view text);
