// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "calc/parameters.h"
#include "plot/colour.h"

// The seven families drawn from coefficients, a typed expression in x read as the calculator
// reads it, a typed function read as school writes it (expr/school_reading.h), and an equation
// or an inequality typed as text (expr/relation_text.h).
enum class Family {
    Line,
    Parabola,
    Hyperbola,
    Sine,
    Cosine,
    Logarithm,
    Exponent,
    Expression,
    Function,
    Relation,
};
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

// What a curve is: the values its build converted (unused ones are 0), or the typed text of
// Family::Expression, Family::Function or Family::Relation (with kKeptDecimalSeparator, and drawn
// again so; shown and edited with the user's). Its real function of x follows from it alone
// (plot/curve_function.h).
//
// An expression's text may use the parameters a, b, c and k; `parameters` holds the value of each
// of the four, and which of them the curve has follows from its text alone
// (SourceParameters in plot/curve_function.h, in the order a, b, c, k), so the two never disagree.
// A letter the text does not use, and every letter of a family curve, keeps its default.
struct CurveSource {
    Family family = Family::Line;
    Coefficients coefficients{};
    std::string expression;
    ParameterValues parameters = kDefaultParameterValues;
    ReadText read{};
    // A curve that a derivative row refers to has an id of its own, 0 while none does; it stays
    // through undo, files and the session.
    std::uint32_t id = 0;
    // A derivative row (a school function whose text is kept in step with its source by
    // plot/derivative_rows.h): its source's id and the order, 1 for f′ and 2 for f″; 0 for any
    // other curve. The source's formula as the list writes it, for "y = (x² − 2x − 1)′ = …".
    std::uint32_t derivative_of = 0;
    int derivative_order = 0;
    std::string source_formula{};

    friend bool operator==(const CurveSource&, const CurveSource&) = default;
};

// How a curve is shown: the colour resolved when it was built, so that it is drawn again the same
// whatever the desktop's colours have become, and whether it is drawn at all.
struct CurveStyle {
    Rgb colour = kWhite;
    bool visible = true;

    friend bool operator==(const CurveStyle&, const CurveStyle&) = default;
};

// One curve of the plot as it was drawn.
struct Curve {
    CurveSource source;
    CurveStyle style;

    friend bool operator==(const Curve&, const Curve&) = default;
};

// Whether the curve is a typed text, kept in CurveSource::expression, rather than coefficients.
constexpr bool IsTyped(Family family) {
    return family == Family::Expression || family == Family::Function || family == Family::Relation;
}

// How many coefficients a family reads (k, b / a, b, c / k; none for an expression).
int CoefficientCount(Family family);
