// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "plot/curve.h"
#include "plot/curve_function.h"
#include "study/points_cache.h"
#include "study/special_kind.h"
#include "study/study_number.h"

// The special points of the plot as they are found, before a word of them is written: on every
// visible curve its zeros, extrema and crossing with Oy, and the points where every two visible
// curves meet, those of them that lie on the plot (x and y from -10 to 10). Writing them with
// another separator (study/plot_points.h) needs no new search.
//
// Where two lines, a line and a parabola, or two parabolas meet (and the constants sin, cos and
// exp of 0·x), the points are exact (study/exact_intersections.h); for any other pair, typed
// expressions too, they are found numerically (study/numeric_intersections.h). Identical curves
// meet nowhere.
//
// The letters run A to Z, then A1 to Z1, A2 to Z2 and so on, curve by curve in the list's order:
// first the curve's own points by x (at one x zero, maximum or minimum, crossing with Oy), then
// where it meets each earlier visible curve, by that curve's place in the list, then by x. So a
// curve built last takes the letters after all those already given. A point at the place of an
// earlier one (within kSamePlace both ways) takes its letter and adds no dot.

struct SpecialValue {
    SpecialKind kind;
    // The curve's place in the list; for an intersection the later of the two.
    std::size_t curve = 0;
    // For an intersection, the earlier of the two.
    std::size_t other = 0;
    StudyNumber x;
    StudyNumber y;
    // Their values, worked out once.
    double x_value = 0;
    double y_value = 0;
    std::string letter;
    // Found numerically.
    bool approximate = false;
};

// One dot of the overlay and its letter.
struct LetteredDot {
    double x;
    double y;
    std::string letter;
};

// At most this many dots are drawn.
inline constexpr std::size_t kMostDots = 200;
// Points closer than this both ways are at one place.
inline constexpr double kSamePlace = 1e-6;

// "A", ..., "Z", "A1", ... for the index of a letter from 0.
std::string PointLetter(std::size_t index);

class FoundPoints {
  public:
    // No curves, no points.
    FoundPoints() = default;
    // Studies every visible curve and every pair of them. Once a stop is requested it ends
    // early, with some of the points: only for a search that is no longer wanted.
    explicit FoundPoints(const std::vector<Curve>& curves, std::stop_token stop = {});
    // The same points, taking from the cache what earlier finds worked out for the same curves
    // and pairs, and keeping there what this one works out.
    FoundPoints(const std::vector<Curve>& curves, PointsCache& cache, std::stop_token stop = {});

    const std::vector<Curve>& curves() const { return curves_; }
    // As the drawing works it out; nothing where the curve is not defined.
    std::optional<double> ValueAt(std::size_t curve, double x) const {
        return values_[curve].At(x);
    }

    // Every special point, in the order of their letters.
    const std::vector<SpecialValue>& Points() const { return points_; }
    // The points on one curve, its own and where it meets others, as places in Points(), by x
    // and at one x by kind; none for a hidden curve.
    const std::vector<std::size_t>& PointsOn(std::size_t curve) const { return on_curve_[curve]; }

    // One dot a letter, the first kMostDots of them.
    const std::vector<LetteredDot>& Dots() const { return dots_; }
    // How many dots were left out beyond kMostDots.
    std::size_t LeftOut() const { return left_out_; }

  private:
    void Find(PointsCache& cache, const std::stop_token& stop);
    void AddAll(std::size_t curve, std::size_t other, const PointsCache::FoundList& found);
    void Add(SpecialKind kind, std::size_t curve, std::size_t other, StudyNumber x, StudyNumber y,
             bool approximate);
    std::size_t LetterAt(double x, double y);

    std::vector<Curve> curves_;
    std::vector<CurveFunction> values_;
    std::vector<SpecialValue> points_;
    std::vector<std::vector<std::size_t>> on_curve_;
    std::vector<LetteredDot> dots_;
    // The place of every letter, and the letters by x.
    std::vector<LetteredDot> places_;
    std::multimap<double, std::size_t> letters_by_x_;
    std::size_t left_out_ = 0;
};
