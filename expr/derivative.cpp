// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/derivative.h"

#include <algorithm>

#include "expr/simplify.h"
#include "expr/term_tree.h"

namespace {

// Differentiates a function of x symbolically. TermDerivative walks the term tree recursively and
// picks a rule by the kind of node, and the rules call it back for their operands. Derivative
// turns a typed tree into a term, differentiates and simplifies it, then hangs the formula behind
// a copy of the original nodes; when no term can be had, it gives a refusal text instead.
TermPtr Number(long value) {
    return NumberTerm(value);
}

// GMP does not reduce a fraction built from two numbers, so pass lowest terms and a positive
// denominator, as −1/2 and 1/3 are.
TermPtr Fraction(long numerator, long denominator) {
    return NumberTerm(mpq_class(numerator, denominator));
}

TermPtr Times(std::vector<TermPtr> factors) {
    return ProductTerm(std::move(factors));
}

TermPtr Reciprocal(TermPtr term) {
    return PowerTerm(std::move(term), Number(-1));
}

TermPtr Squared(TermPtr term) {
    return PowerTerm(std::move(term), Number(2));
}

TermPtr Ln(TermPtr term) {
    return FunctionTerm(NamedFunction::Ln, std::move(term));
}

// The parameters a, b, c and k count as constants: (a·x)′ is a.
bool HasX(const TermPtr& term) {
    return DependsOn(*term, kArgumentLetter);
}

// f′(u) for the named function f, before the chain rule multiplies by u′.
TermPtr OuterDerivative(NamedFunction function, const TermPtr& u) {
    const auto minus = [](TermPtr term) { return Times({Number(-1), std::move(term)}); };
    // 1/√(1 − u²)
    const auto root_of_one_minus = [&] {
        return PowerTerm(SumTerm({Number(1), minus(Squared(u))}), Fraction(-1, 2));
    };
    const auto one_plus_square = [&] { return Reciprocal(SumTerm({Number(1), Squared(u)})); };
    switch (function) {
        case NamedFunction::Sin:
            return FunctionTerm(NamedFunction::Cos, u);
        case NamedFunction::Cos:
            return minus(FunctionTerm(NamedFunction::Sin, u));
        case NamedFunction::Tg:
            return PowerTerm(FunctionTerm(NamedFunction::Cos, u), Number(-2));
        case NamedFunction::Ctg:
            return minus(PowerTerm(FunctionTerm(NamedFunction::Sin, u), Number(-2)));
        case NamedFunction::Arcsin:
            return root_of_one_minus();
        case NamedFunction::Arccos:
            return minus(root_of_one_minus());
        case NamedFunction::Arctg:
            return one_plus_square();
        case NamedFunction::Arcctg:
            return minus(one_plus_square());
        case NamedFunction::Ln:
            return Reciprocal(u);
        case NamedFunction::Lg:
            // ln 10 stays a term, so the formula remains exact.
            return Reciprocal(Times({u, Ln(Number(10))}));
        case NamedFunction::Sqrt:
            return Times({Fraction(1, 2), Reciprocal(FunctionTerm(NamedFunction::Sqrt, u))});
        case NamedFunction::Cbrt:
            // The power stands on the cube root and not on u, which keeps negative u: at u = −8
            // this is (1/3)·(−2)^(−2) = 1/12.
            return Times(
                {Fraction(1, 3), PowerTerm(FunctionTerm(NamedFunction::Cbrt, u), Number(-2))});
        case NamedFunction::Abs:
            // u/|u|: no value at u = 0, where |u| has a corner.
            return Times({u, Reciprocal(FunctionTerm(NamedFunction::Abs, u))});
        case NamedFunction::Exp:
            return FunctionTerm(NamedFunction::Exp, u);
    }
    // Reached only by a value outside the enum, as each named function returns above.
    return Number(0);
}

// Factors with a negative number as the exponent form the denominator.
bool IsDenominator(const TermPtr& factor) {
    if (factor->kind != TermKind::Power) {
        return false;
    }
    const mpq_class* exponent = NumberOf(*factor->operands[1]);
    // The test for x leaves constants such as 2^(−1) among the ordinary factors, so x/2 goes by
    // the product rule.
    return exponent && *exponent < 0 && HasX(factor->operands[0]);
}

// One summand for each factor that holds x, with that factor replaced by its derivative: x·sin x
// gives 1·sin x + x·(cos x·1). A constant factor's own summand would be 0 and is left out.
TermPtr ProductDerivative(const std::vector<TermPtr>& factors) {
    std::vector<TermPtr> terms;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        if (!HasX(factors[i])) {
            continue;
        }
        std::vector<TermPtr> product = factors;
        product[i] = TermDerivative(factors[i]);
        terms.push_back(Times(std::move(product)));
    }
    return SumTerm(std::move(terms));
}

