// SPDX-License-Identifier: GPL-3.0-or-later
// The tree of the calculator's reading gives what the rewriter gives for any text, argument and
// parameters: the same value to the last bit, or the same fault with the same message.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "expr/calculator_reading.h"
#include "fuzz/text_and_argument.h"
#include "tests/expr/same_outcome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TextAndArgument> input = ReadTextAndArgument(data, size);
    if (!input) {
        return 0;
    }
    const auto& [separator, x, text] = *input;
    const FunctionTree tree = ReadCalculatorText(text, separator);
    for (const ParameterValues& parameters :
         {kDefaultParameterValues, ParameterValues{x, -x, 0.5, -2}}) {
        if (!(TreeOutcome(tree, x, parameters) ==
              RewriterOutcome(text, x, parameters, separator))) {
            std::abort();
        }
    }
    return 0;
}
