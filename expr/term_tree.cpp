// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/term_tree.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

// Converts between the node tree and algebra terms, in both directions. TermOfTree walks the nodes
// in index order and has NodeTerm build each term from those already made, so operands must stand
// before the nodes that use them. AddTermNodes goes the other way by recursion, appending operands
// before their parent and returning the parent's index, which keeps that same order. On the way
// in, differences and quotients turn into factors −1 and powers −1; AddProduct and Subtracted turn
// them back into divisions and subtractions.
std::optional<TermPtr> NodeTerm(const std::vector<TermPtr>& terms, const Node& node) {
    // Looked up only when called, because a number or a letter has no operands whose index could
    // be used. The index must be below that of the node being converted.
    const auto first = [&] { return terms[std::size_t(node.first)]; };
    const auto second = [&] { return terms[std::size_t(node.second)]; };
    switch (node.kind) {
        case NodeKind::Number:
            // Infinity and NaN have no fraction, and DecimalFraction would search their printed
            // text for an 'e' that is not there.
            if (!std::isfinite(node.value)) {
                return std::nullopt;
            }
            // The constants a school text writes by name.
            if (node.value == std::numbers::pi) {
                return PiTerm();
            }
            if (node.value == std::numbers::e) {
                // The algebra has no kind for e, so it becomes the exponential function of 1.
                return FunctionTerm(NamedFunction::Exp, NumberTerm(1));
            }
            return NumberTerm(DecimalFraction(node.value));
        case NodeKind::Letter:
            return LetterTerm(node.letter);
        case NodeKind::Negate:
            return ProductTerm({NumberTerm(-1), first()});
        case NodeKind::Operation:
            switch (node.symbol) {
                case '+':
                    return SumTerm({first(), second()});
                case '-':
                    return SumTerm({first(), ProductTerm({NumberTerm(-1), second()})});
                case '*':
                    return ProductTerm({first(), second()});
                case '/':
                    return ProductTerm({first(), PowerTerm(second(), NumberTerm(-1))});
                // Every operation symbol other than the four above is taken as a power;
                // AddOperation's callers write it as '^'.
                default:
                    return PowerTerm(first(), second());
            }
        case NodeKind::Power:
            return PowerTerm(first(), second());
        case NodeKind::Root:
            return FunctionTerm(NamedFunction::Sqrt, first());
        case NodeKind::Function:
            return FunctionTerm(node.function, first());
        case NodeKind::Logarithm:
            // The base comes first and the argument second, the same order in which AddTermNodes
            // stores them.
            return LogarithmTerm(first(), second());
        case NodeKind::Fault:
        case NodeKind::Rewritten:
            return std::nullopt;
    }
    return std::nullopt;
}

// Sets no kind, so it depends on a fresh Node being a number.
int AddNumber(FunctionTree& tree, double value) {
    Node node;
    node.value = value;
    return tree.Add(node);
}

// Both operands must already be in the tree, as their indices are stored as given.
int AddOperation(FunctionTree& tree, char symbol, int left, int right) {
    Node node;
    node.kind = NodeKind::Operation;
    node.symbol = symbol;
    node.first = left;
    node.second = right;
    return tree.Add(node);
}

int AddFunction(FunctionTree& tree, NamedFunction function, int argument) {
    Node node;
    node.kind = NodeKind::Function;
    node.function = function;
    node.first = argument;
    return tree.Add(node);
}

// Numerator and denominator are exact as doubles up to 2^53, and the division is done in long
// double before the result is stored. mpq_class::get_d would truncate the quotient instead of
// rounding it.
double NumberValue(const mpq_class& q) {
    return static_cast<double>(static_cast<long double>(q.get_num().get_d()) /
                               static_cast<long double>(q.get_den().get_d()));
}

// base^|exponent| for the powers whose exponent is a whole number or a half of one.
int AddPositivePower(FunctionTree& tree, int base, const mpq_class& exponent) {
    // A half power becomes a root first and is raised afterwards: x^(3/2) gives Sqrt(x) and then
    // '^' with 3, while x^(1/2) stops at the root.
    if (exponent.get_den() == 2) {
        base = AddFunction(tree, NamedFunction::Sqrt, base);
        if (exponent.get_num() == 1) {
            return base;
        }
        return AddOperation(tree, '^', base, AddNumber(tree, exponent.get_num().get_d()));
    }
    if (exponent == 1) {
        return base;
    }
    // Exponents such as 1/3 also end here, as the double nearest to them.
    return AddOperation(tree, '^', base, AddNumber(tree, NumberValue(exponent)));
}

