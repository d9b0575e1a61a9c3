// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "expr/function_tree.h"
#include "expr/relation_text.h"

// A relation read into trees.

// How a side's text is read into a tree: the school reading, or the calculator's.
using SideReader = std::function<FunctionTree(const std::string&)>;

// A relation with both sides read.
struct Relation {
    RelationText text;
    FunctionTree left;
    FunctionTree right;
};

// Throws std::invalid_argument with RelationError's message for a text that is no relation.
Relation ReadRelation(std::string_view text, const SideReader& read);

// The side read as school writes it, with '.'; throws std::invalid_argument with the reading's
// message for a side it cannot read.
FunctionTree ReadSchoolSide(const std::string& side);
