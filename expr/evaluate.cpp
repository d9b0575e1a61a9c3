// SPDX-License-Identifier: GPL-3.0-or-later
#include "expr/evaluate.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "expr/school_power.h"
#include "expr/written_value.h"

namespace {

// Trees of curves typed by hand fit; longer ones take their values from the heap.
constexpr std::size_t kValuesOnStack = 128;

// A number as the tree keeps it: an operation's result stored, a letter put in.
template <Rounding rounding>
double Kept(double value) {
    return rounding == Rounding::WrittenDigits ? WrittenValue(value) : value;
}

// An operation's result stored as a double. This is StoreDouble's rule (calc/extended.h) worked
// out here, where it is inlined: it is a tenth of a curve's time. The checked helpers never give
// a NaN, so only the double range is left to check.
template <Rounding rounding>
double Result(Extended value) {
    const auto stored = static_cast<double>(value);
    if (std::isinf(stored)) {
        throw EOverflow();
    }
    return Kept<rounding>(stored);
}

// The same for a result worked out in doubles.
template <Rounding rounding>
double Result(double value) {
    if (std::isinf(value)) {
        throw EOverflow();
    }
    return Kept<rounding>(value);
}

// A value as an operation reads it: an infinity stands for a number text beyond the double range.
double Read(double value) {
    if (std::isinf(value)) {
        throw EOverflow();
    }
    return value;
}

// The operations of a tree rounded to double only, worked out in doubles: as exact, and several
// times faster than the checked helpers in extended precision. Operands are finite, so a result
// is never a NaN; one beyond the range is an infinity, which Result turns into EOverflow.
double ApplyInDoubles(char symbol, double left, double right) {
    switch (symbol) {
        case '/':
            if (right == 0) {
                if (left == 0) {
                    throw EInvalidOp();
                }
                throw EZeroDivide();
            }
            return left / right;
        case '*':
            return left * right;
        case '+':
            return left + right;
        case '-':
            return left - right;
        default:
            return static_cast<double>(CheckedPower(left, right));
    }
}

Extended Apply(char symbol, Extended left, Extended right) {
    switch (symbol) {
        case '^':
            return CheckedPower(left, right);
        case '/':
            return CheckedDiv(left, right);
        case '*':
            return CheckedMul(left, right);
        case '+':
            return CheckedAdd(left, right);
        default:
            return CheckedSub(left, right);
    }
}

[[noreturn]] void Throw(const FunctionTree& tree, const Node& node, double x,
                        const ParameterValues& parameters) {
    switch (node.fault) {
        case FaultKind::Brackets:
            throw BracketError(StartingText(tree.text, x, parameters, tree.separator));
        case FaultKind::WholeText:
            throw EConvertError(StartingText(tree.text, x, parameters, tree.separator));
        case FaultKind::Operand:
            break;
    }
    throw EConvertError(tree.fault_operand);
}

bool CanFault(NodeKind kind) {
    return kind != NodeKind::Number && kind != NodeKind::Letter && kind != NodeKind::Negate;
}

// Whether reading the node overflows whatever x and the parameters: a number beyond the double
// range, with its signs.
bool AlwaysOverflows(const FunctionTree& tree, int index) {
    const Node* node = &tree.nodes[std::size_t(index)];
    while (node->kind == NodeKind::Negate) {
        node = &tree.nodes[std::size_t(node->first)];
    }
    return node->kind == NodeKind::Number && std::isinf(node->value);
}

// Whether the node has no value for these operands, where a checked helper would throw: tested
// first where a curve meets such points at every sample, as an exception costs microseconds.
bool OutsideDomain(const Node& node, double first, double second) {
    switch (node.kind) {
        case NodeKind::Operation:
            return node.symbol == '/' && second == 0;
        case NodeKind::Root:
            return first < 0;
        case NodeKind::Power:
            return (first == 0 && second <= 0) || (first < 0 && second != std::trunc(second));
        case NodeKind::Logarithm:
            return !(first > 0) || first == 1 || !(second > 0);
        case NodeKind::Function:
            switch (node.function) {
                case NamedFunction::Sqrt:
                    return first < 0;
                case NamedFunction::Ln:
                case NamedFunction::Lg:
                    return !(first > 0);
                case NamedFunction::Arcsin:
                case NamedFunction::Arccos:
                    return !(std::fabs(first) <= 1);
                default:
                    return false;
            }
        default:
            return false;
    }
}

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// The nodes in turn, the rounding chosen once for all of them. A quiet run gives NaN where the
// domain check above finds no value instead of throwing.
template <Rounding rounding, bool quiet = false>
Extended Run(const FunctionTree& tree, double argument, const ParameterValues& parameters,
             double* values) {
    // The letters as the calculator puts them in: as their number texts.
    std::array<double, kParameterCount + 1> letters{};
    if (tree.uses_argument) {
        letters[kArgumentLetter] = Kept<rounding>(argument);
    }
    for (const char letter : tree.parameters) {
        const std::size_t index = *ParameterIndex(letter);
        letters[index] = Kept<rounding>(parameters[index]);
    }
    const std::size_t count = tree.nodes.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Node& node = tree.nodes[i];
        if constexpr (quiet) {
            if (node.kind != NodeKind::Fault && node.kind != NodeKind::Rewritten &&
                OutsideDomain(node, node.first != kNoNode ? values[node.first] : 0,
                              node.second != kNoNode ? values[node.second] : 0)) {
                return kNoValue;
            }
        }
        switch (node.kind) {
            case NodeKind::Number:
                values[i] = node.value;
                break;
            case NodeKind::Letter:
                values[i] = letters[node.letter];
                break;
            case NodeKind::Negate:
                values[i] = -values[node.first];
                break;
            case NodeKind::Operation: {
                const double left = Read(values[node.first]);
                const double right = Read(values[node.second]);
                if constexpr (rounding == Rounding::Double) {
                    values[i] = Result<rounding>(ApplyInDoubles(node.symbol, left, right));
                } else {
                    values[i] = Result<rounding>(Apply(node.symbol, left, right));
                }
                break;
            }
            case NodeKind::Root:
                values[i] = Result<rounding>(CheckedSqrt(Read(values[node.first])));
                break;
            case NodeKind::Function:
                values[i] =
                    Result<rounding>(ApplyNamedFunction(node.function, Read(values[node.first])));
                break;
            case NodeKind::Logarithm: {
                const double base = Read(values[node.first]);
                values[i] = Result<rounding>(LogarithmToBase(base, Read(values[node.second])));
                break;
            }
            case NodeKind::Power: {
                const double base = Read(values[node.first]);
                values[i] = Result<rounding>(SchoolPowerOfDoubles(base, Read(values[node.second])));
                break;
            }
            case NodeKind::Fault:
                if (node.first != kNoNode) {
                    Read(values[node.first]);
                }
                Throw(tree, node, argument, parameters);
            case NodeKind::Rewritten: {
                CalculatorState state(tree.separator);
                return EvaluateExpression(state, tree.text, argument, parameters);
            }
        }
    }
    return Read(values[count - 1]);
}

}  // namespace

