#include "plot/curve_formula.h"

#include <cmath>
#include <utility>
#include <vector>

#include "calc/expression_separator.h"
#include "calc/number_text.h"

namespace {

struct Term {
    double coefficient;
    const char* power;  // "" for the constant term
};

// The sum of the terms, leading zeros dropped; "0" when every term is 0.
std::string Polynomial(const std::vector<Term>& terms) {
    std::string text;
    for (const Term& term : terms) {
        if (term.coefficient == 0) {
            continue;
        }
        const bool negative = std::signbit(term.coefficient);
        if (negative) {
            text += '-';
        } else if (!text.empty()) {
            text += '+';
        }
        const double magnitude = std::fabs(term.coefficient);
        if (magnitude != 1 || *term.power == '\0') {
            text += NumberToText(magnitude);
        }
        text += term.power;
    }
    return text.empty() ? "0" : text;
}

// k·x as the argument of a function.
std::string Argument(double k) {
    return Polynomial({{k, "x"}});
}

}  // namespace

std::string CurveFormula(const Curve& curve) {
    const Coefficients& c = curve.coefficients;
    switch (curve.family) {
        case Family::Line:
            return "y=" + Polynomial({{c[0], "x"}, {c[1], ""}});
        case Family::Parabola:
            return "y=" + Polynomial({{c[0], "x²"}, {c[1], "x"}, {c[2], ""}});
        case Family::Hyperbola:
            return "y=" + NumberToText(c[0]) + "/x";
        case Family::Sine:
            return "y=sin(" + Argument(c[0]) + ")";
        case Family::Cosine:
            return "y=cos(" + Argument(c[0]) + ")";
        case Family::Logarithm:
            return "y=ln(" + Argument(c[0]) + ")";
        case Family::Exponent:
            return "y=exp(" + Argument(c[0]) + ")";
        case Family::Expression:
            return "y=" + TypedExpression(curve);
    }
    return {};
}

std::string TypedExpression(const Curve& curve) {
    return WithDecimalSeparator(curve.expression, DecimalSeparator());
}