// The factor with a negative number as its exponent goes below the fraction bar.
bool IsBelowBar(const Term& factor) {
    const mpq_class* exponent =
        factor.kind == TermKind::Power ? NumberOf(*factor.operands[1]) : nullptr;
    return exponent && *exponent < 0;
}

int AddProduct(FunctionTree& tree, const Term& term) {
    mpq_class coefficient = 1;
    // kNoNode marks a side of the bar that has no factor yet. `times` starts that side with its
    // first factor and then chains the rest to the left, ((a*b)*c).
    int above = kNoNode;
    int below = kNoNode;
    const auto times = [&](int& product, int factor) {
        product = product == kNoNode ? factor : AddOperation(tree, '*', product, factor);
    };
    for (const TermPtr& factor : term.operands) {
        if (const mpq_class* number = NumberOf(*factor)) {
            coefficient *= *number;
        } else if (IsBelowBar(*factor)) {
            const int base = AddTermNodes(tree, *factor->operands[0]);
            // The exponent's sign is spent on placing the factor below the bar, so the power
            // itself is added with the positive exponent: x^(−2) puts x^2 below.
            times(below, AddPositivePower(tree, base, -*NumberOf(*factor->operands[1])));
        } else {
            times(above, AddTermNodes(tree, *factor));
        }
    }
    const bool negative = coefficient < 0;
    coefficient = abs(coefficient);
    // For −3/2 times a^(−1) times x, the loop leaves x above and a below. The coefficient then
    // makes them 3*x and 2*a, and the result is the negated quotient (3*x)/(2*a). A numerator of 1
    // is added only when nothing else is above, so `above` is a real node from here on.
    if (coefficient.get_num() != 1 || above == kNoNode) {
        int number = AddNumber(tree, coefficient.get_num().get_d());
        above = above == kNoNode ? number : AddOperation(tree, '*', number, above);
    }
    if (coefficient.get_den() != 1) {
        const int denominator = AddNumber(tree, coefficient.get_den().get_d());
        below = below == kNoNode ? denominator : AddOperation(tree, '*', denominator, below);
    }
    int value = below == kNoNode ? above : AddOperation(tree, '/', above, below);
    // The sign is applied last, as one Negate over the whole quotient, so the number nodes added
    // here stay without a sign.
    if (negative) {
        Node negate;
        negate.kind = NodeKind::Negate;
        negate.first = value;
        value = tree.Add(negate);
    }
    return value;
}

// A term with a negative coefficient, which a sum subtracts, without its sign.
std::optional<TermPtr> Subtracted(const Term& term) {
    if (const mpq_class* number = NumberOf(term); number && *number < 0) {
        return NumberTerm(-*number);
    }
    if (term.kind == TermKind::Product) {
        // Looks at the first factor only, which relies on a product sorting its number to the
        // front.
        if (const mpq_class* number = NumberOf(*term.operands.front()); number && *number < 0) {
            std::vector<TermPtr> factors = term.operands;
            factors.front() = NumberTerm(-*number);
            // Minus one would leave a useless factor 1, so it is dropped: −1·x gives x, while −3·x
            // gives 3·x.
            if (*number == -1) {
                factors.erase(factors.begin());
            }
            return ProductTerm(std::move(factors));
        }
    }
    return std::nullopt;
}

}  // namespace

// Needs a finite value. For 0.1 the printed text is 1.00000000000000e-01, the digits without the
// point are 10^14, the exponent is −1 − 14 = −15, and 10^14 / 10^15 reduces to 1/10.
mpq_class DecimalFraction(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.14e", value);
    // d.dddddddddddddde±n
    std::string digits;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative) {
        ++p;
    }
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits += *p;
        }
    }
    // The 14 digits after the point are read as part of a whole number, so the power of ten drops
    // by 14.
    const long exponent = std::strtol(p + 1, nullptr, 10) - 14;
    mpq_class q(mpz_class(digits, 10));
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    if (exponent >= 0) {
        q *= scale;
    } else {
        q /= scale;
    }
    q.canonicalize();
    // In gmpxx -q is an expression object and not a number, so it is converted to give both
    // branches the same type.
    return negative ? mpq_class(-q) : q;
}

