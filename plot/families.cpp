// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/families.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "calc/errors.h"
#include "calc/expression_separator.h"
#include "calc/extended.h"
#include "calc/number_text.h"
#include "expr/calculator_reading.h"
#include "expr/relation_text.h"
#include "plot/curve_function.h"
#include "plot/curve_kinds.h"
#include "plot/expression_curve.h"
#include "plot/relation_sides.h"

namespace {

// k * x + b goes into the scaling unrounded; the layer clips the segment.
void DrawLine(Plot& plot, const Coefficients& c) {
    const PlotFrame& frame = plot.frame;
    const auto y = [&c](double x) { return KindOf(Family::Line).value(c, x); };
    // Two points are enough for a straight line. In the default frame at 400 pixels the ends fall
    // on columns -10 * 20 + 200 = 0 and 10 * 20 + 200 = 400; LineTo leaves its target out, and 400
    // is already past the last column, 399.
    plot.layer.MoveTo(PixelColumn(frame, frame.XMin), PixelRow(frame, y(frame.XMin)));
    plot.layer.LineTo(PixelColumn(frame, frame.XMax), PixelRow(frame, y(frame.XMax)));
}

}  // namespace

// The kind's letters hold one character per coefficient, so their length is the count.
int CoefficientCount(Family family) {
    return int(std::strlen(KindOf(family).letters));
}

Extended FamilyValue(Family family, const Coefficients& coefficients, double x) {
    const CurveKind& kind = KindOf(family);
    if (kind.value == nullptr) {
        throw std::invalid_argument("a typed expression has no family function");
    }
    return kind.value(coefficients, x);
}

BuildRefusal CoefficientsRefusal(Family family, const Coefficients& coefficients) {
    // Written as a negated comparison so that a NaN is refused as well as 0 and negative values.
    if (KindOf(family).positive_first && !(coefficients[0] > 0)) {
        return kLogarithmMessage;
    }
    return std::nullopt;
}

BuildRefusal BuildFamily(Plot& plot, Family family,
                         const std::vector<std::string>& coefficient_texts, char separator,
                         bool clear_before, Rgb colour) {
    // Checked first because the code below reads coefficient_texts[0] and stores by index. A
    // mismatch is a caller's mistake, so it throws instead of returning a refusal for the dialog.
    if (KindOf(family).value == nullptr ||
        int(coefficient_texts.size()) != CoefficientCount(family)) {
        throw std::invalid_argument("wrong family or number of coefficient texts");
    }
    // The stored double is checked, so a k that rounds to 0 gets the message too.
    if (KindOf(family).positive_first) {
        // Only the first text is converted here: the check looks at coefficients[0] alone, so
        // zeros fill the other places.
        if (BuildRefusal refusal = CoefficientsRefusal(
                family, {TextToNumber(coefficient_texts[0], separator), 0, 0})) {
            return refusal;
        }
    }
    if (std::any_of(coefficient_texts.begin(), coefficient_texts.end(),
                    [](const std::string& text) { return text.empty(); })) {
        return std::nullopt;  // an empty field stops the build silently
    }
    // Filled in apart from the plot, so a text that fails to convert throws while the list and the
    // layer are still as they were.
    Curve curve;
    curve.source.family = family;
    for (std::size_t i = 0; i < coefficient_texts.size(); ++i) {
        // -0 draws as 0 does; kept as 0, it reads back from a graphs file as it was written.
        curve.source.coefficients[i] = TextToNumber(coefficient_texts[i], separator) + 0.0;
    }
    if (clear_before) {
        ClearCurves(plot);
    }
    curve.style.colour = colour;
    // Joins the list before it is drawn: if DrawCurve throws part way, the curve is still there
    // for Retrace to draw the same part again.
    plot.curves.push_back(curve);
    DrawCurve(plot, plot.curves.back());
    return std::nullopt;
}

Plot MakePlot(int side, int line_width) {
    Plot plot{{}, {}, DrawingLayer(side, side), {}, {}};
    plot.layer.SetPenWidth(line_width);
    // The scale follows the side: 400 / 20 = 20 pixels a unit, 800 / 20 = 40. SetupPlotFrame
    // leaves the origin's pixel alone, so CentreOnLayer has to follow.
    SetupPlotFrame(plot.frame, {"-10", "10", "-10", "10"}, kKeptDecimalSeparator, side, side);
    CentreOnLayer(plot.frame, side, side);
    return plot;
}

