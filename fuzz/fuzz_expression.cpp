// SPDX-License-Identifier: GPL-3.0-or-later
// Any expression text with any argument gives a value or fails with one of the program's errors;
// the last step of its working reads back as the value. Read as a curve's, with values for its
// parameters, it also gives a value or one of the program's errors.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/number_text.h"
#include "fuzz/text_and_argument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TextAndArgument> input = ReadTextAndArgument(data, size);
    if (!input) {
        return 0;
    }
    const auto& [separator, x, expression] = *input;
    CalculatorState calculator(separator);
    std::string last_step;
    const StepObserver keep_last = [&last_step](const std::string& step) { last_step = step; };
    try {
        const double value = EvaluateExpression(calculator, expression, x, &keep_last);
        if (TextToNumber(last_step, separator) != value) {
            std::abort();
        }
    } catch (const ProgramError&) {
    }
    try {
        EvaluateExpression(calculator, expression, x, ParameterValues{x, -x, 0.5, -2});
    } catch (const ProgramError&) {
    }
    return 0;
}