std::optional<TermPtr> TermOfTree(const FunctionTree& tree) {
    // An empty tree has no last node, and back() on an empty vector would be undefined.
    if (tree.nodes.empty()) {
        return std::nullopt;
    }
    std::vector<TermPtr> terms;
    terms.reserve(tree.nodes.size());
    // terms[i] belongs to nodes[i], so each node must add exactly one term. The first node that
    // cannot be converted ends the whole conversion, even if the last node does not use it.
    for (const Node& node : tree.nodes) {
        auto term = NodeTerm(terms, node);
        if (!term) {
            return std::nullopt;
        }
        terms.push_back(std::move(*term));
    }
    return terms.back();
}

int AddTermNodes(FunctionTree& tree, const Term& term) {
    switch (term.kind) {
        case TermKind::Number:
            if (term.number < 0) {
                Node negate;
                negate.kind = NodeKind::Negate;
                // The recursion goes one level deep, as the number is now positive: −3/2 becomes
                // Negate over 3 / 2.
                negate.first = AddTermNodes(tree, *NumberTerm(-term.number));
                return tree.Add(negate);
            }
            if (term.number.get_den() != 1) {
                // C++ does not fix which of the two arguments is evaluated first, so either number
                // may get the lower index. The division stays right because it stores the returned
                // indices.
                return AddOperation(tree, '/', AddNumber(tree, term.number.get_num().get_d()),
                                    AddNumber(tree, term.number.get_den().get_d()));
            }
            return AddNumber(tree, term.number.get_num().get_d());
        case TermKind::Pi:
            // Gives the double that NodeTerm compares with, so π read back from the tree is again
            // the exact constant.
            return AddNumber(tree, std::acos(-1.0));
        case TermKind::Letter: {
            Node node;
            node.kind = NodeKind::Letter;
            node.letter = term.letter;
            return tree.Add(node);
        }
        case TermKind::Function:
            return AddFunction(tree, term.function, AddTermNodes(tree, *term.operands[0]));
        case TermKind::Logarithm: {
            Node node;
            node.kind = NodeKind::Logarithm;
            node.first = AddTermNodes(tree, *term.operands[0]);
            node.second = AddTermNodes(tree, *term.operands[1]);
            return tree.Add(node);
        }
        case TermKind::Power: {
            const mpq_class* exponent = NumberOf(*term.operands[1]);
            const int base = AddTermNodes(tree, *term.operands[0]);
            // A lone negative power has no product around it to supply a numerator, so the 1 is
            // added here: x^(−2) becomes 1 / x^2.
            if (exponent && *exponent < 0) {
                return AddOperation(tree, '/', AddNumber(tree, 1),
                                    AddPositivePower(tree, base, -*exponent));
            }
            if (exponent) {
                return AddPositivePower(tree, base, *exponent);
            }
            return AddOperation(tree, '^', base, AddTermNodes(tree, *term.operands[1]));
        }
        case TermKind::Product:
            return AddProduct(tree, term);
        case TermKind::Sum: {
            int sum = kNoNode;
            for (const TermPtr& operand : term.operands) {
                // The first operand keeps its own sign, since there is nothing yet to subtract it
                // from. For −x and −3 the tree gets Negate(x) and then '-' with 3.
                const auto subtracted = sum == kNoNode ? std::nullopt : Subtracted(*operand);
                // `subtracted` owns the term without its sign, and so keeps it alive while its
                // nodes are added.
                const int value = AddTermNodes(tree, subtracted ? **subtracted : *operand);
                sum =
                    sum == kNoNode ? value : AddOperation(tree, subtracted ? '-' : '+', sum, value);
            }
            // A sum without operands adds no node and gives kNoNode.
            return sum;
        }
    }
    return kNoNode;
}
