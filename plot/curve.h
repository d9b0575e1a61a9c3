// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <memory>
#include <string>

#include "calc/parameters.h"
#include "plot/colour.h"

// The seven families drawn from coefficients, and a typed expression in x.
enum class Family { Line, Parabola, Hyperbola, Sine, Cosine, Logarithm, Exponent, Expression };
// The families with a page of coefficients of their own; Expression is not one of them.
constexpr int kFamilyCount = 7;

using Coefficients = std::array<double, 3>;

// The decimal separator of a kept expression text, whatever the locale, so that the list, its
// undo steps and graphs files mean the same under any locale and through a change of it.
inline constexpr char kKeptDecimalSeparator = '.';

struct FunctionTree;

// A typed text read once (plot/curve_function.h), when it is typed or read from a file, held for
// every copy of the curve. It follows from the text, so it takes no part in comparisons; one read
// from another text than the curve's now is not used.
struct ReadText {
    std::shared_ptr<const FunctionTree> tree;

    friend bool operator==(const ReadText&, const ReadText&) { return true; }
};

// One curve of the plot as it was drawn: the values its build converted (unused ones are 0), the
// expression text for Family::Expression (with kKeptDecimalSeparator, and drawn again so; shown
// and edited with the user's), and the colour resolved when it was built, so that it is drawn
// again the same whatever the desktop's colours have become.
//
// An expression's text may use the parameters a, b, c and k; `parameters` holds the value of each
// of the four, and which of them the curve has follows from its text alone
// (UsedParameters(expression), in the order a, b, c, k), so the two never disagree. A letter the
// text does not use, and every letter of a family curve, keeps its default.
struct Curve {
    Family family = Family::Line;
    Coefficients coefficients{};
    std::string expression;
    Rgb colour = kWhite;
    bool visible = true;
    ParameterValues parameters = kDefaultParameterValues;
    ReadText read{};

    friend bool operator==(const Curve&, const Curve&) = default;
};

// How many coefficients a family reads (k, b / a, b, c / k; none for an expression).
int CoefficientCount(Family family);
