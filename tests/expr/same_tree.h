// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether two trees are the same tree: node for node, and the letters they use.

#include "expr/function_tree.h"

inline bool SameNode(const Node& a, const Node& b) {
    return a.kind == b.kind && a.symbol == b.symbol && a.function == b.function &&
           a.fault == b.fault && a.first == b.first && a.second == b.second &&
           (a.value == b.value || (a.value != a.value && b.value != b.value)) &&
           a.letter == b.letter;
}

inline bool SameTree(const FunctionTree& a, const FunctionTree& b) {
    if (a.nodes.size() != b.nodes.size() || a.parameters != b.parameters ||
        a.uses_argument != b.uses_argument || a.rounding != b.rounding) {
        return false;
    }
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        if (!SameNode(a.nodes[i], b.nodes[i])) {
            return false;
        }
    }
    return true;
}
