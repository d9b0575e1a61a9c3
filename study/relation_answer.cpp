// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/relation_answer.h"

#include <stdexcept>

#include "plot/curve_formula.h"
#include "study/exact_relation.h"
#include "study/interval_method.h"

namespace {

// Builds the texts shown for a relation curve and the requests that go to the algebra worker. The
// answer and its request read the curve's expression with its own parameter values, while the
// working and its request read the written formula with the default values. A request must keep to
// the same input as the text it serves, or it would ask about another relation. A relation that
// cannot be read arrives as std::invalid_argument and becomes an empty answer, a single message
// line or no request.
FunctionTree ReadSide(const std::string& side) {
    return ReadSchoolSide(side);
}

}  // namespace

std::string RelationAnswer(const Curve& curve, char separator) {
    try {
        const Relation relation = ReadRelation(curve.source.expression, ReadSide);
        IntervalMethod method = SolveExactly(relation, curve.source.parameters);
        // A region is said of the graph the list shows beside it, the parameters' values in.
        if (const std::optional<RelationText> shown = CutRelation(CurveFormula(curve, separator));
            method.relation.in_y && shown && shown->in_y) {
            method.relation = *shown;
        }
        return AnswerText(method, separator);
    } catch (const std::invalid_argument&) {
        return {};
    }
}

// The relation's wording comes from the written formula but the answer from the expression; if
// either fails, the sentence says the relation is not read.
std::string RelationCurveSentence(const Curve& curve, char separator) {
    const std::optional<RelationText> cut = CutRelation(CurveFormula(curve, separator));
    const std::string answer = RelationAnswer(curve, separator);
    if (!cut || answer.empty()) {
        return "Запись " + CurveFormula(curve, separator) + " не читается.";
    }
    return RelationSentence(*cut, answer) + ".";
}

std::vector<std::string> RelationWorking(const Curve& curve, char separator) {
    try {
        // Written with '.' because ReadSchoolSide reads with it; the caller's separator goes into
        // the finished lines.
        const Relation relation = ReadRelation(CurveFormula(curve, '.'), ReadSide);
        return WorkingLines(SolveExactly(relation, kDefaultParameterValues), separator);
    } catch (const std::invalid_argument& error) {
        return {error.what()};
    }
}

Study RelationStudy(const Curve& curve, char separator) {
    const std::vector<std::string> working = RelationWorking(curve, separator);
    Study study;
    // Fewer than two lines is taken as a refusal, since RelationWorking returns the message alone
    // when reading fails.
    if (working.size() < 2) {
        // Why it cannot be read.
        study.formula = CurveFormula(curve, separator);
        study.note = working.empty() ? std::string() : working.front();
        return study;
    }
    study.formula = working.front();
    for (std::size_t i = 1; i < working.size(); ++i) {
        const std::string& line = working[i];
        // "Ответ: x = 2" splits into "Ответ" and "x = 2"; a later ": " stays in the text.
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) {
            study.lines.push_back({"", line});
        } else {
            study.lines.push_back({line.substr(0, colon), line.substr(colon + 2)});
        }
    }
    return study;
}

std::optional<std::string> RelationAnswerRequest(const Curve& curve) {
    // Curves of other families leave before their expression is parsed as a relation.
    if (curve.source.family != Family::Relation) {
        return std::nullopt;
    }
    try {
        const Relation relation = ReadRelation(curve.source.expression, ReadSide);
        const std::optional<ExactRequest> request =
            RelationRequest(relation, curve.source.parameters);
        return request ? std::optional<std::string>(RequestText(*request)) : std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::optional<std::string> RelationWorkingRequest(const Curve& curve) {
    try {
        const Relation relation = ReadRelation(CurveFormula(curve, '.'), ReadSide);
        const std::optional<ExactRequest> request =
            RelationRequest(relation, kDefaultParameterValues);
        return request ? std::optional<std::string>(RequestText(*request)) : std::nullopt;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}
