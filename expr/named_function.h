// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/extended.h"

// The functions of one argument that a school text writes by name: "sin(x)", "ln(x)". The
// calculator's reading has none of them; a tree may hold them for readings that do.
enum class NamedFunction : std::uint8_t {
    Sin,
    Cos,
    Tg,
    Ctg,
    Arcsin,
    Arccos,
    Arctg,
    Arcctg,
    Ln,
    Lg,
    Sqrt,
    Cbrt,
    Abs,
    Exp,
};

// The name as a pupil writes it: "tg", "lg" (the decimal logarithm).
std::string_view FunctionName(NamedFunction function);
// Nothing for a name that is none of them.
std::optional<NamedFunction> FindNamedFunction(std::string_view name);

// The value at `argument`, throwing the program's faults as the checked helpers do
// (calc/extended.h): the tangent at a zero of the cosine is EZeroDivide, the logarithms of 0 and
// of a negative EZeroDivide and EInvalidOp, arcsin and arccos beyond [-1; 1] EInvalidOp. The cube
// root is defined for every x.
Extended ApplyNamedFunction(NamedFunction function, Extended argument);

// The logarithm of `argument` to `base`: EInvalidOp for a base not above 0 or equal to 1, and the
// argument's faults as ln's.
Extended LogarithmToBase(Extended base, Extended argument);
