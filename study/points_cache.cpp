// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/points_cache.h"

#include <algorithm>
#include <bit>

#include "study/exact_answers.h"
#include "study/exact_studies.h"
#include "study/typed_study.h"

namespace {

// Keys a curve by what its results depend on and moves entries between two sets of maps: kept from
// earlier finds, and used by the current one. A lookup tries the used entries, then carries over a
// kept one, then makes an empty one. A complete find keeps only what it used, a stopped one keeps
// both.
template <std::size_t N>
std::array<std::uint64_t, N> Bits(const std::array<double, N>& numbers) {
    std::array<std::uint64_t, N> bits{};
    std::transform(numbers.begin(), numbers.end(), bits.begin(),
                   [](double number) { return std::bit_cast<std::uint64_t>(number); });
    return bits;
}

}  // namespace

PointsCache::Source PointsCache::SourceOf(const Curve& curve) {
    bool exact_answer = false;
    if (ExactStudyOf(curve.source.family) == nullptr) {
        if (const std::optional<ExactRequest> request = TypedStudyRequest(curve.source)) {
            // When an answer arrives the key changes, so results found without it are not reused.
            exact_answer = ExactAnswers::Shared().Find(RequestText(*request)).has_value();
        }
    }
    return {curve.source.family, Bits(curve.source.coefficients), Bits(curve.source.parameters),
            curve.source.expression, exact_answer};
}

PointsCache::CurveResults& PointsCache::CurveOf(const Curve& curve) {
    Source key = SourceOf(curve);
    auto it = curves_used_.find(key);
    if (it != curves_used_.end()) {
        return it->second;
    }
    if (auto node = curves_.extract(key)) {
        return curves_used_.insert(std::move(node)).position->second;
    }
    return curves_used_.emplace(std::move(key), CurveResults{}).first->second;
}

void PointsCache::EndFind(bool complete) {
    if (complete) {
        curves_ = std::move(curves_used_);
        pairs_ = std::move(pairs_used_);
    } else {
        curves_.merge(curves_used_);
        pairs_.merge(pairs_used_);
    }
    // A moved-from map has unspecified contents, so it is cleared before the next find.
    curves_used_.clear();
    pairs_used_.clear();
}
