// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot/curve.h"
#include "study/study.h"

// A relation curve's answer as the list shows it beside the relation, "x ∈ (-∞; -2) ∪ (2; +∞)",
// its numbers with the separator given; empty for a text that is no relation it can solve.
std::string RelationAnswer(const Curve& curve, char separator);

// Its method of intervals line by line, as --solve prints it, solved as the list writes it; the
// reading's message alone for a relation that cannot be read.
std::vector<std::string> RelationWorking(const Curve& curve, char separator);

// The same working as a study the study dialog shows: the relation as its formula, then a line
// each, its label what comes before the first ": " ("Знаки f(x)", "Ответ").
Study RelationStudy(const Curve& curve, char separator);

// Its sentence for the plot's description: "Неравенство x^2-4 > 0: решение x ∈ …".
std::string RelationCurveSentence(const Curve& curve, char separator);

// What to ask the algebra worker for the exact answer the list shows, and for the working; nothing
// for a curve that is no relation it can be asked about.
std::optional<std::string> RelationAnswerRequest(const Curve& curve);
std::optional<std::string> RelationWorkingRequest(const Curve& curve);
