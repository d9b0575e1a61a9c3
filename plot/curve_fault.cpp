#include "plot/curve_fault.h"

#include "calc/brackets.h"
#include "calc/calculator_state.h"
#include "calc/dialogs.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "plot/curve_formula.h"
#include "plot/expression_curve.h"
#include "plot/tracer.h"

namespace {

// Sampling throws for a conversion error only when every sample gives one, so one sample that
// does not settles it at the cost of one evaluation instead of a few hundred.
bool OneSampleConverts(const PlotFrame& frame, const std::string& text) {
    CalculatorState state;
    try {
        EvaluateExpression(state, text, NextSampleX(frame, frame.XMin));
    } catch (const EConvertError&) {
        return false;
    } catch (const ProgramError&) {
    }
    return true;
}

}  // namespace

std::optional<CurveFault> FindCurveFault(const PlotFrame& frame, const Curve& curve) {
    if (curve.family != Family::Expression) {
        return std::nullopt;
    }
    const std::string text = TypedExpression(curve);
    const bool within_length = text.size() <= ExpressionCurve::kMaxTextLength;
    // The sampling says only the error that follows this message, and a text too long for it
    // before the brackets are looked at.
    if (within_length && !BracketsPair(text)) {
        return CurveFault{CurveFault::Box::Message, kBracketMessage};
    }
    if (within_length && OneSampleConverts(frame, text)) {
        return std::nullopt;
    }
    try {
        ExpressionCurve::Sample(frame, text, true);
    } catch (const ProgramError& error) {
        return CurveFault{CurveFault::Box::Error, error.what()};
    }
    return std::nullopt;
}

void ShowCurveFault(const CurveFault& fault) {
    if (fault.box == CurveFault::Box::Message) {
        CurrentDialogs().ShowMessage(fault.text);
    } else {
        CurrentDialogs().ShowError(fault.text);
    }
}
