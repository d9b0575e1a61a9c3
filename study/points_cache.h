// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/curve.h"
#include "study/exact_intersections.h"
#include "study/numeric_intersections.h"
#include "study/special_kind.h"
#include "study/study_number.h"

// What the finds of the special points worked out for each curve and each pair of curves, kept
// from one find to the next: a step of a slider changes one curve, so a find after it studies
// that curve and its pairs again and takes the rest from here. A curve's results follow from
// what draws it (family, coefficients, text, parameters), not from its colour or place in the
// list, so they are kept by that. What the latest complete find did not use is dropped.
//
// One find at a time uses it: a find holds it for as long as it works.
class PointsCache {
  public:
    // A point as found, before it is lettered or checked against the plot.
    struct Found {
        SpecialKind kind;
        StudyNumber x;
        StudyNumber y;
        bool approximate;
    };
    using FoundList = std::vector<Found>;

    // A curve's results, each worked out when first needed.
    struct CurveResults {
        std::shared_ptr<const FoundList> own;
        std::optional<std::optional<Quadratic>> quadratic;
        std::shared_ptr<const SampledCurve> samples;
    };

    // Held by a find for as long as it works; at its end, keeps only what it used, unless it was
    // stopped early.
    class Use {
      public:
        explicit Use(PointsCache& cache) : cache_(cache), lock_(cache.mutex_) {}
        ~Use() { cache_.EndFind(complete_); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

        void Complete() { complete_ = true; }
        CurveResults& Of(const Curve& curve) { return cache_.CurveOf(curve); }
        // The meetings of the later curve with the earlier, worked out by `find` if not kept.
        template <typename Find>
        const FoundList& Meetings(const Curve& later, const Curve& earlier, Find find) {
            return cache_.PairOf(later, earlier, find);
        }

      private:
        PointsCache& cache_;
        std::lock_guard<std::mutex> lock_;
        bool complete_ = false;
    };

  private:
    // What draws a curve; its numbers by their bits, so that 0 and -0 are told apart as the
    // working may tell them.
    struct Source {
        Family family;
        std::array<std::uint64_t, 3> coefficients;
        std::array<std::uint64_t, 4> parameters;
        std::string expression;
        // A typed function's exact study came from the worker: its points are found again.
        bool exact_answer = false;

        auto operator<=>(const Source&) const = default;
    };
    static Source SourceOf(const Curve& curve);

    CurveResults& CurveOf(const Curve& curve);

    template <typename Find>
    const FoundList& PairOf(const Curve& later, const Curve& earlier, Find find) {
        std::pair key(SourceOf(later), SourceOf(earlier));
        auto it = pairs_used_.find(key);
        if (it == pairs_used_.end()) {
            if (auto node = pairs_.extract(key)) {
                it = pairs_used_.insert(std::move(node)).position;
            } else {
                it = pairs_used_.emplace(std::move(key), find()).first;
            }
        }
        return it->second;
    }

    void EndFind(bool complete);

    std::mutex mutex_;
    // Kept from earlier finds, and used by the find under way.
    std::map<Source, CurveResults> curves_;
    std::map<Source, CurveResults> curves_used_;
    std::map<std::pair<Source, Source>, FoundList> pairs_;
    std::map<std::pair<Source, Source>, FoundList> pairs_used_;
};
