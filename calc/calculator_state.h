// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The calculator's working state. It outlives an evaluation and is not reset between two; each
// evaluation sets what it uses.
struct CalculatorState {
    // No default: the window's follows the locale, and a forgotten one would quietly read "2,5"
    // as no number.
    explicit CalculatorState(char decimal_separator) : DecimalSeparator(decimal_separator) {}

    // Of every number text an evaluation reads and writes; the owner's, kept until it changes it.
    char DecimalSeparator;

    // The group being reduced; between groups, the whole expression.
    std::string WorkText;
    // The position (from 1) of the operator of the current operation.
    int ScanPos = 0;
    // Left operand of the last two-operand operation; for a root, the root's operand.
    double LeftValue = 0;
    double RightValue = 0;
    double ResultValue = 0;
    // The whole text holds at least one bracket.
    bool HasBrackets = false;
    // Number of '(' minus number of ')' in the whole text.
    int BracketBalance = 0;
    // Positions in the whole text of the brackets around the group; -1 and the length + 1 when
    // the group is the whole text.
    int GroupOpen = 0;
    int GroupClose = 0;
};
