// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/relation.h"

#include <stdexcept>

#include "calc/errors.h"
#include "expr/evaluate.h"
#include "expr/school_reading.h"

namespace {

// A text that fails to convert does so at every x, as the rewriter reads it whole.
bool Converts(const FunctionTree& tree) {
    if (FailsToConvertEverywhere(tree)) {
        return false;
    }
    try {
        Evaluate(tree, 0.5, kDefaultParameterValues);
    } catch (const EConvertError&) {
        return false;
    } catch (const ProgramError&) {
    }
    return true;
}

}  // namespace

Relation ReadRelation(std::string_view text, const SideReader& read) {
    if (const std::string error = RelationError(text); !error.empty()) {
        throw std::invalid_argument(error);
    }
    Relation relation{*CutRelation(text), {}, {}};
    relation.left = relation.text.in_y ? FunctionTree{} : read(relation.text.left);
    relation.right = read(relation.text.right);
    // The sides are compared to the search's precision, finer than the digits a number text
    // keeps.
    relation.left.rounding = Rounding::Double;
    relation.right.rounding = Rounding::Double;
    for (const auto& [tree, side] : {std::pair(&relation.left, &relation.text.left),
                                     std::pair(&relation.right, &relation.text.right)}) {
        if (!(relation.text.in_y && tree == &relation.left) && !Converts(*tree)) {
            throw std::invalid_argument("Не удаётся прочитать «" + *side + "»");
        }
    }
    return relation;
}

FunctionTree ReadSchoolSide(const std::string& side) {
    SchoolReading reading = ReadSchoolText(side, '.');
    if (!reading.tree) {
        throw std::invalid_argument("«" + side + "»: " + reading.refusal->message);
    }
    return std::move(*reading.tree);
}
