// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "study/trace.h"

// Keys as a test writes them: L and R one column, l and r a unit (Shift), H Home, E End, U Up,
// D Down.
inline constexpr std::pair<char, TraceKey> kKeyLetters[] = {
    {'L', TraceKey::Left},       {'R', TraceKey::Right}, {'l', TraceKey::ShiftLeft},
    {'r', TraceKey::ShiftRight}, {'H', TraceKey::Home},  {'E', TraceKey::End},
    {'U', TraceKey::Up},         {'D', TraceKey::Down},
};

inline TracePoint PressKeys(const PlotPoints& plot, TracePoint point, std::string_view keys) {
    for (const char letter : keys) {
        const auto key =
            std::find_if(std::begin(kKeyLetters), std::end(kKeyLetters),
                         [letter](const auto& entry) { return entry.first == letter; });
        if (key == std::end(kKeyLetters)) {
            throw std::invalid_argument("no such key");
        }
        point = MoveTrace(plot, point, key->second);
    }
    return point;
}
