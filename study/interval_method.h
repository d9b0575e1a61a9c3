// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "study/relation.h"
#include "study/solution_set.h"

// The method of intervals as the school writes it out: the relation brought to f(x) ⋚ 0, the
// domain, the zeros and the points where f is undefined, the sign of f on each interval between
// them, and the answer.
struct IntervalMethod {
    RelationText relation;
    // "x^2 - (x + 2)".
    std::string difference;
    // For a rational f, f as one quotient, "(−x + 1)/x"; empty where f is no such function, a
    // polynomial or a quotient as written.
    std::string quotient{};
    DifferenceSigns signs{};
    SolutionSet domain{};
    SolutionSet answer{};
};

IntervalMethod SolveByIntervals(const Relation& relation, const ParameterValues& parameters);

// Where f is defined, as pieces of the line.
SolutionSet DomainOf(const DifferenceSigns& signs);

// Whether a critical point belongs to the answer: drawn filled on the number line, else hollow.
bool InAnswer(const CriticalPoint& point, RelationSign sign);

// "+", "−", "0" for a stretch where f is 0 throughout, "" where f is undefined.
std::string StretchSign(const SignStretch& stretch);

// The working line by line, the last "Ответ: …". A region y ⋚ f(x) is said in words.
std::vector<std::string> WorkingLines(const IntervalMethod& method, char separator);

// "Неравенство x^2 - 4 > 0: решение x ∈ …", "Уравнение x^2 = x + 2: решение x = -1; x = 2".
std::string RelationSentence(const RelationText& relation, const std::string& answer);

// The answer alone, as the list shows it beside the relation.
std::string AnswerText(const IntervalMethod& method, char separator);
