// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "plot/curve.h"
#include "plot/frame.h"

// Why a curve of the list cannot be drawn at all: the bracket message for the message dialog, or
// what the expression's sampling threw, for the error report (the other one empty).
struct CurveFault {
    std::string notice;
    std::string error;
};

// Nothing for a curve that draws, if only in part. Only expressions are looked at: a family's build
// keeps its curve even when drawing it fails at the first point. The messages name the text as
// typed with the decimal separator (TypedExpression). Shows nothing itself.
std::optional<CurveFault> FindCurveFault(const PlotFrame& frame, const Curve& curve,
                                         char separator);
