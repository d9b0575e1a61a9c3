// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <variant>

#include "study/exact_number.h"
#include "study/exact_value.h"
#include "study/written_value.h"

// A number of the study as it was found, written only when it is shown, with the separator of
// the moment.

// q·π; a period is written without its decimal beside it.
struct PiMultiple {
    mpq_class q;
    bool decimal_beside = true;
};

// (phase + step·n)·π for every integer n.
struct PiFamily {
    mpq_class phase;
    mpq_class step;
};

// Found numerically: "≈ 8.1".
struct Approximate {
    double value;
};

// Given by the calculator: exact as long as rounding it loses nothing.
struct Calculated {
    double value;
};

// An end of an interval written as its rounded decimal, without "≈" ("-3.464"), or an infinity,
// "-∞" or "+∞".
struct RoundedEnd {
    double value;
};

// Found by the algebra worker and checked against the function: "1 + √2", "ln 3", "x + 2". Its
// value is the one worked out from it, at n = 0 for a family.
struct ExactForm {
    Exact form;
    double value;
};

using StudyNumber = std::variant<mpq_class, Surd, PiMultiple, PiFamily, Approximate, Calculated,
                                 RoundedEnd, ExactForm>;

// The number's value, as its written form carries it.
double NumberValue(const StudyNumber& number);

WrittenValue WriteNumber(const StudyNumber& number, char separator);
