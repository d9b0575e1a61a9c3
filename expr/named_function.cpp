#include "expr/named_function.h"

#include <cmath>

namespace {

Extended Tangent(Extended a) {
    return CheckedDiv(CheckedSin(a), CheckedCos(a));
}

Extended Cotangent(Extended a) {
    return CheckedDiv(CheckedCos(a), CheckedSin(a));
}

Extended DecimalLogarithm(Extended a) {
    return CheckedLn(a) / std::log(10.0L);
}

Extended Absolute(Extended a) {
    return std::fabs(a);
}

struct FunctionEntry {
    NamedFunction function;
    std::string_view name;
    Extended (*apply)(Extended);
};

constexpr FunctionEntry kFunctions[] = {
    {NamedFunction::Sin, "sin", CheckedSin},    {NamedFunction::Cos, "cos", CheckedCos},
    {NamedFunction::Tg, "tg", Tangent},         {NamedFunction::Ctg, "ctg", Cotangent},
    {NamedFunction::Ln, "ln", CheckedLn},       {NamedFunction::Log, "log", DecimalLogarithm},
    {NamedFunction::Sqrt, "sqrt", CheckedSqrt}, {NamedFunction::Abs, "abs", Absolute},
    {NamedFunction::Exp, "exp", CheckedExp},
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
