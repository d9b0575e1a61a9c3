// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression.h"

#include <algorithm>
#include <array>

#include "calc/brackets.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/implied_products.h"
#include "calc/number_letters.h"
#include "calc/number_text.h"
#include "calc/operand_scans.h"
#include "calc/operators.h"
#include "calc/parameters.h"
#include "calc/term_signs.h"

namespace {

// Every letter that stands for a number replaced by its number text, each written once: x, and
// the parameters when they are given.
std::string PutInNumbers(const std::string& text, double x, const ParameterValues* parameters,
                         char separator) {
    // The parameters' texts, then x's.
    std::array<std::string, kParameterCount + 1> written;
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        std::size_t slot = kParameterCount;
        if (!IsArgumentLetter(c)) {
            const std::optional<std::size_t> index = parameters ? ParameterIndex(c) : std::nullopt;
            if (!index) {
                result += c;
                continue;
            }
            slot = *index;
        }
        if (written[slot].empty()) {
            written[slot] =
                NumberToText(slot == kParameterCount ? x : (*parameters)[slot], separator);
        }
        result += written[slot];
    }
    return result;
}

// The expression as school reads it, its letters put in: the parameters too when given.
std::string ReadingStart(const std::string& expression, double x, const ParameterValues* parameters,
                         char separator) {
    if (IsNumberText(expression, separator)) {
        return expression;
    }
    const NumberLetters letters =
        parameters ? NumberLetters::ArgumentAndParameters : NumberLetters::Argument;
    return PutInNumbers(BracketSignedPowers(InsertImpliedProducts(expression, letters), letters), x,
                        parameters, separator);
}

// Counts the brackets of the whole text; false when they do not pair up.
bool CheckBrackets(CalculatorState& state) {
    const std::string& text = state.WorkText;
    state.HasBrackets = text.find_first_of("()") != std::string::npos;
    state.BracketBalance = int(std::count(text.begin(), text.end(), '(')) -
                           int(std::count(text.begin(), text.end(), ')'));
    return BracketsPair(text);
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

struct Operation {
    int position;  // 0 when the group holds no operator
    bool folds_signs;
};

// The operation to perform next in the group. Two signs in a row come first: they are one sign
// of the operand that follows. They can only come from the argument put in after a sign, from a
// group put back after one, or as typed, so they are looked for only at a group's start and
// after a fold: reading the whole group for them on every cycle would cost a full scan each.
Operation FindOperation(const std::string& group, bool& may_hold_two_signs) {
    if (may_hold_two_signs) {
        if (const int at = FirstDoubleSign(group); at != 0) {
            return {at, true};
        }
        may_hold_two_signs = false;
    }
    // '+' and '-' share the lowest rank, and only reading from the start tells them from signs.
    for (const OperatorEntry& entry : Operators()) {
        if (IsSign(entry.symbol)) {
            break;
        }
        if (const std::size_t at = group.find(entry.symbol); at != std::string::npos) {
            return {int(at) + 1, false};
        }
    }
    return {FirstSumOrDifference(group), false};
}

void PerformOperation(CalculatorState& state, bool folds_signs) {
    std::string& text = state.WorkText;
    const char separator = state.DecimalSeparator;
    if (folds_signs) {
        FoldDoubleSign(text, state.ScanPos);
        return;
    }
    const OperatorEntry& entry = *FindOperator(text[std::size_t(state.ScanPos - 1)]);
    if (entry.prefix) {
        const Operand operand = RightOperand(text, state.ScanPos, separator);
        state.LeftValue = operand.value;
        state.ResultValue = StoreDouble(entry.apply(0, state.LeftValue));
        SpliceRoot(text, state.ScanPos, operand, state.ResultValue, separator);
        return;
    }
    const Operand left = LeftOperand(text, state.ScanPos, separator);
    const Operand right = RightOperand(text, state.ScanPos, separator);
    state.LeftValue = left.value;
    state.RightValue = right.value;
    state.ResultValue = StoreDouble(entry.apply(state.LeftValue, state.RightValue));
    SpliceBinary(text, left, right, state.ResultValue, separator);
}

// The whole text with the group as it now stands, still in its brackets.
std::string WithGroupInPlace(const std::string& text, const CalculatorState& state) {
    if (state.GroupOpen < 0) {
        return state.WorkText;
    }
    return text.substr(0, std::size_t(state.GroupOpen)) + state.WorkText +
           text.substr(std::size_t(state.GroupClose - 1));
}

void Report(const StepObserver* observer, const std::string& step) {
    if (observer != nullptr) {
        (*observer)(step);
    }
}

// Works out the starting text.
double Rewrite(CalculatorState& state, const std::string& whole, const StepObserver* observer) {
    const char separator = state.DecimalSeparator;
    state.WorkText = whole;
    Report(observer, whole);
    std::string text = whole;
    bool between_groups = true;
    bool brackets_checked = false;
    bool may_hold_two_signs = true;
    while (!IsNumberText(text, separator)) {
        if (between_groups) {
            // Putting a group back removes one pair, so brackets that paired up once still do.
            if (brackets_checked) {
                state.HasBrackets = text.find('(') != std::string::npos;
            } else if (CheckBrackets(state)) {
                brackets_checked = true;
            } else {
                throw BracketError(text);
            }
            ChooseGroup(state);
            between_groups = false;
        }
        const Operation operation = FindOperation(state.WorkText, may_hold_two_signs);
        state.ScanPos = operation.position;
        if (state.ScanPos > 0) {
            PerformOperation(state, operation.folds_signs);
        }
        if (IsNumberText(state.WorkText, separator)) {
            if (state.GroupOpen > 0) {
                text.replace(std::size_t(state.GroupOpen - 1),
                             std::size_t(state.GroupClose - state.GroupOpen + 1), state.WorkText);
            } else {
                text = state.WorkText;
            }
            state.WorkText = text;
            between_groups = true;
            may_hold_two_signs = true;
            Report(observer, text);
        } else if (state.ScanPos == 0) {
            throw EConvertError(whole);  // nothing left to do, and no number
        } else if (observer != nullptr) {
            (*observer)(WithGroupInPlace(text, state));
        }
    }
    return TextToNumber(text, separator);
}

}  // namespace

std::string StartingText(const std::string& expression, double x, char separator) {
    return ReadingStart(expression, x, nullptr, separator);
}

std::string StartingText(const std::string& expression, double x, const ParameterValues& parameters,
                         char separator) {
    return ReadingStart(expression, x, &parameters, separator);
}

double EvaluateExpression(CalculatorState& state, const std::string& expression, double x,
                          const StepObserver* observer) {
    return Rewrite(state, StartingText(expression, x, state.DecimalSeparator), observer);
}

double EvaluateExpression(CalculatorState& state, const std::string& expression, double x,
                          const ParameterValues& parameters) {
    return Rewrite(state, StartingText(expression, x, parameters, state.DecimalSeparator), nullptr);
}

std::string CalculateValueText(CalculatorState& state, const std::string& expression,
                               const std::string& argument) {
    const double x = TextToNumber(argument, state.DecimalSeparator);
    return NumberToText(EvaluateExpression(state, expression, x), state.DecimalSeparator);
}
