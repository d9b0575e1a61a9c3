// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// A curve's typed expression may use the parameters a, b, c and k besides x: "a*(x-b)^2+c". Each
// stands for a value the curve keeps and is put in as its number, as x is (calc/expression.h).
// Only a curve's text reads them; on the function value page they are letters like any other.

inline constexpr std::size_t kParameterCount = 4;

// In the order they are listed, written to a file and shown.
inline constexpr std::array<char, kParameterCount> kParameterLetters{'a', 'b', 'c', 'k'};

// The values of a, b, c and k, in the order of kParameterLetters.
using ParameterValues = std::array<double, kParameterCount>;

// A factor of 1 and a shift of 0: a new curve is the plain one, "a*(x-b)^2+c" starts as x^2.
inline constexpr ParameterValues kDefaultParameterValues{1, 0, 0, 1};

// The place of the letter in kParameterLetters; nothing for any other character.
constexpr std::optional<std::size_t> ParameterIndex(char c) {
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        if (kParameterLetters[i] == c) {
            return i;
        }
    }
    return std::nullopt;
}

// The parameters the text uses, each once, in the order of kParameterLetters.
std::vector<char> UsedParameters(std::string_view text);
