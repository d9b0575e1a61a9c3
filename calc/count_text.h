// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// A noun's three Russian forms after a number: 1 шаг, 2 шага, 5 шагов.
struct NounForms {
    const char* one;
    const char* few;
    const char* many;
};

inline constexpr NounForms kStepNoun{"шаг", "шага", "шагов"};
inline constexpr NounForms kRowNoun{"строка", "строки", "строк"};

// The digits in groups of three, joined by a no-break space so that a line never breaks inside a
// number: "100 000".
std::string GroupedDigits(std::uint64_t count);

// The grouped digits, a space and the noun in the form the number asks for: "100 001 строка".
std::string CountText(std::uint64_t count, const NounForms& noun);
