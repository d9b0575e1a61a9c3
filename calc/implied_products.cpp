#include "calc/implied_products.h"

#include "calc/brackets.h"
#include "calc/number_text.h"

namespace {

bool IsArgument(char c) {
    return c == 'x' || c == 'X';
}

// Both separators start a number, as the operand scans read them.
bool StartsNumber(char c) {
    return IsDigit(c) || c == ',' || c == '.';
}

bool EndsOperand(char c) {
    return StartsNumber(c) || IsArgument(c) || c == ')';
}

bool Juxtaposed(char before, char after) {
    // A root is an operand too: "2@4" is 2 times the root of 4.
    if (IsArgument(after) || after == '(' || after == '@') {
        return EndsOperand(before);
    }
    return StartsNumber(after) && (IsArgument(before) || before == ')');
}

}  // namespace

std::string InsertImpliedProducts(const std::string& text) {
    if (!BracketsPair(text)) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && Juxtaposed(text[i - 1], text[i])) {
            result += '*';
        }
        result += text[i];
    }
    return result;
}
