// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/term_text.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "calc/parameters.h"

namespace {

// Turns a term into UTF-8 text by mutual recursion. TermText hands a sum at the root to SumText
// and the rest to Text, which switches on the kind: products, fractions, negative numbers and
// negative powers go to FractionText, other powers to PowerText, functions to NamedText. These
// call Text again for their operands and choose the brackets themselves, from the operand's kind.
// A negative coefficient comes out as a leading kMinus, and SumText reads that prefix back to
// choose between adding and subtracting.
constexpr const char* kMinus = "\u2212";

// Maps the decimal string character by character. get_str puts an ASCII '-' first for a negative
// number and digits after it, so c - '0' stays within the ten glyphs: 12 with the superscript
// glyphs gives "¹²".
std::string Digits(const mpz_class& n, const char* const (&glyphs)[10], const char* minus) {
    std::string text;
    for (const char c : n.get_str()) {
        text += c == '-' ? minus : glyphs[c - '0'];
    }
    return text;
}

std::string Superscript(const mpz_class& n) {
    static const char* const kGlyphs[10] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    return Digits(n, kGlyphs, "⁻");
}

std::string Subscript(const mpz_class& n) {
    static const char* const kGlyphs[10] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    return Digits(n, kGlyphs, "₋");
}

std::string Bracketed(const std::string& text) {
    return "(" + text + ")";
}

std::string Text(const Term& term);

// Null both for a term that is no power and for a power whose exponent is not a number, such as
// 2^x. The pointer looks into the exponent term, so it must not outlive it.
const mpq_class* NumberExponent(const Term& term) {
    return term.kind == TermKind::Power ? NumberOf(*term.operands[1]) : nullptr;
}

// A term written without brackets after a function's name or a root sign: x, 2, π, x².
bool IsPlain(const Term& term) {
    switch (term.kind) {
        case TermKind::Letter:
        case TermKind::Pi:
            return true;
        case TermKind::Number:
            return term.number >= 0 && term.number.get_den() == 1;
        case TermKind::Power: {
            const mpq_class* exponent = NumberExponent(term);
            // Only a letter's power with a positive whole exponent passes, since it is written
            // with a superscript. x^(1/2) and x^(−1) become a root and a fraction, and need
            // brackets.
            return exponent && exponent->get_den() == 1 && *exponent > 0 &&
                   term.operands[0]->kind == TermKind::Letter;
        }
        default:
            return false;
    }
}

// A function's argument: "sin x", "sin 2x", "sin(x + 1)".
std::string Argument(const Term& term) {
    if (IsPlain(term)) {
        return Text(term);
    }
    // Relies on a product keeping its number as the first operand. 2 times x passes and gives "sin
    // 2x"; 1/2 times x fails the denominator test and gives "sin(x/2)".
    if (term.kind == TermKind::Product && term.operands.size() == 2 &&
        NumberOf(*term.operands[0]) && *NumberOf(*term.operands[0]) > 0 &&
        NumberOf(*term.operands[0])->get_den() == 1 && IsPlain(*term.operands[1])) {
        return Text(term);
    }
    return Bracketed(Text(term));
}

// `power` is a superscript already made, or empty for the bare function. It goes after the name
// for functions such as sin, "sin²x", and behind the whole expression for roots, bars and e.
std::string NamedText(NamedFunction function, const Term& argument, const std::string& power) {
    switch (function) {
        case NamedFunction::Sqrt:
            // A power counts as plain but is still bracketed under the root, because "√x²" would
            // not show whether the square is under the sign.
            return "√" +
                   (IsPlain(argument) && argument.kind != TermKind::Power
                        ? Text(argument)
                        : Bracketed(Text(argument))) +
                   power;
        case NamedFunction::Cbrt:
            return "∛" +
                   (IsPlain(argument) && argument.kind != TermKind::Power
                        ? Text(argument)
                        : Bracketed(Text(argument))) +
                   power;
        case NamedFunction::Abs:
            return "|" + Text(argument) + "|" + power;
        case NamedFunction::Exp: {
            // Euler's number has no term kind of its own: it is Exp of 1, and is written "e"
            // instead of "e^(1)".
            if (IsNumber(argument, 1)) {
                return "e" + power;
            }
            const bool plain = argument.kind == TermKind::Letter;
            const std::string text = "e^" + (plain ? Text(argument) : Bracketed(Text(argument)));
            // A superscript right after the exponent would seem to belong to it, so e^x squared is
            // written "(e^x)²".
            return power.empty() ? text : Bracketed(text) + power;
        }
        default: {
            const std::string written = Argument(argument);
            // A space is needed only where the name would run into the argument: "sin x". A
            // superscript or an opening bracket already separates them: "sin²x", "sin(x + 1)".
            const bool spaced = power.empty() && written.front() != '(';
            return std::string(FunctionName(function)) + power + (spaced ? " " : "") + written;
        }
    }
}

// What a factor of a product is written as, and whether it may follow a number unseparated.
struct Factor {
    std::string text;
    bool juxtaposed;  // 2x, 2√x, 2(x + 1), 2sin x
    bool letter;      // x, x²: ax
};

Factor FactorOf(const Term& term) {
    if (term.kind == TermKind::Sum) {
        return {Bracketed(Text(term)), true, false};
    }
    // Set for a letter and for any power of one. Joined leaves out the dot between two such
    // neighbours.
    const bool letter =
        term.kind == TermKind::Letter ||
        (term.kind == TermKind::Power && term.operands[0]->kind == TermKind::Letter);
    return {Text(term), true, letter};
}

std::string Joined(const std::vector<Factor>& factors) {
    std::string text;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (i > 0) {
            // A text of digits alone counts as a number, so "2" and "x" give "2x". Two letter
            // factors also join directly, a and x² as "ax²", while x and sin x keep the dot,
            // "x·sin x".
            const bool after_number =
                factors[i - 1].text.find_first_not_of("0123456789") == std::string::npos;
            const bool letters = factors[i - 1].letter && factors[i].letter;
            text += (after_number && factors[i].juxtaposed) || letters ? "" : "·";
        }
        text += factors[i].text;
    }
    return text;
}

