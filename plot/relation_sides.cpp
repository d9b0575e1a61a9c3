// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/relation_sides.h"

#include "expr/relation_text.h"

std::vector<std::string> DrawnSides(const std::string& relation) {
    const std::optional<RelationText> cut = CutRelation(relation);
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
    return cut->in_y ? cut->right : cut->left;
}
