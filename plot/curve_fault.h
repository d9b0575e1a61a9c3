#pragma once

#include <optional>
#include <string>

#include "plot/curve.h"
#include "plot/frame.h"

// Why a curve of the list cannot be drawn at all, in the words and the box its build would have
// used: the message dialog's bracket message, or the error report of what the expression's
// sampling threw.
struct CurveFault {
    enum class Box { Message, Error };
    Box box;
    std::string text;
};

// Nothing for a curve that draws, if only in part. Only expressions are looked at: a family's build
// keeps its curve even when drawing it fails at the first point. Shows nothing itself.
std::optional<CurveFault> FindCurveFault(const PlotFrame& frame, const Curve& curve);

// Shows the fault in its box.
void ShowCurveFault(const CurveFault& fault);
