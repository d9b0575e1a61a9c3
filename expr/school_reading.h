// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "expr/function_tree.h"

// A function of x typed as a school textbook writes it, read into a tree: "2sin(x − π/3) + 1",
// "|x − 2| − 1", "√(x + 3)", "log_2 x", "x³ − 3x", "e^x".
//
// Numbers take the decimal separator given and '.' always, with no exponent notation: "2e-3" is
// 2e − 3. The letters are x, the parameters a, b, c and k, and the constants π (also "pi") and e.
// The power goes first and to the right, then a sign on what follows it, then products and
// quotients from left to right, then sums: −2² is −4, 2^−x is 2^(−x), 2^3^2 is 512. Operands side
// by side are a product: 2x, 2(x + 1), x sin x, 2π. A function without brackets takes the
// product that follows it up to the next +, −, *, /, function name or closing bracket ("sin 2x"
// is sin(2x), "sin x/2" is sin(x)/2); with brackets it takes the bracket only. A power after a
// function's name is the function's: "sin²x" and "sin^2 x" are (sin x)². A bar opens the modulus
// where an operand is expected, and closes the open one otherwise.
//
// The tree's nodes are stored children first (each first before second), rounded to double
// only; the power is the school power (expr/school_power.h), so undefined points are faults.

// Bytes of the text: where a refusal or a note points.
struct SchoolPlace {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const SchoolPlace&) const = default;
};

// Why the text cannot be read, in Russian, and the place to mark.
struct SchoolRefusal {
    std::string message;
    SchoolPlace place;
};

// A reading that may surprise: "1/2x" is (1/2)·x.
struct SchoolNote {
    std::string message;
    SchoolPlace place;
};

struct SchoolReading {
    // Read when there is no refusal.
    std::optional<FunctionTree> tree;
    std::optional<SchoolRefusal> refusal;
    // The first reading note, if any, for a text that was read.
    std::optional<SchoolNote> note;
};

// The text is UTF-8; `separator` is ',' or '.'.
SchoolReading ReadSchoolText(std::string_view text, char separator);