// (N/D)′ = (N′D − ND′)/D², as school writes a quotient's derivative.
TermPtr QuotientDerivative(const std::vector<TermPtr>& factors) {
    std::vector<TermPtr> above, below;
    for (const TermPtr& factor : factors) {
        if (IsDenominator(factor)) {
            // The exponent changes sign on its way into D: x·(x + 1)^(−2) has N = x and D = (x +
            // 1)^2.
            below.push_back(
                PowerTerm(factor->operands[0], NumberTerm(-*NumberOf(*factor->operands[1]))));
        } else {
            above.push_back(factor);
        }
    }
    // Neither list is empty: TermDerivative comes here only with a denominator and another factor
    // that holds x.
    const TermPtr n = Times(above);
    const TermPtr d = Times(below);
    const TermPtr numerator = Simplify(
        SumTerm({Times({TermDerivative(n), d}), Times({Number(-1), n, TermDerivative(d)})}));
    return Times({numerator, PowerTerm(Simplify(d), Number(-2))});
}

TermPtr PowerDerivative(const TermPtr& u, const TermPtr& v) {
    // An exponent free of x needs no logarithm, so x^3 gives 3·x^(3−1)·1, which has values at x ≤
    // 0 where ln x has none.
    if (!HasX(v)) {
        // v·u^(v−1)·u′
        return Times({v, PowerTerm(u, SumTerm({v, Number(-1)})), TermDerivative(u)});
    }
    const TermPtr power = PowerTerm(u, v);
    // Only the exponent holds x: 2^x gives 2^x·ln 2·1.
    if (!HasX(u)) {
        return Times({power, Ln(u), TermDerivative(v)});
    }
    // u^v·(v′·ln u + v·u′/u)
    return Times({power, SumTerm({Times({TermDerivative(v), Ln(u)}),
                                  Times({v, TermDerivative(u), Reciprocal(u)})})});
}

TermPtr LogarithmDerivative(const TermPtr& base, const TermPtr& argument) {
    // With a constant base ln b is a constant factor: (log_2 x)′ = 1·1/(x·ln 2).
    if (!HasX(base)) {
        return Times({TermDerivative(argument), Reciprocal(Times({argument, Ln(base)}))});
    }
    // log_b a = ln a/ln b
    return TermDerivative(Times({Ln(argument), Reciprocal(Ln(base))}));
}

}  // namespace

TermPtr TermDerivative(const TermPtr& term) {
    // Cuts off subterms without x, so a letter that reaches the switch is x itself and not a
    // parameter.
    if (!HasX(term)) {
        return Number(0);
    }
    const std::vector<TermPtr>& operands = term->operands;
    switch (term->kind) {
        case TermKind::Letter:
            return Number(1);
        case TermKind::Sum: {
            std::vector<TermPtr> terms;
            for (const TermPtr& operand : operands) {
                terms.push_back(TermDerivative(operand));
            }
            return SumTerm(std::move(terms));
        }
        case TermKind::Product: {
            // The quotient rule needs x both above and below. 2/x has it only below and goes by
            // the product rule, giving 2·(−1)·x^(−2) with no D² to cancel.
            const bool quotient =
                std::any_of(operands.begin(), operands.end(), IsDenominator) &&
                std::any_of(operands.begin(), operands.end(),
                            [](const TermPtr& f) { return HasX(f) && !IsDenominator(f); });
            return quotient ? QuotientDerivative(operands) : ProductDerivative(operands);
        }
        case TermKind::Power:
            return PowerDerivative(operands[0], operands[1]);
        case TermKind::Function:
            return Times(
                {OuterDerivative(term->function, operands[0]), TermDerivative(operands[0])});
        case TermKind::Logarithm:
            return LogarithmDerivative(operands[0], operands[1]);
        default:
            return Number(0);
    }
}

FunctionTree TreeWithFormula(const FunctionTree& domain, const Term& formula) {
    FunctionTree tree;
    tree.nodes = domain.nodes;
    tree.separator = domain.separator;
    // Taken whole even if the formula has lost some: (x + a)′ is 1, but the copied nodes still
    // read a.
    tree.parameters = domain.parameters;
    // Set even for a formula without x, as the copied nodes may read it.
    tree.uses_argument = true;
    // Holds for the copied nodes too: the tree has one rounding for all its nodes.
    tree.rounding = Rounding::Double;
    // Must follow the copying: the last node is the tree's value, and nodes refer to earlier ones
    // by index.
    AddTermNodes(tree, formula);
    return tree;
}

DerivativeTree Derivative(const FunctionTree& tree) {
    DerivativeTree result;
    const auto term = TermOfTree(tree);
    if (!term) {
        // Tells the two refusals apart: a text only the calculator's rewriter can work out, or
        // else a mistake in the text.
        const bool rewritten =
            std::any_of(tree.nodes.begin(), tree.nodes.end(),
                        [](const Node& node) { return node.kind == NodeKind::Rewritten; });
        result.refusal = !rewritten ? "У функции нет производной: в её записи ошибка."
                                    : "Производную этой записи найти нельзя: её значения считает "
                                      "калькулятор по всему тексту.";
        return result;
    }
    result.formula = Simplify(TermDerivative(*term));
    result.tree = TreeWithFormula(tree, *result.formula);
    return result;
}
