// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_studies.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "study/family_study.h"

namespace {

std::vector<std::pair<Family, ExactStudy>> studies = {
    {Family::Line, LineValues},           {Family::Parabola, ParabolaValues},
    {Family::Hyperbola, HyperbolaValues}, {Family::Sine, SineValues},
    {Family::Cosine, CosineValues},       {Family::Logarithm, LogarithmValues},
    {Family::Exponent, ExponentValues},
};

}  // namespace

ExactStudy ExactStudyOf(Family family) {
    const auto row = std::find_if(studies.begin(), studies.end(),
                                  [family](const auto& entry) { return entry.first == family; });
    return row == studies.end() ? nullptr : row->second;
}

void AddExactStudy(Family family, ExactStudy study) {
    studies.emplace_back(family, study);
}
