#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/extended.h"

// The functions of one argument that a school text writes by name: "sin(x)", "ln(x)". The
// calculator's reading has none of them; a tree may hold them for readings that do.
enum class NamedFunction : std::uint8_t { Sin, Cos, Tg, Ctg, Ln, Log, Sqrt, Abs, Exp };

// The name as a pupil writes it: "tg", "log" (the decimal logarithm).
std::string_view FunctionName(NamedFunction function);
// Nothing for a name that is none of them.
std::optional<NamedFunction> FindNamedFunction(std::string_view name);

// The value at `argument`, throwing the program's faults as the checked helpers do
// (calc/extended.h): the tangent at a zero of the cosine is EZeroDivide, the logarithms of 0 and
// of a negative EZeroDivide and EInvalidOp.
Extended ApplyNamedFunction(NamedFunction function, Extended argument);
