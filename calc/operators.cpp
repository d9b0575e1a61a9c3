// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operators.h"

namespace {

// A constant table ties each operator character to its rank and checked function; both lookups
// hand out views into it.
Extended SquareRoot(Extended /*left*/, Extended right) {
    return CheckedSqrt(right);
}

constexpr OperatorEntry kOperators[] = {
    {'^', 1, false, CheckedPower}, {'@', 2, true, SquareRoot},  {'/', 3, false, CheckedDiv},
    {'*', 4, false, CheckedMul},   {'+', 5, false, CheckedAdd}, {'-', 5, false, CheckedSub},
};

}  // namespace

std::span<const OperatorEntry> Operators() {
    return kOperators;
}

// The pointer stays valid throughout the run, since the table is static.
const OperatorEntry* FindOperator(char symbol) {
    for (const OperatorEntry& entry : kOperators) {
        if (entry.symbol == symbol) {
            return &entry;
        }
    }
    return nullptr;
}
