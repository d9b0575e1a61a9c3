// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_studies.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "study/family_study.h"

namespace {

// Made on first use, not at start-up: none of the study's code runs before a study is asked for.
std::vector<std::pair<Family, ExactStudy>>& Studies() {
    static std::vector<std::pair<Family, ExactStudy>> studies = {
        {Family::Line, LineValues},           {Family::Parabola, ParabolaValues},
        {Family::Hyperbola, HyperbolaValues}, {Family::Sine, SineValues},
        {Family::Cosine, CosineValues},       {Family::Logarithm, LogarithmValues},
        {Family::Exponent, ExponentValues},
    };
    return studies;
}

}  // namespace

ExactStudy ExactStudyOf(Family family) {
    const std::vector<std::pair<Family, ExactStudy>>& studies = Studies();
    const auto row = std::find_if(studies.begin(), studies.end(),
                                  [family](const auto& entry) { return entry.first == family; });
    return row == studies.end() ? nullptr : row->second;
}

void AddExactStudy(Family family, ExactStudy study) {
    Studies().emplace_back(family, study);
}
