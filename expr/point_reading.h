// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "expr/term.h"

// A point typed as a number text or an exact value: "0.5", "-2", "1/3", "π/4", "3π/2", "√2",
// "2√3/3", "pi/6", "sqrt(2)", "1 + √2". Nothing for a text that is none of them or uses a
// letter. Numbers are read with either separator, the one given or '.'.
std::optional<TermPtr> ReadPointText(const std::string& text, char separator);