// A product, a negative number or a power with a negative exponent, as a fraction: the sign in
// front, the coefficient's numerator and the factors above the bar, its denominator and the
// factors with negative exponents below it.
std::string FractionText(const Term& term) {
    // For 1/2 times x^(−1/2), the coefficient becomes 1/2 and x^(1/2) goes below. With nothing
    // above, the numerator 1 is put there, the denominator 2 goes in front of the root, and the
    // result is "1/(2√x)".
    mpq_class coefficient = 1;
    std::vector<Factor> above, below;
    const std::vector<TermPtr> single{};
    const auto add = [&](const Term& factor) {
        if (const mpq_class* number = NumberOf(factor)) {
            coefficient *= *number;
        } else if (const mpq_class* exponent = NumberExponent(factor); exponent && *exponent < 0) {
            const mpq_class positive = -*exponent;
            if (positive == 1) {
                below.push_back(FactorOf(*factor.operands[0]));
            } else {
                // The exponent must be made positive before the text is asked for. With the
                // negative one Text would send the power back to this function, and the recursion
                // would not end.
                below.push_back(FactorOf(*PowerTerm(factor.operands[0], NumberTerm(positive))));
            }
        } else {
            above.push_back(FactorOf(factor));
        }
    };
    // Otherwise the term is a single number or power, handled as a product of one factor.
    if (term.kind == TermKind::Product) {
        for (const TermPtr& factor : term.operands) {
            add(*factor);
        }
    } else {
        add(term);
    }
    // The sign is taken off the coefficient here, so it stands before the whole fraction and not
    // inside the numerator. SumText and IsNegative depend on finding it first.
    std::string sign = coefficient < 0 ? kMinus : "";
    coefficient = abs(coefficient);
    // A numerator of 1 is left out beside other factors, but something has to stand above the bar:
    // 1/x keeps its 1.
    if (coefficient.get_num() != 1 || above.empty()) {
        above.insert(above.begin(), Factor{coefficient.get_num().get_str(), true, false});
    }
    if (coefficient.get_den() != 1) {
        below.insert(below.begin(), Factor{coefficient.get_den().get_str(), true, false});
    }
    std::string numerator = Joined(above);
    if (below.empty()) {
        return sign + numerator;
    }
    std::string denominator = Joined(below);
    // Without brackets "1/2x" could be read as a half times x, so two or more factors below the
    // bar are enclosed: "1/(2x)".
    if (below.size() > 1) {
        denominator = Bracketed(denominator);
    }
    // A lone sum above the bar keeps its brackets from FactorOf; a product of factors that
    // ends in a sum would read wrongly without them.
    if (above.size() > 1 && term.kind == TermKind::Product &&
        numerator.find(' ') != std::string::npos) {
        // A space in the numerator comes from a sum or from a function written with a spaced
        // argument. Half of x·sin x is "(x·sin x)/2", since "x·sin x/2" would seem to halve the
        // angle.
        numerator = Bracketed(numerator);
    }
    return sign + numerator + "/" + denominator;
}

