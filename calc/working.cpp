// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/working.h"

#include "calc/number_text.h"

// Evaluates an expression while passing each step to the caller's observer and remembering the
// latest one, so that the final value is not reported twice.
std::string WorkThrough(CalculatorState& state, const std::string& expression,
                        const std::string& argument, const StepObserver& step) {
    const double x = TextToNumber(argument, state.DecimalSeparator);
    std::string last;
    const StepObserver observe = [&](const std::string& text) {
        last = text;
        step(text);
    };
    const std::string value =
        NumberToText(EvaluateExpression(state, expression, x, &observe), state.DecimalSeparator);
    // Without any steps last is empty, so the value is still reported.
    if (value != last) {
        step(value);
    }
    return value;
}
