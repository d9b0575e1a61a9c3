#include "calc/expression.h"

#include <string_view>

#include "calc/dialogs.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "calc/operand_scans.h"
#include "calc/text_edit.h"

namespace {

const std::string kBracketMessage = "Неверное количество скобок.";

// The operators with a rank of their own, highest first; '+' and '-' share the lowest.
constexpr std::string_view kRankedOperators = "^@/*";

struct BinaryOperation {
    char symbol;
    Extended (*apply)(Extended, Extended);
};

constexpr BinaryOperation kBinaryOperations[] = {
    {'^', CheckedPower}, {'/', CheckedDiv}, {'*', CheckedMul}, {'+', CheckedAdd}, {'-', CheckedSub},
};

Extended Apply(char symbol, Extended left, Extended right) {
    for (const BinaryOperation& operation : kBinaryOperations) {
        if (operation.symbol == symbol) {
            return operation.apply(left, right);
        }
    }
    return 0;  // not reached: only operator positions are passed
}

std::string SubstituteArgument(const std::string& text, double x) {
    std::string argument;
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == 'x' || c == 'X') {
            if (argument.empty()) {
                argument = NumberToText(x);
            }
            result += argument;
        } else {
            result += c;
        }
    }
    return result;
}

// Counts the brackets of the whole text; false when they do not pair up, in number or because a
// ')' comes before its '('.
bool CheckBrackets(CalculatorState& state) {
    state.HasBrackets = false;
    state.BracketBalance = 0;
    bool closes_nothing = false;
    for (char c : state.WorkText) {
        if (c == '(' || c == ')') {
            state.HasBrackets = true;
            state.BracketBalance += c == '(' ? 1 : -1;
            closes_nothing = closes_nothing || state.BracketBalance < 0;
        }
    }
    return state.BracketBalance == 0 && !closes_nothing;
}

// The leftmost innermost group, or the whole text when it has no brackets.
void ChooseGroup(CalculatorState& state) {
    if (!state.HasBrackets) {
        state.GroupOpen = -1;
        state.GroupClose = int(state.WorkText.size()) + 1;
        return;
    }
    const std::size_t close = state.WorkText.find(')');
    const std::size_t open = state.WorkText.rfind('(', close);
    state.GroupOpen = int(open) + 1;
    state.GroupClose = int(close) + 1;
    state.WorkText = state.WorkText.substr(open + 1, close - open - 1);
}

// The position of the operation to perform in the group; 0 when it holds no operator.
// Two signs in a row come first: they are one sign of the operand that follows.
int FindOperation(const std::string& group) {
    if (const int at = FirstDoubleSign(group); at != 0) {
        return at;
    }
    for (char symbol : kRankedOperators) {
        if (const std::size_t at = group.find(symbol); at != std::string::npos) {
            return int(at) + 1;
        }
    }
    return FirstSumOrDifference(group);
}

void PerformOperation(CalculatorState& state) {
    std::string& text = state.WorkText;
    const char symbol = text[std::size_t(state.ScanPos - 1)];
    if (FirstDoubleSign(text) == state.ScanPos) {
        FoldDoubleSign(text, state.ScanPos);
        return;
    }
    if (symbol == '@') {
        const Operand operand = RightOperand(text, state.ScanPos);
        state.LeftValue = operand.value;
        state.ResultValue = StoreDouble(CheckedSqrt(state.LeftValue));
        SpliceRoot(text, state.ScanPos, operand, state.ResultValue);
        return;
    }
    const Operand left = LeftOperand(text, state.ScanPos);
    const Operand right = RightOperand(text, state.ScanPos);
    state.LeftValue = left.value;
    state.RightValue = right.value;
    state.ResultValue = StoreDouble(Apply(symbol, state.LeftValue, state.RightValue));
    SpliceBinary(text, left, right, state.ResultValue);
}

}  // namespace

double EvaluateExpression(CalculatorState& state, const std::string& expression, double x) {
    state.WorkText = expression;
    std::string whole = expression;
    if (!IsNumberText(whole)) {
        whole = SubstituteArgument(expression, x);
        state.WorkText = whole;
    }
    std::string text = whole;
    bool between_groups = true;
    while (!IsNumberText(text)) {
        if (between_groups) {
            if (!CheckBrackets(state)) {
                CurrentDialogs().ShowMessage(kBracketMessage);
                break;  // the text holds brackets, so its conversion below fails
            }
            ChooseGroup(state);
            between_groups = false;
        }
        state.ScanPos = FindOperation(state.WorkText);
        if (state.ScanPos > 0) {
            PerformOperation(state);
        }
        if (IsNumberText(state.WorkText)) {
            text = CopyText(text, 1, state.GroupOpen - 1) + state.WorkText +
                   CopyText(text, state.GroupClose + 1, std::ptrdiff_t(text.size()));
            state.WorkText = text;
            between_groups = true;
        } else if (state.ScanPos == 0) {
            throw EConvertError(whole);  // nothing left to do, and no number
        }
    }
    return TextToNumber(text);
}

CalculatorState& CalculatorModuleState() {
    static CalculatorState state;
    return state;
}

double EvaluateExpression(const std::string& expression, double x) {
    return EvaluateExpression(CalculatorModuleState(), expression, x);
}

std::string CalculateValueText(const std::string& expression, const std::string& argument) {
    const double x = TextToNumber(argument);
    return NumberToText(EvaluateExpression(expression, x));
}
