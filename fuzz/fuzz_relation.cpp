// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes read as a relation are refused with a message or solved, on the plot's stretch so a
// run stays quick; the set's pieces are in order and the working ends with the answer.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "fuzz/text_and_argument.h"
#include "study/interval_method.h"
#include "study/relation.h"
#include "study/solution_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<TextAndArgument> input = ReadTextAndArgument(data, size);
    if (!input) {
        return 0;
    }
    const auto& [separator, x, text] = *input;
    const bool has_sign = HasRelationSign(text);
    if (!has_sign && CutRelation(text)) {
        std::abort();
    }
    Relation relation;
    try {
        relation = ReadRelation(text, ReadSchoolSide);
    } catch (const std::invalid_argument& refusal) {
        if (std::string(refusal.what()).empty()) {
            std::abort();
        }
        return 0;
    }
    if (!has_sign) {
        std::abort();
    }
    const ParameterValues parameters{x, -x, 0.5, -2};
    const DifferenceSigns signs =
        FindDifferenceSigns(relation.left, relation.right, parameters, kPlotScan);
    if (signs.stretches.size() != signs.points.size() + 1) {
        std::abort();
    }
    const SolutionSet set = SolveSigns(signs, relation.text.sign);
    for (const SolutionPiece& piece : set.pieces) {
        if (NumberValue(piece.from.number) > NumberValue(piece.to.number)) {
            std::abort();
        }
    }
    if (SolutionText(set, separator).empty()) {
        std::abort();
    }
    IntervalMethod method;
    method.relation = relation.text;
    method.difference = RelationLine(relation.text);
    method.signs = signs;
    method.domain = DomainOf(signs);
    method.answer = set;
    const std::vector<std::string> lines = WorkingLines(method, separator);
    if (lines.empty()) {
        std::abort();
    }
    (void)AnswerText(method, separator);
    return 0;
}
