// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/colour.h"
#include "plot/curve.h"
#include "plot/frame.h"
#include "plot/layer.h"
#include "plot/sampled_curves.h"
#include "plot/tracer.h"

// Everything one build touches. The layer always shows the visible curves of the list drawn one
// after the other on a cleared layer.
struct Plot {
    PlotFrame frame;
    TracerState tracer;
    DrawingLayer layer{};
    // Since the last clear, oldest first.
    std::vector<Curve> curves;
    SampledCurves sampled;
};

// The plot's fixed frame, from -10 to 10 both ways, on a layer of side x side pixels: the
// window's at 400, a finer picture's at 400·s, a screen's at its device pixels. Its lines are
// line_width pixels wide (DrawingLayer::SetPenWidth); its layer is white and its list empty.
Plot MakePlot(int side = DrawingLayer::kWidth, int line_width = 1);

// Why a build was refused before it began, for the message dialog; empty when it went on.
using BuildRefusal = std::optional<std::string>;
// A logarithm's build refused for a k that is not above 0.
inline constexpr char kLogarithmMessage[] = "Коэффициент k должен быть положительным";

// Why a family's page refuses these coefficients before drawing (the logarithm's k ≤ 0, which
// would draw nothing); empty when the curve may be drawn.
BuildRefusal CoefficientsRefusal(Family family, const Coefficients& coefficients);

// The build operation of a family: the logarithm's positivity check (refused with its message),
// the empty-field silent stop, conversion of every text (with the decimal separator they are
// typed with), the optional clear, centring, the pen colour and the drawing. Once the texts have
// converted, the curve joins the list, also when drawing it then fails part way. Throws the
// program's errors; what was drawn by then stays.
BuildRefusal BuildFamily(Plot& plot, Family family,
                         const std::vector<std::string>& coefficient_texts, char separator,
                         bool clear_before, Rgb colour);

// Draws y = the typed expression, its numbers written with the decimal separator, as a curve of
// the list, which keeps the text with kKeptDecimalSeparator; the parameters the text uses take
// their default values (calc/parameters.h). An expression that cannot be worked
// out at all throws its error (BracketError where brackets do not pair) before anything is
// cleared or drawn.
void BuildExpression(Plot& plot, const std::string& text, char separator, bool clear_before,
                     Rgb colour);

// Empties the list and the layer.
void ClearCurves(Plot& plot);

// The value a family curve's drawing works out at x, in extended precision: k·x + b for a line.
// Throws the program's errors where the curve is not defined; a value beyond the double range may
// be infinite. Not for Family::Expression.
Extended FamilyValue(Family family, const Coefficients& coefficients, double x);

// Draws one curve over the layer as its build drew it; throws where its build failed. An
// expression is worked out with kKeptDecimalSeparator, whatever the user's: the same values.
void DrawCurve(Plot& plot, const Curve& curve);

// Clears the layer and draws the visible curves of the list again, oldest first. A curve whose
// build failed part way draws the same part again; nothing is reported.
void Retrace(Plot& plot);

// Brings the plot to show `curves`, as another layer of the same list does (a finer one, for a
// screen): when the list has only grown, the new curves are drawn over the layer; otherwise it is
// retraced.
void FollowCurves(Plot& plot, const std::vector<Curve>& curves);