// Expects an exponent that is not a negative number, since Text sends those to FractionText. Whole
// exponents become superscripts, halves become roots, and what is left is written with "^".
std::string PowerText(const Term& base, const Term& exponent) {
    const mpq_class* n = NumberOf(exponent);
    if (n && *n > 0 && n->get_den() == 1) {
        if (base.kind == TermKind::Function) {
            return NamedText(base.function, *base.operands[0], Superscript(n->get_num()));
        }
        // Another power is not plain here, so that two superscripts never run together: (2^x)²
        // keeps its brackets.
        const bool plain =
            base.kind == TermKind::Letter || base.kind == TermKind::Pi ||
            (base.kind == TermKind::Number && base.number > 0 && base.number.get_den() == 1);
        return (plain ? Text(base) : Bracketed(Text(base))) + Superscript(n->get_num());
    }
    // An exponent of 3/2 calls this function again with 3, giving "x³", and encloses it under the
    // root: "√(x³)".
    if (n && *n > 0 && n->get_den() == 2) {
        if (n->get_num() == 1) {
            return NamedText(NamedFunction::Sqrt, base, "");
        }
        return "√" + Bracketed(PowerText(base, *NumberTerm(n->get_num())));
    }
    // Reached by exponents such as a letter, a sum or 1/3. The last is not whole, so it is
    // enclosed: "x^(1/3)".
    const bool plain_base = IsPlain(base) && base.kind != TermKind::Power;
    const bool plain_exponent = exponent.kind == TermKind::Letter ||
                                (exponent.kind == TermKind::Number && exponent.number >= 0 &&
                                 exponent.number.get_den() == 1);
    return (plain_base ? Text(base) : Bracketed(Text(base))) + "^" +
           (plain_exponent ? Text(exponent) : Bracketed(Text(exponent)));
}

// A root held as a power 1/2 is not a Function term, so it does not count here.
bool HasFunction(const Term& term) {
    return term.kind == TermKind::Function || term.kind == TermKind::Logarithm ||
           std::any_of(term.operands.begin(), term.operands.end(),
                       [](const TermPtr& operand) { return HasFunction(*operand); });
}

bool IsNegative(const std::string& text) {
    return text.rfind(kMinus, 0) == 0;
}

// A polynomial in x at the top keeps the order of falling degree, "−x² + 1"; any other sum starts
// with a term that is not subtracted where there is one: "1 − x²", "x·cos x − sin x".
std::string SumText(const Term& term, bool top) {
    // Each term written once: writing them again for the order would cost three times as much
    // at every level of a nested sum.
    std::vector<std::string> parts;
    parts.reserve(term.operands.size());
    for (const TermPtr& operand : term.operands) {
        parts.push_back(Text(*operand));
    }
    const bool polynomial = !HasFunction(term) && DependsOn(term, kArgumentLetter);
    // Needs at least one operand, because front() of an empty vector is undefined.
    if (!(top && polynomial) && IsNegative(parts.front())) {
        const auto positive = std::find_if(parts.begin(), parts.end(),
                                           [](const std::string& t) { return !IsNegative(t); });
        if (positive != parts.end()) {
            // Moves the first unsubtracted part to the front and keeps the others in their order:
            // −a, −b, c, d becomes c, −a, −b, d.
            std::rotate(parts.begin(), positive, positive + 1);
        }
    }
    std::string text;
    for (const std::string& part : parts) {
        const bool negative = IsNegative(part);
        if (text.empty()) {
            text = part;
        } else if (negative) {
            // The minus sign takes three bytes in UTF-8, so its size in bytes is cut off, not one
            // character: "−x²" is appended as " − x²".
            text += std::string(" ") + kMinus + " " + part.substr(std::string(kMinus).size());
        } else {
            text += " + " + part;
        }
    }
    return text;
}

std::string Text(const Term& term) {
    switch (term.kind) {
        case TermKind::Number:
            // A whole number from zero up ends the recursion. Fractions and negative numbers go
            // through FractionText, which writes −3/2 as "−3/2".
            if (term.number.get_den() == 1 && term.number >= 0) {
                return term.number.get_num().get_str();
            }
            return FractionText(term);
        case TermKind::Pi:
            return "π";
        case TermKind::Letter:
            // Any letter other than the argument's is used as an index into kParameterLetters and
            // must lie within it.
            return term.letter == kArgumentLetter ? "x"
                                                  : std::string(1, kParameterLetters[term.letter]);
        case TermKind::Function:
            return NamedText(term.function, *term.operands[0], "");
        case TermKind::Logarithm: {
            const Term& base = *term.operands[0];
            // Only a positive whole base can be set in subscript digits. Others are written out
            // after an underscore, so base a with argument x + 1 gives "log_(a)(x + 1)".
            const bool whole =
                base.kind == TermKind::Number && base.number > 0 && base.number.get_den() == 1;
            const std::string subscript =
                whole ? Subscript(base.number.get_num()) : "_" + Bracketed(Text(base));
            return "log" + subscript + Argument(*term.operands[1]);
        }
        case TermKind::Power: {
            if (const mpq_class* exponent = NumberExponent(term); exponent && *exponent < 0) {
                return FractionText(term);
            }
            return PowerText(*term.operands[0], *term.operands[1]);
        }
        case TermKind::Product:
            return FractionText(term);
        case TermKind::Sum:
            return SumText(term, false);
    }
    return {};
}

}  // namespace

// The only place that asks for the top-level order. A sum nested in a bracket, exponent or
// argument goes through Text and starts with an unsubtracted term if it has one.
std::string TermText(const Term& term) {
    return term.kind == TermKind::Sum ? SumText(term, true) : Text(term);
}
