// The tree of the calculator's reading gives what the rewriter gives for any text, argument and
// parameters: the same value to the last bit, or the same fault with the same message.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "expr/calculator_reading.h"
#include "tests/expr/same_outcome.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9) {
        return 0;
    }
    const char separator = (data[0] & 1) ? ',' : '.';
    double x;
    std::memcpy(&x, data + 1, sizeof x);
    if (!__builtin_isfinite(x)) {
        x = 2;
    }
    const std::string text(reinterpret_cast<const char*>(data + 9), size - 9);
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
