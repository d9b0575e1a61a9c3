// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "calc/parameters.h"
#include "expr/function_tree.h"
#include "plot/frame.h"
#include "plot/layer.h"

// y = a typed expression, sampled on the tracer's columns.
class ExpressionCurve {
  public:
    // Longer expressions are not drawn; Sample throws ProgramError with this message for them.
    static constexpr std::size_t kMaxTextLength = 2000;
    static constexpr const char* kTooLongMessage =
        "Выражение длиннее 2000 знаков: график такого выражения не строится.";

    // Samples the expression at the tracer's x values (from XMin, one a pixel column: 400 on the
    // window) with a calculator state of its own, its parameters standing for their values and
    // its numbers read with the decimal separator. A
    // sample that fails with a floating-point fault or fails to convert while others do not leaves
    // a gap. Neighbours are joined when one of them lies on the plot, so the curve runs on to the
    // plot's edge where it leaves or comes back, unless a look between them finds a pole or a point
    // that cannot be worked out. From a sample on the plot not joined so, the curve is followed
    // towards its neighbour until it leaves the plot or meets the break: each side of a pole goes
    // to its own infinity, a domain to its end.
    //
    // Throws the program's error when the expression cannot be worked out at all: BracketError
    // for brackets that do not pair, or the conversion error at every sample (the first of them).
    static ExpressionCurve Sample(const PlotFrame& frame, const std::string& text,
                                  const ParameterValues& parameters, char separator);
    // The same for a text already read (expr/calculator_reading.h).
    static ExpressionCurve Sample(const PlotFrame& frame, const FunctionTree& tree,
                                  const ParameterValues& parameters);

    // Draws it on the frame it was sampled on, in the layer's current pen colour; never throws.
    void Draw(const PlotFrame& frame, DrawingLayer& layer) const;

    // In plot units.
    struct Point {
        double x;
        double y;
    };

  private:
    // Each drawn as one line through its points.
    std::vector<std::vector<Point>> pieces_;
};
