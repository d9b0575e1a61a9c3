// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/brackets.h"

// Tracks the nesting depth in one pass, so ")(" fails although its counts balance.
bool BracketsPair(std::string_view text) {
    int open = 0;
    for (char c : text) {
        if (c == '(') {
            ++open;
        } else if (c == ')' && --open < 0) {
            return false;
        }
    }
    return open == 0;
}
