// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "expr/term.h"
#include "expr/term_tree.h"
#include "plot/curve.h"

// Terms written in tests as formulas: Sin(X() * 2) + Pow(X(), 3) / 3. Nothing is simplified.
struct T {
    TermPtr term;
    T(long n) : term(NumberTerm(n)) {}    // NOLINT: numbers read as terms
    T(TermPtr t) : term(std::move(t)) {}  // NOLINT
};

inline T X() {
    return LetterTerm(kArgumentLetter);
}
inline T Parameter(std::size_t index) {
    return LetterTerm(index);
}
inline T Ratio(long p, long q) {
    return NumberTerm(mpq_class(p, q));
}
inline T operator+(T a, T b) {
    return SumTerm({a.term, b.term});
}
inline T operator-(T a) {
    return ProductTerm({NumberTerm(-1), a.term});
}
inline T operator-(T a, T b) {
    return SumTerm({a.term, (-b).term});
}
inline T operator*(T a, T b) {
    return ProductTerm({a.term, b.term});
}
inline T operator/(T a, T b) {
    return ProductTerm({a.term, PowerTerm(b.term, NumberTerm(-1))});
}
inline T Pow(T a, T b) {
    return PowerTerm(a.term, b.term);
}
inline T Log(T base, T argument) {
    return LogarithmTerm(base.term, argument.term);
}
#define KRIVELLA_TERM_FUNCTION(Name, Function)                \
    inline T Name(T a) {                                      \
        return FunctionTerm(NamedFunction::Function, a.term); \
    }
KRIVELLA_TERM_FUNCTION(Sin, Sin)
KRIVELLA_TERM_FUNCTION(Cos, Cos)
KRIVELLA_TERM_FUNCTION(Tg, Tg)
KRIVELLA_TERM_FUNCTION(Ctg, Ctg)
KRIVELLA_TERM_FUNCTION(Arcsin, Arcsin)
KRIVELLA_TERM_FUNCTION(Arccos, Arccos)
KRIVELLA_TERM_FUNCTION(Arctg, Arctg)
KRIVELLA_TERM_FUNCTION(Arcctg, Arcctg)
KRIVELLA_TERM_FUNCTION(Ln, Ln)
KRIVELLA_TERM_FUNCTION(Lg, Lg)
KRIVELLA_TERM_FUNCTION(Sqrt, Sqrt)
KRIVELLA_TERM_FUNCTION(Cbrt, Cbrt)
KRIVELLA_TERM_FUNCTION(Abs, Abs)
KRIVELLA_TERM_FUNCTION(Exp, Exp)
#undef KRIVELLA_TERM_FUNCTION

// The tree a reading would give for the formula, in the order its nodes are worked out.
inline FunctionTree TreeOf(const T& formula) {
    FunctionTree tree;
    tree.uses_argument = true;
    tree.rounding = Rounding::Double;
    AddTermNodes(tree, *formula.term);
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        if (DependsOn(*formula.term, i)) {
            tree.parameters.push_back(kParameterLetters[i]);
        }
    }
    return tree;
}

// A typed curve holding the formula's tree, as a reading of `text` would give it.
inline CurveSource SourceOf(const T& formula, const std::string& text = "f") {
    FunctionTree tree = TreeOf(formula);
    tree.text = text;
    tree.separator = kKeptDecimalSeparator;
    CurveSource source;
    // A tree rounded as school texts are is held as a school function's.
    source.family = Family::Function;
    source.expression = text;
    source.read.tree = std::make_shared<const FunctionTree>(std::move(tree));
    return source;
}
