#include "calc/operators.h"

namespace {

Extended SquareRoot(Extended /*left*/, Extended right) {
    return CheckedSqrt(right);
}

constexpr OperatorSpec kOperators[] = {
    {'^', 1, false, CheckedPower}, {'@', 2, true, SquareRoot},  {'/', 3, false, CheckedDiv},
    {'*', 4, false, CheckedMul},   {'+', 5, false, CheckedAdd}, {'-', 5, false, CheckedSub},
};

}  // namespace

std::span<const OperatorSpec> Operators() {
    return kOperators;
}

const OperatorSpec* FindOperator(char symbol) {
    for (const OperatorSpec& spec : kOperators) {
        if (spec.symbol == symbol) {
            return &spec;
        }
    }
    return nullptr;
}
