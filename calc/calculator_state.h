#pragma once

#include <string>

// The calculator's working state. It outlives an evaluation and is not reset between two; each
// evaluation sets what it uses.
struct CalculatorState {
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
