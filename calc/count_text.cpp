// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/count_text.h"

namespace {

// Writes a count in grouped digits, then the noun form chosen by its last two digits.
constexpr char kNoBreakSpace[] = "\u00A0";

const char* Form(std::uint64_t count, const NounForms& noun) {
    const std::uint64_t last_two = count % 100;
    const std::uint64_t last = count % 10;
    // Must precede the last-digit tests: 11 ends in 1 and 112 in 2, yet both take many.
    if (last_two >= 11 && last_two <= 14) {
        return noun.many;
    }
    if (last == 1) {
        return noun.one;
    }
    if (last >= 2 && last <= 4) {
        return noun.few;
    }
    return noun.many;
}

}  // namespace

std::string GroupedDigits(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Breaks where the digits left are a multiple of three: 1234 splits before the 2.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += kNoBreakSpace;
        }
        text += digits[i];
    }
    return text;
}

std::string CountText(std::uint64_t count, const NounForms& noun) {
    return GroupedDigits(count) + " " + Form(count, noun);
}
