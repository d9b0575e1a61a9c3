// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/domain_boundaries.h"

#include <cmath>

namespace {

// Turns a function's tree into equations of the form node = value, whose solutions are where the
// function may stop being defined or, for a modulus, turn a corner. Operands are indices into
// tree.nodes, so one flat pass reaches nested operations without recursion. The result follows the
// storage order, and an equation that arises twice is listed twice. For powers, IsIntegerNumber
// accepts only a finite literal, so an exponent computed by an operation counts as non-integer and
// adds a boundary.
bool IsIntegerNumber(const FunctionTree& tree, int node) {
    const Node& n = tree.nodes[std::size_t(node)];
    return n.kind == NodeKind::Number && std::isfinite(n.value) && n.value == std::trunc(n.value);
}

}  // namespace

std::vector<ExactBoundary> DomainBoundaries(const FunctionTree& tree) {
    std::vector<ExactBoundary> boundaries;
    const auto at = [&boundaries](int node, const char* value) {
        boundaries.push_back({node, value, std::nullopt});
    };
    for (const Node& n : tree.nodes) {
        switch (n.kind) {
            case NodeKind::Operation:
                if (n.symbol == '/') {
                    at(n.second, "0");
                } else if (n.symbol == '^' && !IsIntegerNumber(tree, n.second)) {
                    // Both x^0.5 and x^y come here, so the next branch can rely on a literal
                    // integer exponent.
                    at(n.first, "0");
                } else if (n.symbol == '^' && tree.nodes[std::size_t(n.second)].value < 0) {
                    // x^-2 divides by x², so its base must not be 0; x^2 adds nothing.
                    at(n.first, "0");
                }
                break;
            case NodeKind::Root:
                at(n.first, "0");
                break;
            case NodeKind::Power:
                // The school power: 0^0 and a negative base's fractional powers are undefined.
                at(n.first, "0");
                break;
            // The first operand is the base and the second the argument; base 1 is excluded
            // because every power of 1 is 1.
            case NodeKind::Logarithm:
                at(n.first, "0");
                at(n.first, "1");
                at(n.second, "0");
                break;
            case NodeKind::Function:
                switch (n.function) {
                    case NamedFunction::Ln:
                    case NamedFunction::Lg:
                    case NamedFunction::Sqrt:
                        at(n.first, "0");
                        break;
                    case NamedFunction::Arcsin:
                    case NamedFunction::Arccos:
                        at(n.first, "1");
                        at(n.first, "-1");
                        break;
                    case NamedFunction::Abs:
                        // Not the domain's: where the modulus turns, a corner may be.
                        at(n.first, "0");
                        break;
                    // The poles repeat without end, so the equation is set on the cosine of the
                    // argument: tg(2x) gives cos(2x) = 0.
                    case NamedFunction::Tg:
                        boundaries.push_back({n.first, "0", NamedFunction::Cos});
                        break;
                    case NamedFunction::Ctg:
                        boundaries.push_back({n.first, "0", NamedFunction::Sin});
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return boundaries;
}
