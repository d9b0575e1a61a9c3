// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/relation_sides.h"

#include <algorithm>

#include "calc/parameters.h"
#include "expr/relation_text.h"
#include "expr/school_reading.h"

std::vector<std::string> DrawnSides(const std::string& relation) {
    const std::optional<RelationText> cut = CutRelation(relation);
    // A text that is no relation and a region both give an empty list, so DrawCurve's loop over
    // the sides does nothing for them.
    if (!cut || cut->in_y) {
        return {};
    }
    return {cut->left, cut->right};
}

std::string TracedSide(const std::string& relation) {
    const std::optional<RelationText> cut = CutRelation(relation);
    if (!cut) {
        return {};
    }
    // In a region the left side is just y, so the function of x is on the right.
    return cut->in_y ? cut->right : cut->left;
}

FunctionTree SideTree(const std::string& side) {
    SchoolReading reading = ReadSchoolText(side, '.');
    if (reading.tree) {
        return std::move(*reading.tree);
    }
    // The empty node list marks the side as unread; DrawCurve tests for it before sampling. The
    // text is kept all the same.
    FunctionTree unread;
    unread.text = side;
    unread.rounding = Rounding::Double;
    return unread;
}

std::vector<char> RelationParameters(const std::string& relation) {
    std::vector<char> used;
    const std::optional<RelationText> cut = CutRelation(relation);
    if (!cut) {
        return used;
    }
    std::vector<char> all;
    for (const std::string* side : {&cut->left, &cut->right}) {
        // The y of a region is not a function of x and is not read for parameters.
        if (!(cut->in_y && side == &cut->left)) {
            const FunctionTree tree = SideTree(*side);
            all.insert(all.end(), tree.parameters.begin(), tree.parameters.end());
        }
    }
    // Walking the fixed letters instead of the collected ones sets the order and drops repeats: a
    // letter used on both sides is returned once.
    for (const char letter : kParameterLetters) {
        if (std::find(all.begin(), all.end(), letter) != all.end()) {
            used.push_back(letter);
        }
    }
    return used;
}
