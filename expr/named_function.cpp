// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/named_function.h"

#include <cmath>

#include "calc/errors.h"

namespace {

// Works out the named functions from one table, whose rows tie an enum value to its written name
// and its routine; both lookups and the evaluation go through it. Routines here add a domain test
// where the standard function would give a NaN, and the checked helpers throw their own faults.
Extended Tangent(Extended a) {
    return CheckedDiv(CheckedSin(a), CheckedCos(a));
}

Extended Cotangent(Extended a) {
    // Not 1/tg: a zero cosine gives 0 here, not a division by zero.
    return CheckedDiv(CheckedCos(a), CheckedSin(a));
}

Extended DecimalLogarithm(Extended a) {
    return CheckedLn(a) / std::log(10.0L);
}

Extended Arcsine(Extended a) {
    // Written as a negation so that a NaN is refused too.
    if (!(std::fabs(a) <= 1)) {
        throw EInvalidOp();
    }
    return std::asin(a);
}

Extended Arccosine(Extended a) {
    if (!(std::fabs(a) <= 1)) {
        throw EInvalidOp();
    }
    return std::acos(a);
}

Extended Arctangent(Extended a) {
    return std::atan(a);
}

// In (0; π), as school defines it.
Extended Arccotangent(Extended a) {
    // acos(−1) is π, so a = −1 gives π/2 + π/4 = 3π/4.
    return std::acos(-1.0L) / 2 - std::atan(a);
}

Extended CubeRoot(Extended a) {
    return std::cbrt(a);
}

Extended Absolute(Extended a) {
    return std::fabs(a);
}

struct FunctionEntry {
    NamedFunction function;
    std::string_view name;
    Extended (*apply)(Extended);
};

// Rows must keep the order of the enum, since Entry uses its value as the index.
constexpr FunctionEntry kFunctions[] = {
    {NamedFunction::Sin, "sin", CheckedSin},     {NamedFunction::Cos, "cos", CheckedCos},
    {NamedFunction::Tg, "tg", Tangent},          {NamedFunction::Ctg, "ctg", Cotangent},
    {NamedFunction::Arcsin, "arcsin", Arcsine},  {NamedFunction::Arccos, "arccos", Arccosine},
    {NamedFunction::Arctg, "arctg", Arctangent}, {NamedFunction::Arcctg, "arcctg", Arccotangent},
    {NamedFunction::Ln, "ln", CheckedLn},        {NamedFunction::Lg, "lg", DecimalLogarithm},
    {NamedFunction::Sqrt, "sqrt", CheckedSqrt},  {NamedFunction::Cbrt, "cbrt", CubeRoot},
    {NamedFunction::Abs, "abs", Absolute},       {NamedFunction::Exp, "exp", CheckedExp},
};

const FunctionEntry& Entry(NamedFunction function) {
    return kFunctions[static_cast<int>(function)];
}

}  // namespace

std::string_view FunctionName(NamedFunction function) {
    return Entry(function).name;
}

std::optional<NamedFunction> FindNamedFunction(std::string_view name) {
    for (const FunctionEntry& entry : kFunctions) {
        if (entry.name == name) {
            return entry.function;
        }
    }
    return std::nullopt;
}

Extended ApplyNamedFunction(NamedFunction function, Extended argument) {
    return Entry(function).apply(argument);
}

Extended LogarithmToBase(Extended base, Extended argument) {
    // Base 1 would make the divisor ln 1 = 0. The base is checked before the argument, so its
    // fault comes first.
    if (!(base > 0) || base == 1) {
        throw EInvalidOp();
    }
    return CheckedLn(argument) / std::log(base);
}
