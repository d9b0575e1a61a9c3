// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_kinds.h"

#include <cmath>
#include <deque>
#include <limits>
#include <vector>

#include "calc/number_text.h"

namespace {

// Products and sums of a few doubles stay far inside the extended range, so they cannot fault
// and need no checked helpers.
Extended LineAt(const Coefficients& c, double x) {
    return Extended(c[0]) * x + c[1];
}

Extended ParabolaAt(const Coefficients& c, double x) {
    return (Extended(c[0]) * x) * x + Extended(c[1]) * x + c[2];
}

Extended HyperbolaAt(const Coefficients& c, double x) {
    return CheckedDiv(c[0], x);
}

Extended SineAt(const Coefficients& c, double x) {
    return CheckedSin(Extended(c[0]) * x);
}

Extended CosineAt(const Coefficients& c, double x) {
    return CheckedCos(Extended(c[0]) * x);
}

Extended LogarithmAt(const Coefficients& c, double x) {
    return CheckedLn(Extended(c[0]) * x);
}

// Past this argument the value is beyond the double range anyway, so it is simply out of range,
// even where it would also overflow the extended range.
constexpr Extended kExponentBeyondDouble = 710;

Extended ExponentAt(const Coefficients& c, double x) {
    const Extended argument = Extended(c[0]) * x;
    if (argument > kExponentBeyondDouble) {
        return std::numeric_limits<Extended>::infinity();
    }
    return CheckedExp(argument);
}

bool HyperbolaOutside(const Coefficients&, double x) {
    return x == 0;
}

bool LogarithmOutside(const Coefficients& c, double x) {
    return !(Extended(c[0]) * x > 0);
}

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
        const bool negative = std::signbit(term.coefficient);
        if (negative) {
            text += '-';
        } else if (!text.empty()) {
            text += '+';
        }
        const double magnitude = std::fabs(term.coefficient);
        if (magnitude != 1 || *term.power == '\0') {
            text += NumberToText(magnitude, separator);
        }
        text += term.power;
    }
    return text.empty() ? "0" : text;
}

// A function of k·x.
template <const char* kName>
std::string OfArgument(const Coefficients& c, char separator) {
    return std::string(kName) + "(" + Polynomial({{c[0], "x"}}, separator) + ")";
}

constexpr char kSin[] = "sin";
constexpr char kCos[] = "cos";
constexpr char kLn[] = "ln";
constexpr char kExp[] = "exp";

std::string LineFormula(const Coefficients& c, char separator) {
    return Polynomial({{c[0], "x"}, {c[1], ""}}, separator);
}

std::string ParabolaFormula(const Coefficients& c, char separator) {
    return Polynomial({{c[0], "x²"}, {c[1], "x"}, {c[2], ""}}, separator);
}

std::string HyperbolaFormula(const Coefficients& c, char separator) {
    return NumberToText(c[0], separator) + "/x";
}

// A deque, so that a row added keeps the others where they are.
std::deque<CurveKind> kinds = {
    {Family::Line, "line", "kb", false, LineAt, nullptr, LineFormula, true, false, 0, "Прямая"},
    {Family::Parabola, "parabola", "abc", false, ParabolaAt, nullptr, ParabolaFormula, false, false,
     0, "Парабола"},
    {Family::Hyperbola, "hyperbola", "k", false, HyperbolaAt, HyperbolaOutside, HyperbolaFormula,
     false, false, 0, "Гипербола"},
    {Family::Sine, "sine", "k", false, SineAt, nullptr, OfArgument<kSin>, false, false, 0,
     "Синусоида"},
    {Family::Cosine, "cosine", "k", false, CosineAt, nullptr, OfArgument<kCos>, false, false, 0,
     "Косинусоида"},
    {Family::Logarithm, "logarithm", "k", true, LogarithmAt, LogarithmOutside, OfArgument<kLn>,
     false, true, 150, "Логарифм"},
    {Family::Exponent, "exponent", "k", false, ExponentAt, nullptr, OfArgument<kExp>, false, false,
     0, "Экспонента"},
    {Family::Expression, "expression", "", false, nullptr, nullptr, nullptr, false, false, 0,
     "Функция"},
    {Family::Function, "function", "", false, nullptr, nullptr, nullptr, false, false, 0,
     "Функция"},
    {Family::Relation, "relation", "", false, nullptr, nullptr, nullptr, false, false, 0,
     "Неравенство"},
};

}  // namespace

const CurveKind& KindOf(Family family) {
    // The program's own rows are in the order of Family.
    const auto place = std::size_t(family);
    if (place < kinds.size() && kinds[place].family == family) {
        return kinds[place];
    }
    for (const CurveKind& kind : kinds) {
        if (kind.family == family) {
            return kind;
        }
    }
    return kinds.front();
}

void AddCurveKind(const CurveKind& kind) {
    kinds.push_back(kind);
}

const CurveKind* KindNamed(const std::string& file_name) {
    for (const CurveKind& kind : kinds) {
        if (file_name == kind.file_name) {
            return &kind;
        }
    }
    return nullptr;
}
