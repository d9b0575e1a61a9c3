// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/term_signs.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "calc/brackets.h"
#include "calc/power_chain.h"

// Finds each sign minus that stands directly before a letter and '^', asks PowerChainEnd where
// that power stops, and then copies the text once, adding the brackets on the way. Positions
// always refer to the original text, so added brackets never shift them. A power with a missing
// operand gets no brackets.
std::string BracketSignedPowers(const std::string& text, NumberLetters letters) {
    if (!BracketsPair(text)) {
        return text;
    }
    const std::string_view view = text;
    // Where to open and close a bracket; powers in the exponent of another nest inside it.
    std::vector<std::size_t> opens;
    std::vector<std::size_t> closes;
    for (std::size_t i = 0; i + 2 < view.size(); ++i) {
        const bool minus_before_letter =
            view[i] == '-' && IsNumberLetter(view[i + 1], letters) && view[i + 2] == '^';
        if (!minus_before_letter || !IsSignPlace(view, i)) {
            continue;
        }
        const std::size_t end = PowerChainEnd(view, i + 1, letters);
        if (end != std::string_view::npos) {
            opens.push_back(i + 1);
            closes.push_back(end);
        }
    }
    if (opens.empty()) {
        return text;
    }
    std::string result;
    result.reserve(text.size() + 2 * opens.size());
    // Opens are ascending from the scan, but nested powers close inside out: "-x^(-x^2)" records
    // closes 9 and 8, and yields "-(x^(-(x^2)))".
    std::sort(closes.begin(), closes.end());
    std::size_t next_open = 0;
    std::size_t next_close = 0;
    // Runs one past the last character so that a power ending the text is closed.
    for (std::size_t i = 0; i <= view.size(); ++i) {
        while (next_close < closes.size() && closes[next_close] == i) {
            result += ')';
            ++next_close;
        }
        while (next_open < opens.size() && opens[next_open] == i) {
            result += '(';
            ++next_open;
        }
        if (i < view.size()) {
            result += view[i];
        }
    }
    return result;
}
