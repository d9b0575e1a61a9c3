// SPDX-License-Identifier: GPL-3.0-or-later
// Any school text with a tree has a derivative or a refusal; the derivative is written and
// evaluates without a crash, and the second derivative is found from the first.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/errors.h"
#include "expr/derivative.h"
#include "expr/evaluate.h"
#include "expr/school_reading.h"
#include "expr/term_text.h"
#include "fuzz/text_and_argument.h"

namespace {

void Use(const DerivativeTree& derivative, double x, const ParameterValues& parameters) {
    if (!derivative.tree) {
        if (derivative.refusal.empty()) {
            std::abort();
        }
        return;
    }
    if (!derivative.formula || TermText(*derivative.formula).empty()) {
        std::abort();
    }
    (void)ValueAt(*derivative.tree, x, parameters);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TextAndArgument> input = ReadTextAndArgument(data, size);
    if (!input || input->text.size() > 200) {
        return 0;
    }
    const auto& [separator, x, text] = *input;
    const SchoolReading reading = ReadSchoolText(text, separator);
    if (!reading.tree) {
        return 0;
    }
    const ParameterValues parameters{x, -x, 0.5, -2};
    const DerivativeTree first = Derivative(*reading.tree);
    Use(first, x, parameters);
    if (first.tree) {
        Use(Derivative(*first.tree), x, parameters);
    }
    return 0;
}
