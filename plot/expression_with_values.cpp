// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/expression_with_values.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "calc/number_letters.h"
#include "calc/number_text.h"
#include "calc/operators.h"
#include "calc/power_chain.h"

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr NumberLetters kLetters = NumberLetters::ArgumentAndParameters;

bool IsSeparatorChar(char c) {
    return c == ',' || c == '.';
}

// A value written right after it would be multiplied by it.
bool EndsOperand(char c) {
    return IsDigit(c) || IsSeparatorChar(c) || IsNumberLetter(c, kLetters) || c == ')';
}

// A value written right before it would multiply it.
bool StartsFactor(char c) {
    return IsNumberLetter(c, kLetters) || c == '(' || c == '@';
}

// The last character before `end` that is no blank; npos when there is none.
std::size_t LastMark(std::string_view text, std::size_t end) {
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    return end == 0 ? npos : end - 1;
}

// The first character from `from` on that is no blank; npos when there is none.
std::size_t NextMark(std::string_view text, std::size_t from) {
    while (from < text.size() && text[from] == ' ') {
        ++from;
    }
    return from < text.size() ? from : npos;
}

char At(std::string_view text, std::size_t at) {
    return at < text.size() ? text[at] : '\0';
}

// "(x)" is x where nothing joins it to a neighbour as a product: "(x)^2" is "x^2", "2(x)" is
// "2x", but "x(x)" stays.
std::string WithoutBracketsAroundX(const std::string& text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(' && IsArgumentLetter(At(text, i + 1)) && At(text, i + 2) == ')') {
            const char before = result.empty() ? '\0' : result.back();
            const char after = At(text, i + 3);
            const bool joins_before =
                IsNumberLetter(before, kLetters) || before == ')' || IsSeparatorChar(before);
            const bool joins_after =
                IsDigit(after) || IsSeparatorChar(after) || StartsFactor(after);
            if (!joins_before && !joins_after) {
                result += text[i + 1];
                i += 2;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

// Writes the text a character at a time, each parameter as its value reads in its place. What
// stands before a letter is read from what has been written, since a value written in before it
// may have changed it; what follows, from the text.
class Writer {
  public:
    Writer(const std::string& text, const ParameterValues& values, char separator)
        : text_(text), values_(values), separator_(separator) {}

    std::string Write() {
        for (at_ = 0; at_ < text_.size(); ++at_) {
            if (const std::optional<std::size_t> index = ParameterIndex(text_[at_])) {
                WriteValue(values_[*index]);
            } else {
                out_ += text_[at_];
            }
        }
        return WithoutBracketsAroundX(out_);
    }

  private:
    struct Before {
        std::size_t sign = npos;  // of a '+' or '-' right before, in what is written
        bool binary = false;      // that sign is an addition or a subtraction
        bool start = false;       // no sign, and the text or a bracket group starts here
        bool term_start = false;  // the letter starts a term, maybe after its sign
        bool in_product = false;  // a factor of 1 here may go: nothing divides or raises it
        bool operand = false;     // an operand touches it, which it multiplies
    };

    Before Look() const {
        Before before;
        const std::size_t last = LastMark(out_, out_.size());
        const char c = last == npos ? '\0' : out_[last];
        if (IsSign(c)) {
            const std::size_t prior = LastMark(out_, last);
            const char p = prior == npos ? '\0' : out_[prior];
            before.sign = last;
            before.binary = !IsSignPlace(out_, last);
            before.term_start = before.binary || p == '\0' || p == '(';
            before.in_product = before.term_start || p == '*';
            return before;
        }
        before.start = c == '\0' || c == '(';
        before.operand = last != npos && last + 1 == out_.size() && EndsOperand(c);
        before.term_start = before.start;
        before.in_product = before.start || c == '*' || before.operand;
        return before;
    }

    void WriteValue(double value) {
        const Before before = Look();
        const std::size_t next = NextMark(text_, at_ + 1);
        const char after = next == npos ? '\0' : text_[next];
        const char touching = At(text_, at_ + 1);
        const bool power_after = after == '^';
        if (value == 0 && !power_after && before.term_start && LeaveOutZeroTerm(before)) {
            return;
        }
        const bool multiplies = after == '*' || StartsFactor(touching);
        if (multiplies && !power_after) {
            if (value == 1 && before.in_product) {
                SkipTimes(next);
                return;
            }
            // "-" before a signed factor would read as two signs.
            const bool signed_factor = after == '*' && IsSign(At(text_, NextMark(text_, next + 1)));
            if (value == -1 && !signed_factor &&
                (before.start || (before.sign != npos && before.in_product))) {
                WriteMinus(before);
                SkipTimes(next);
                return;
            }
        }
        std::string number = NumberToText(std::fabs(value), separator_);
        if (value < 0 && !power_after && before.sign != npos) {
            WriteMinus(before);
        } else if (value < 0) {
            number = before.start && !power_after ? "-" + number : "(-" + number + ")";
        }
        if (before.operand) {
            number = "*" + number;
        }
        if (IsDigit(touching) || IsSeparatorChar(touching)) {
            number += '*';
        }
        out_ += number;
    }

    // A minus on what follows, folded into the sign before it: "+-" is "-", "--" is "+", and a
    // sign that becomes '+' goes.
    void WriteMinus(const Before& before) {
        if (before.sign == npos) {
            out_ += '-';
            return;
        }
        char& sign = out_[before.sign];
        sign = sign == '-' ? '+' : '-';
        if (sign == '+' && !before.binary) {
            out_.erase(before.sign, 1);
        }
    }

    // A factor of 1 goes with the '*' after it.
    void SkipTimes(std::size_t next) {
        if (next == npos || text_[next] != '*') {
            return;
        }
        at_ = next;
        while (At(text_, at_ + 1) == ' ') {
            ++at_;
        }
    }

    // The end of a product of x and whole numbers, with whole powers, that starts at `from`;
    // `from` when none does.
    std::size_t PolynomialEnd(std::size_t from) const {
        std::size_t end = from;
        while (end < text_.size()) {
            const char c = text_[end];
            if (c == '^' && IsDigit(At(text_, end + 1))) {
                end += 2;
            } else if (IsDigit(c) || IsArgumentLetter(c) || c == '*') {
                ++end;
            } else {
                break;
            }
        }
        return end > from && text_[end - 1] == '*' ? from : end;
    }

    // A letter of value 0 at the start of a term, times nothing or a product of x and whole
    // numbers, is a term that is 0 wherever x is: it goes with its sign, or as the group's first
    // term with the '+' after it. Alone in its group it is "0". False when the term is more.
    bool LeaveOutZeroTerm(const Before& before) {
        std::size_t end = at_ + 1;
        if (At(text_, end) == '*' || IsArgumentLetter(At(text_, end))) {
            end = PolynomialEnd(end);
            if (end == at_ + 1) {
                return false;
            }
        }
        const std::size_t mark = NextMark(text_, end);
        const char after = mark == npos ? '\0' : text_[mark];
        const bool ends_term =
            after == '\0' || after == ')' || (IsSign(after) && !IsSignPlace(text_, mark));
        if (!ends_term) {
            return false;
        }
        // The next character read is the term's end.
        at_ = (mark == npos ? text_.size() : mark) - 1;
        if (before.binary) {
            out_.erase(before.sign);
            return true;
        }
        if (before.sign != npos) {
            out_.erase(before.sign, 1);
        }
        if (after == '+') {
            at_ = mark;
            while (At(text_, at_ + 1) == ' ') {
                ++at_;
            }
        } else if (after != '-') {
            out_ += '0';
        }
        return true;
    }

    const std::string& text_;
    const ParameterValues& values_;
    char separator_;
    std::string out_;
    std::size_t at_ = 0;
};

}  // namespace

std::string ExpressionWithValues(const std::string& text, const ParameterValues& values,
                                 char separator) {
    if (UsedParameters(text).empty()) {
        return text;
    }
    return Writer(text, values, separator).Write();
}
