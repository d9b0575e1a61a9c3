// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/parameters.h"

// Searches the text once per parameter letter, so "b+a+a" gives a, then b, without repeats.
std::vector<char> UsedParameters(std::string_view text) {
    std::vector<char> used;
    for (const char letter : kParameterLetters) {
        if (text.find(letter) != std::string_view::npos) {
            used.push_back(letter);
        }
    }
    return used;
}