Extended Evaluate(const FunctionTree& tree, Extended x, const ParameterValues& parameters) {
    const std::size_t count = tree.nodes.size();
    if (count == 0) {
        throw EConvertError(tree.text);
    }
    const auto argument = static_cast<double>(x);
    std::array<double, kValuesOnStack> on_stack;
    std::vector<double> on_heap;
    double* values = on_stack.data();
    if (count > kValuesOnStack) {
        on_heap.resize(count);
        values = on_heap.data();
    }
    return tree.rounding == Rounding::WrittenDigits
               ? Run<Rounding::WrittenDigits>(tree, argument, parameters, values)
               : Run<Rounding::Double>(tree, argument, parameters, values);
}

std::optional<double> ValueAt(const FunctionTree& tree, double x,
                              const ParameterValues& parameters) {
    // A school tree, drawn at many points where it has no value, asks its domain first.
    const std::size_t count = tree.nodes.size();
    if (tree.rounding == Rounding::Double && count > 0 && count <= kValuesOnStack) {
        std::array<double, kValuesOnStack> values;
        try {
            const auto value = static_cast<double>(
                Run<Rounding::Double, true>(tree, x, parameters, values.data()));
            return std::isnan(value) ? std::nullopt : std::optional(value);
        } catch (const ProgramError&) {
            return std::nullopt;
        }
    }
    try {
        return static_cast<double>(Evaluate(tree, x, parameters));
    } catch (const ProgramError&) {
        return std::nullopt;
    }
}

bool FailsToConvertEverywhere(const FunctionTree& tree) {
    for (const Node& node : tree.nodes) {
        if (node.kind == NodeKind::Fault) {
            return node.first == kNoNode || !AlwaysOverflows(tree, node.first);
        }
        if (CanFault(node.kind)) {
            return false;
        }
    }
    return false;
}
