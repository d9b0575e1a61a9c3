// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_tree.h"

#include "expr/term_tree.h"
#include "plot/curve_function.h"

namespace {

// Gives a curve's formula as a tree to evaluate or as a symbolic term. Both functions at the end
// first ask CurveFunction for a ready tree and fall back on the family's formula, its coefficients
// put in as decimal fractions. The term form also has the parameters replaced by numbers, ready
// for symbolic work such as differentiation.
TermPtr FamilyTerm(Family family, const Coefficients& c) {
    const auto number = [&](int i) { return NumberTerm(DecimalFraction(c[std::size_t(i)])); };
    const TermPtr x = LetterTerm(kArgumentLetter);
    const TermPtr kx = ProductTerm({number(0), x});
    switch (family) {
        case Family::Line:
            return SumTerm({kx, number(1)});
        case Family::Parabola:
            return SumTerm({ProductTerm({number(0), PowerTerm(x, NumberTerm(2))}),
                            ProductTerm({number(1), x}), number(2)});
        case Family::Hyperbola:
            // The quotient k/x is held as k·x⁻¹, a product and a power like the parabola's terms.
            return ProductTerm({number(0), PowerTerm(x, NumberTerm(-1))});
        case Family::Sine:
            return FunctionTerm(NamedFunction::Sin, kx);
        case Family::Cosine:
            return FunctionTerm(NamedFunction::Cos, kx);
        case Family::Logarithm:
            return FunctionTerm(NamedFunction::Ln, kx);
        // A family without a case above comes out as the exponential of kx, so a new one with
        // another formula needs its own case.
        default:
            return FunctionTerm(NamedFunction::Exp, kx);
    }
}

}  // namespace

FunctionTree CurveTree(const CurveSource& source) {
    const CurveFunction function(source);
    if (function.Tree() != nullptr) {
        return *function.Tree();
    }
    FunctionTree tree;
    tree.uses_argument = true;
    tree.rounding = Rounding::Double;
    AddTermNodes(tree, *FamilyTerm(source.family, source.coefficients));
    return tree;
}

std::optional<TermPtr> CurveTerm(const CurveSource& source) {
    // An equation or an inequality is no function of x: it has no derivative, tangent or bend.
    if (source.family == Family::Relation) {
        return std::nullopt;
    }
    const CurveFunction function(source);
    if (function.Tree() == nullptr) {
        return FamilyTerm(source.family, source.coefficients);
    }
    auto term = TermOfTree(*function.Tree());
    if (!term) {
        return std::nullopt;
    }
    // Each pass works on the result of the one before, so a parameter of value 2 multiplying x
    // leaves 2·x.
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        *term = Substitute(*term, i, NumberTerm(DecimalFraction(source.parameters[i])));
    }
    return term;
}
