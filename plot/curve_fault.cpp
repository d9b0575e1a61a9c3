// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_fault.h"

#include "calc/errors.h"
#include "expr/calculator_reading.h"
#include "expr/evaluate.h"
#include "expr/relation_text.h"
#include "expr/school_reading.h"
#include "plot/curve_formula.h"
#include "plot/expression_curve.h"
#include "plot/tracer.h"

namespace {

// Sampling throws for a conversion error only when every sample gives one, so one sample that
// does not settles it at the cost of one evaluation instead of a few hundred.
bool OneSampleConverts(const PlotFrame& frame, const FunctionTree& tree,
                       const ParameterValues& parameters) {
    // Only a conversion error counts against the text here. Another program error at this x, as a
    // point where the curve is not defined, still returns true, since the curve may draw
    // elsewhere.
    try {
        Evaluate(tree, NextSampleX(frame, frame.XMin), parameters);
    } catch (const EConvertError&) {
        return false;
    } catch (const ProgramError&) {
    }
    return true;
}

// Declared ahead because FindCurveFault calls it; the definition follows in the same unnamed
// namespace.
std::optional<CurveFault> TextFault(const PlotFrame& frame, const std::string& text,
                                    const ParameterValues& parameters, char separator);

}  // namespace

std::optional<CurveFault> FindCurveFault(const PlotFrame& frame, const Curve& curve,
                                         char separator) {
    if (curve.source.family == Family::Relation) {
        const std::string& text = curve.source.expression;
        if (const std::string error = RelationError(text); !error.empty()) {
            return CurveFault{{}, error + "."};
        }
        // The dereference relies on RelationError having refused every text that CutRelation
        // cannot cut.
        const RelationText cut = *CutRelation(text);
        for (const std::string* side : {&cut.left, &cut.right}) {
            // With in_y set, the left side is not read as a function of x, so only the right side
            // can be refused.
            if (cut.in_y && side == &cut.left) {
                continue;
            }
            const SchoolReading reading = ReadSchoolText(*side, kKeptDecimalSeparator);
            if (reading.refusal) {
                return CurveFault{{}, reading.refusal->message};
            }
        }
        return std::nullopt;
    }
    if (curve.source.family != Family::Expression) {
        return std::nullopt;
    }
    return TextFault(frame, TypedExpression(curve, separator), curve.source.parameters, separator);
}

namespace {

std::optional<CurveFault> TextFault(const PlotFrame& frame, const std::string& text,
                                    const ParameterValues& parameters, char separator) {
    // The length is checked before the text is read; exactly kMaxTextLength bytes still pass.
    if (text.size() > ExpressionCurve::kMaxTextLength) {
        return CurveFault{{}, ExpressionCurve::kTooLongMessage};
    }
    // The tree held by the curve is not used here: it was read with kKeptDecimalSeparator, while
    // this text carries the user's separator.
    const FunctionTree tree = ReadCalculatorText(text, separator);
    if (OneSampleConverts(frame, tree, parameters)) {
        return std::nullopt;
    }
    // Run only for what it throws, and only after the single sample failed to convert. If it
    // throws nothing, some other sample converted and the curve has no fault.
    try {
        ExpressionCurve::Sample(frame, tree, parameters);
    } catch (const ProgramError& error) {
        // Unpaired brackets are told by their message alone.
        return error.Notice().empty() ? CurveFault{{}, error.what()}
                                      : CurveFault{error.Notice(), {}};
    }
    return std::nullopt;
}

}  // namespace
