// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "expr/named_function.h"

// An exact value as the algebra worker gives it: integers, fractions, π, powers (√ is the power
// 1/2), named functions, x for a formula such as the derivative, and n for a family repeating
// for every integer n. Kept C++17, as the worker's own code is.

enum class ExactKind : unsigned char {
    Rational,  // digits: "-3", "7/2"
    Pi,
    Argument,      // x
    EveryInteger,  // n
    Sum,
    Product,
    Power,  // operands[0] ^ operands[1]
    Negate,
    Function,  // function of operands[0]
};

struct Exact {
    ExactKind kind = ExactKind::Rational;
    std::string digits = "0";
    NamedFunction function = NamedFunction::Sin;
    std::vector<Exact> operands;

    static Exact Number(std::string digits);
    static Exact Of(ExactKind kind, std::vector<Exact> operands);
    static Exact Apply(NamedFunction function, Exact operand);
};

// Deeper values are refused by the reader and the writer alike, so that no answer can exhaust
// the stack.
inline constexpr int kMostExactDepth = 200;

// The value at x and n; NaN where a part is undefined.
double ExactNumber(const Exact& value, double x = 0, double n = 0);
bool UsesEveryInteger(const Exact& value);
bool UsesArgument(const Exact& value);

// The form on the wire: "(+ (^ 2 1/2) 1)", atoms a rational, "pi", "x", "n", operators "+", "*",
// "^", "neg" and a function's name.
std::string ExactCode(const Exact& value);
// Nothing for a text that is not one, or one deeper than kMostExactDepth.
std::optional<Exact> ReadExactCode(std::string_view code);

// As a pupil writes it: "1 + √2", "π/6 + 2πn", "ln 3", "3x² - 3", "-√3/3".
std::string ExactText(const Exact& value);