void BuildExpression(Plot& plot, const std::string& text, char separator, bool clear_before,
                     Rgb colour) {
    // Its parameters start at their defaults.
    Curve curve;
    curve.source.family = Family::Expression;
    curve.source.expression = WithDecimalSeparator(text, kKeptDecimalSeparator);
    curve.style.colour = colour;
    // Sampled from the text as typed, with the user's separator, and before the clear, so an
    // expression that throws here leaves the old curves in place.
    const ExpressionCurve samples =
        ExpressionCurve::Sample(plot.frame, text, curve.source.parameters, separator);
    ReadCurveText(curve.source);
    if (clear_before) {
        ClearCurves(plot);
    }
    plot.curves.push_back(curve);
    CentreOnLayer(plot.frame, plot.layer.Width(), plot.layer.Height());
    // Must come after the clear, since ClearPlot leaves the pen white.
    plot.layer.SetPenColour(curve.style.colour);
    samples.Draw(plot.frame, plot.layer);
}

void ClearCurves(Plot& plot) {
    plot.curves.clear();
    plot.sampled.Clear();
    ClearPlot(plot.layer);
}

void DrawCurve(Plot& plot, const Curve& curve) {
    CentreOnLayer(plot.frame, plot.layer.Width(), plot.layer.Height());
    plot.layer.SetPenColour(curve.style.colour);
    // Each side is sampled afresh, without plot.sampled. A region has no drawn sides, so it leaves
    // nothing on the layer here, and a side that could not be read has no nodes and is skipped.
    if (curve.source.family == Family::Relation) {
        for (const std::string& side : DrawnSides(curve.source.expression)) {
            if (const FunctionTree tree = SideTree(side); !tree.nodes.empty()) {
                ExpressionCurve::Sample(plot.frame, tree, curve.source.parameters)
                    .Draw(plot.frame, plot.layer);
            }
        }
        return;
    }
    if (IsTyped(curve.source.family)) {
        plot.sampled.Of(plot.frame, curve).Draw(plot.frame, plot.layer);
        return;
    }
    const CurveFunction f(curve.source);
    const CurveKind& drawing = KindOf(curve.source.family);
    if (drawing.straight) {
        DrawLine(plot, curve.source.coefficients);
        return;
    }
    const double start = drawing.starts_at_zero ? 0.0 : plot.frame.XMin;
    // first_index is counted on the 400-pixel layer and scaled to this one: 1 becomes 1 * 800 /
    // 400 = 2 on a layer 800 wide.
    TraceCurve(
        plot.tracer, plot.frame, plot.layer, [&f](double x) { return f.Value(x); }, start,
        drawing.first_index * plot.layer.Width() / DrawingLayer::kWidth);
}

namespace {

// A visible curve drawn as its build drew it, silently: its build said whatever there was to say.
void DrawAgain(Plot& plot, const Curve& curve) {
    if (!curve.style.visible) {
        return;
    }
    // Only ProgramError is swallowed, so one failing curve does not keep the later ones from being
    // drawn; other exceptions still reach the caller.
    try {
        DrawCurve(plot, curve);
    } catch (const ProgramError&) {
        // The part drawn before the failure stays, as it did when the curve was built.
    }
}

}  // namespace

void Retrace(Plot& plot) {
    ClearPlot(plot.layer);
    plot.sampled.BeginPass();
    for (const Curve& curve : plot.curves) {
        DrawAgain(plot, curve);
    }
    plot.sampled.EndPass();
}

void FollowCurves(Plot& plot, const std::vector<Curve>& curves) {
    // The sizes are compared first because std::equal reads as many elements of curves as
    // plot.curves has. With A, B shown, A, B, C draws only C, while A, C or a shorter list
    // retraces.
    const bool only_added = plot.curves.size() <= curves.size() &&
                            std::equal(plot.curves.begin(), plot.curves.end(), curves.begin());
    if (!only_added) {
        plot.curves = curves;
        Retrace(plot);
        return;
    }
    // A build draws its curve over the others, as on the list's own layer.
    for (std::size_t i = plot.curves.size(); i < curves.size(); ++i) {
        plot.curves.push_back(curves[i]);
        DrawAgain(plot, plot.curves.back());
    }
}
