// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "expr/function_tree.h"

// The functions of x a relation curve is drawn from, cut from its text (expr/relation_text.h).

// Both sides of f(x) ⋚ g(x), drawn as curves; none for a region y ⋚ f(x), whose border is painted
// over the plot with its shading, solid or dashed as the sign says.
std::vector<std::string> DrawnSides(const std::string& relation);

// The side that stands for the relation where one function of x is asked for (the trace, the
// sound, the table): the border f of y ⋚ f(x), the left side of f(x) ⋚ g(x). Empty for a text
// that is no relation.
std::string TracedSide(const std::string& relation);

// A side read as school writes it, with '.' (expr/school_reading.h); a side that cannot be read
// has no nodes, and no value anywhere: the line and the graphs file refuse it before it becomes a
// curve.
FunctionTree SideTree(const std::string& side);

// The parameters the sides use, in the order of kParameterLetters.
std::vector<char> RelationParameters(const std::string& relation);
