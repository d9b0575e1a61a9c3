// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

// A fuzz input read as an expression's: the first byte's lowest bit the decimal separator, the
// next eight an argument (a finite one, 2 in place of any other), the rest the text.
struct TextAndArgument {
    char separator;
    double x;
    std::string text;
};

inline std::optional<TextAndArgument> ReadTextAndArgument(const std::uint8_t* data,
                                                          std::size_t size) {
    if (size < 9) {
        return std::nullopt;
    }
    TextAndArgument input{(data[0] & 1) ? ',' : '.', 0,
                          std::string(reinterpret_cast<const char*>(data + 9), size - 9)};
    std::memcpy(&input.x, data + 1, sizeof input.x);
    if (!__builtin_isfinite(input.x)) {
        input.x = 2;
    }
    return input;
}
