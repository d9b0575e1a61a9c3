// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a school text give a tree or a refusal whose place lies in the text; a tree
// written as a pupil writes it reads back to the same tree, and evaluates without a crash.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/errors.h"
#include "expr/evaluate.h"
#include "expr/school_formula.h"
#include "expr/school_reading.h"
#include "fuzz/text_and_argument.h"
#include "tests/expr/same_tree.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TextAndArgument> input = ReadTextAndArgument(data, size);
    if (!input) {
        return 0;
    }
    const auto& [separator, x, text] = *input;
    const SchoolReading reading = ReadSchoolText(text, separator);
    if (!reading.tree) {
        if (!reading.refusal || reading.refusal->message.empty() ||
            reading.refusal->place.start + reading.refusal->place.length > text.size()) {
            std::abort();
        }
        return 0;
    }
    if (reading.note && reading.note->place.start + reading.note->place.length > text.size()) {
        std::abort();
    }
    const std::string formula = SchoolFormula(*reading.tree, separator);
    const SchoolReading again = ReadSchoolText(formula, separator);
    if (!again.tree || !SameTree(*reading.tree, *again.tree)) {
        std::abort();
    }
    // The value drawn, which asks the domain first, is the one evaluating gives or throws.
    const ParameterValues parameters{x, -x, 0.5, -2};
    const std::optional<double> value = ValueAt(*reading.tree, x, parameters);
    std::optional<double> evaluated;
    try {
        evaluated = static_cast<double>(Evaluate(*reading.tree, x, parameters));
    } catch (const ProgramError&) {
    }
    if (value != evaluated) {
        std::abort();
    }
    return 0;
}
