/*
 * Builds the text of a curve's equation from its family and coefficients. Most families pass
 * through one routine that joins signed terms, either as the whole right side or as a function's
 * argument. An expression instead has its separator converted, then its parameters' values written
 * in.
 */
#include "plot/curve_formula.h"

#include <cmath>
#include <utility>
#include <vector>

#include "calc/expression_separator.h"
#include "calc/number_text.h"
#include "plot/expression_with_values.h"

namespace {

struct Term {
    double coefficient;
    const char* power;  // "" for the constant term
};

// The sum of the terms, leading zeros dropped; "0" when every term is 0.
std::string Polynomial(const std::vector<Term>& terms, char separator) {
    std::string text;
    for (const Term& term : terms) {
        if (term.coefficient == 0) {
            continue;
        }
        // The sign is written apart from the magnitude, so 2 and -3 give 2x-3, not 2x+-3.
        const bool negative = std::signbit(term.coefficient);
        if (negative) {
            text += '-';
        } else if (!text.empty()) {
            text += '+';
        }
        const double magnitude = std::fabs(term.coefficient);
        // A constant term keeps its 1, having no power to stand for it: 1 and 1 give x+1.
        if (magnitude != 1 || *term.power == '\0') {
            text += NumberToText(magnitude, separator);
        }
        text += term.power;
    }
    return text.empty() ? "0" : text;
}

// k·x as the argument of a function.
std::string Argument(double k, char separator) {
    // A k of 0 gives "0", so the brackets are never left empty: y=sin(0).
    return Polynomial({{k, "x"}}, separator);
}

}  // namespace

std::string CurveFormula(const Curve& curve, char separator) {
    const Coefficients& c = curve.coefficients;
    switch (curve.family) {
        case Family::Line:
            return "y=" + Polynomial({{c[0], "x"}, {c[1], ""}}, separator);
        case Family::Parabola:
            return "y=" + Polynomial({{c[0], "x²"}, {c[1], "x"}, {c[2], ""}}, separator);
        case Family::Hyperbola:
            // Polynomial would drop a coefficient of 1 and leave the fraction without a numerator.
            return "y=" + NumberToText(c[0], separator) + "/x";
        case Family::Sine:
            return "y=sin(" + Argument(c[0], separator) + ")";
        case Family::Cosine:
            return "y=cos(" + Argument(c[0], separator) + ")";
        case Family::Logarithm:
            return "y=ln(" + Argument(c[0], separator) + ")";
        case Family::Exponent:
            return "y=exp(" + Argument(c[0], separator) + ")";
        case Family::Expression:
            // Converted first, so that the text and the values put into it share one separator.
            return "y=" + ExpressionWithValues(TypedExpression(curve, separator), curve.parameters,
                                               separator);
    }
    return {};
}

std::string TypedExpression(const Curve& curve, char separator) {
    return WithDecimalSeparator(curve.expression, separator);
}
