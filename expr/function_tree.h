// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/parameters.h"
#include "expr/named_function.h"

// A typed function of x read once into a tree: numbers, x, the parameters a, b, c and k, the
// operations, named functions. Each node refers to nodes stored before it, and the nodes are
// stored in the order a value is worked out, the last being the function's value: evaluating
// them in turn meets the faults in the order the reading defines.

enum class NodeKind : std::uint8_t {
    Number,     // value
    Letter,     // letter: x or a parameter
    Negate,     // of first
    Operation,  // symbol '^', '/', '*', '+' or '-' on first (left) and second (right)
    Root,       // the square root of first
    Function,   // function of first
    Logarithm,  // the logarithm of second to the base first
    Fault,      // what fails there, after reading first when it is given
    Rewritten,  // the whole text, worked out by the calculator's rewriter at each x
    Power,      // first to the power second as school defines it (expr/school_power.h)
};

// What a Fault node throws.
enum class FaultKind : std::uint8_t {
    Brackets,   // BracketError for the text with the numbers put in
    WholeText,  // EConvertError for the text with the numbers put in
    Operand,    // EConvertError for the tree's fault_operand
};

// Where a Letter node takes its value: a parameter's index (calc/parameters.h), or x.
inline constexpr std::size_t kArgumentLetter = kParameterCount;

inline constexpr int kNoNode = -1;

struct Node {
    NodeKind kind = NodeKind::Number;
    char symbol = 0;
    NamedFunction function = NamedFunction::Sin;
    FaultKind fault = FaultKind::Operand;
    int first = kNoNode;
    int second = kNoNode;
    // An infinity stands for a number beyond the double range: reading it overflows.
    double value = 0;
    std::size_t letter = kArgumentLetter;
};

// How an operation's result is kept before it is used.
enum class Rounding {
    WrittenDigits,  // as its number text reads back (expr/written_value.h), as the calculator does
    Double,         // rounded to double only: operations worked out in doubles
};

struct FunctionTree {
    std::vector<Node> nodes;
    // The text as typed and the decimal separator it was read with: a fault's message shows the
    // text with the numbers put in, as the calculator's does.
    std::string text;
    char separator = '.';
    // Each once, in the order of kParameterLetters.
    std::vector<char> parameters;
    bool uses_argument = false;
    // The operand text an Operand fault names: a tree has at most one fault, its last node.
    std::string fault_operand;
    Rounding rounding = Rounding::WrittenDigits;

    // Appends the node and gives its index.
    int Add(Node node) {
        nodes.push_back(std::move(node));
        return int(nodes.size()) - 1;
    }
};
