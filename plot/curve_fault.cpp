// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_fault.h"

#include "calc/errors.h"
#include "expr/calculator_reading.h"
#include "expr/evaluate.h"
#include "plot/curve_formula.h"
#include "plot/expression_curve.h"
#include "plot/tracer.h"

namespace {

// Sampling throws for a conversion error only when every sample gives one, so one sample that
// does not settles it at the cost of one evaluation instead of a few hundred.
bool OneSampleConverts(const PlotFrame& frame, const FunctionTree& tree,
                       const ParameterValues& parameters) {
    try {
        Evaluate(tree, NextSampleX(frame, frame.XMin), parameters);
    } catch (const EConvertError&) {
        return false;
    } catch (const ProgramError&) {
    }
    return true;
}

}  // namespace

std::optional<CurveFault> FindCurveFault(const PlotFrame& frame, const Curve& curve,
                                         char separator) {
    if (curve.source.family != Family::Expression) {
        return std::nullopt;
    }
    const std::string text = TypedExpression(curve, separator);
    if (text.size() > ExpressionCurve::kMaxTextLength) {
        return CurveFault{{}, ExpressionCurve::kTooLongMessage};
    }
    const FunctionTree tree = ReadCalculatorText(text, separator);
    if (OneSampleConverts(frame, tree, curve.source.parameters)) {
        return std::nullopt;
    }
    try {
        ExpressionCurve::Sample(frame, tree, curve.source.parameters);
    } catch (const ProgramError& error) {
        // Unpaired brackets are told by their message alone.
        return error.Notice().empty() ? CurveFault{{}, error.what()}
                                      : CurveFault{error.Notice(), {}};
    }
    return std::nullopt;
}
