// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/reading_notes.h"

#include <optional>
#include <string_view>

#include "calc/calculator_state.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/implied_products.h"
#include "calc/number_text.h"
#include "calc/operators.h"
#include "calc/power_chain.h"
#include "calc/term_signs.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;
// Longer numbers make the line hard to read; the standard example is told instead.
constexpr std::size_t kLongestOwnNumber = 12;
// The note is looked for at every key typed, and reading an operand may run to the end of the
// text: a pasted page gets no note rather than a window that stops answering.
constexpr std::size_t kLongestNotedText = 2000;

enum class Reading { SignedBase, StackedPowers, RootOfPower };

struct Found {
    Reading reading;
    std::size_t at;  // the sign, the first '^' or the '@'
};

// The operand starting at `at`, when it is a plain number text that stands right there.
std::string_view PlainNumber(std::string_view text, std::size_t at, char separator) {
    const std::size_t end = OperandEnd(text, at, NumberLetters::Argument);
    if (end == npos || end - at > kLongestOwnNumber) {
        return {};
    }
    const std::string_view operand = text.substr(at, end - at);
    return IsNumberText(operand, separator) && operand.front() != ' ' ? operand
                                                                      : std::string_view{};
}

bool FollowedByPower(std::string_view text, std::size_t operand_at) {
    const std::size_t end = OperandEnd(text, operand_at, NumberLetters::Argument);
    return end != npos && end < text.size() && text[end] == '^';
}

std::optional<Found> FirstDifferentReading(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-' && IsSignPlace(text, i) && i + 1 < text.size() &&
            !IsArgumentLetter(text[i + 1]) && FollowedByPower(text, i + 1)) {
            // After a '^' the signed number is an exponent, raised no further on its own.
            std::size_t before = i;
            while (before > 0 && text[before - 1] == ' ') {
                --before;
            }
            if (before == 0 || text[before - 1] != '^') {
                return Found{Reading::SignedBase, i};
            }
        }
        if (c == '^' && FollowedByPower(text, i + 1)) {
            return Found{Reading::StackedPowers, i};
        }
        if (c == '@' && FollowedByPower(text, i + 1)) {
            return Found{Reading::RootOfPower, i};
        }
    }
    return std::nullopt;
}

// The value of an example, or empty when it cannot be worked out.
std::string ValueOf(const std::string& example, char separator) {
    try {
        CalculatorState state(separator);
        return NumberToText(EvaluateExpression(state, example, 0), separator);
    } catch (const ProgramError&) {
        return {};
    }
}

std::string SignedBaseNote(std::string_view base, std::string_view exponent, char separator) {
    const std::string a(base);
    const std::string b(exponent);
    const std::string value = ValueOf("-" + a + "^" + b, separator);
    if (value.empty()) {
        return SignedBaseNote("2", "2", separator);
    }
    return "Знак относится к числу: -" + a + "^" + b + " = (-" + a + ")^" + b + " = " + value +
           ". Чтобы получить -(" + a + "^" + b + "), напишите 0-" + a + "^" + b + ".";
}

std::string StackedPowersNote(std::string_view first, std::string_view second,
                              std::string_view third, char separator) {
    const std::string a(first);
    const std::string b(second);
    const std::string c(third);
    const std::string value = ValueOf(a + "^" + b + "^" + c, separator);
    if (value.empty()) {
        return StackedPowersNote("2", "3", "2", separator);
    }
    return "Степени считаются слева направо: " + a + "^" + b + "^" + c + " = (" + a + "^" + b +
           ")^" + c + " = " + value + ". Для " + a + "^(" + b + "^" + c + ") поставьте скобки.";
}

std::string RootOfPowerNote(std::string_view operand, std::string_view exponent, char separator) {
    const std::string a(operand);
    const std::string b(exponent);
    const std::string value = ValueOf("@" + a + "^" + b, separator);
    if (value.empty()) {
        return RootOfPowerNote("4", "2", separator);
    }
    return "Сначала степень, потом корень: @" + a + "^" + b + " = @(" + a + "^" + b +
           ") = " + value + ".";
}

// The unsigned plain number that ends just before `at`.
std::string_view PlainNumberBefore(std::string_view text, std::size_t at, char separator) {
    std::size_t start = at;
    while (start > 0 &&
           (IsDigit(text[start - 1]) || text[start - 1] == ',' || text[start - 1] == '.')) {
        --start;
    }
    // A digit run that is the end of an exponent ("1E3") or of a signed number is no example.
    if (start > 0 && text[start - 1] != '(' && !IsOperatorChar(text[start - 1])) {
        return {};
    }
    if (start > 0 && text[start - 1] == '-') {
        return {};
    }
    const std::string_view number = PlainNumber(text, start, separator);
    return number.size() == at - start ? number : std::string_view{};
}

// The plain number after the '^' that ends the operand starting at `operand_at`.
std::string_view ExponentAfter(std::string_view text, std::size_t operand_at, char separator) {
    return PlainNumber(text, OperandEnd(text, operand_at, NumberLetters::Argument) + 1, separator);
}

}  // namespace

std::string ReadingNote(const std::string& expression, char separator) {
    if (expression.size() > kLongestNotedText) {
        return {};
    }
    // Read as the page works it out: "2x^2" is a product, "-x^2" already means -(x^2).
    const NumberLetters letters = NumberLetters::Argument;
    const std::string worked =
        BracketSignedPowers(InsertImpliedProducts(expression, letters), letters);
    const std::string_view text = worked;
    const std::optional<Found> found = FirstDifferentReading(text);
    if (!found) {
        return {};
    }
    const std::size_t operand = found->at + 1;
    switch (found->reading) {
        case Reading::SignedBase: {
            const std::string_view base = PlainNumber(text, operand, separator);
            const std::string_view exponent = ExponentAfter(text, operand, separator);
            // The sign is the note's own: "-+2^2" is not an example worth giving.
            if (base.empty() || exponent.empty() || base.front() == '+' || base.front() == '-') {
                return SignedBaseNote("2", "2", separator);
            }
            return SignedBaseNote(base, exponent, separator);
        }
        case Reading::StackedPowers: {
            const std::string_view a = PlainNumberBefore(text, found->at, separator);
            const std::string_view b = PlainNumber(text, operand, separator);
            const std::string_view c = ExponentAfter(text, operand, separator);
            if (a.empty() || b.empty() || c.empty()) {
                return StackedPowersNote("2", "3", "2", separator);
            }
            return StackedPowersNote(a, b, c, separator);
        }
        case Reading::RootOfPower: {
            const std::string_view a = PlainNumber(text, operand, separator);
            const std::string_view b = ExponentAfter(text, operand, separator);
            if (a.empty() || b.empty()) {
                return RootOfPowerNote("4", "2", separator);
            }
            return RootOfPowerNote(a, b, separator);
        }
    }
    return {};
}
