// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/found_points.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plot/window_plot.h"
#include "study/numeric_intersections.h"
#include "study/study_values.h"

namespace {

// Collects the special points of the visible curves and the places where those curves meet, and
// gives each place on the plot a letter. Find goes through the curves in order, taking a curve's
// own points and then its meetings with the visible curves before it, with the results held in a
// PointsCache. Each point goes through Add, which drops what is off the plot and asks LetterAt for
// the place, so points that coincide share a letter. Sorting and the choice of dots come last,
// once all points are in.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// sizeof also counts the closing null character, hence the -1.
constexpr std::size_t kLetters = sizeof kAlphabet - 1;

SpecialKind KindOf(PointKind kind, const Curve& curve) {
    switch (kind) {
        case PointKind::Zero:
            return SpecialKind::Zero;
        case PointKind::Maximum:
        case PointKind::Minimum:
            // Only an extremum of a parabola with a nonzero leading coefficient is a vertex; other
            // curves keep maximum and minimum.
            if (curve.source.family == Family::Parabola && curve.source.coefficients[0] != 0) {
                return SpecialKind::Vertex;
            }
            return kind == PointKind::Maximum ? SpecialKind::Maximum : SpecialKind::Minimum;
        case PointKind::YIntercept:
            break;
    }
    return SpecialKind::YIntercept;
}

// The study is a local value, so its points can be moved out. Exactness belongs to the study as a
// whole, so its points are all marked approximate or none is.
PointsCache::FoundList OwnPoints(const Curve& curve) {
    StudyValues study = StudyValuesOf(curve);
    PointsCache::FoundList found;
    for (PointValue& point : study.points) {
        found.push_back(
            {KindOf(point.kind, curve), std::move(point.x), std::move(point.y), !study.exact});
    }
    return found;
}

// Where two polynomials of degree two at most meet, exactly.
PointsCache::FoundList ExactFound(const Quadratic& p, const Quadratic& q) {
    PointsCache::FoundList found;
    for (SurdPoint& point : ExactMeetings(p, q)) {
        found.push_back({SpecialKind::Intersection, std::move(point.x), std::move(point.y), false});
    }
    return found;
}

PointsCache::FoundList NumericFound(const SampledCurve& p, const SampledCurve& q) {
    PointsCache::FoundList found;
    for (const MeetingPoint& point : NumericIntersections(p, q)) {
        found.push_back(
            {SpecialKind::Intersection, Approximate{point.x}, Approximate{point.y}, true});
    }
    return found;
}

}  // namespace

// After Z the letters start again with a number: 0 is A, 25 is Z, 26 is A1 and 52 is A2.
std::string PointLetter(std::size_t index) {
    std::string letter(1, kAlphabet[index % kLetters]);
    if (index >= kLetters) {
        letter += std::to_string(index / kLetters);
    }
    return letter;
}

FoundPoints::FoundPoints(const std::vector<Curve>& curves, std::stop_token stop)
    : curves_(curves), on_curve_(curves.size()) {
    PointsCache fresh;
    Find(fresh, stop);
}

FoundPoints::FoundPoints(const std::vector<Curve>& curves, PointsCache& cache, std::stop_token stop)
    : curves_(curves), on_curve_(curves.size()) {
    Find(cache, stop);
}

void FoundPoints::Find(PointsCache& cache, const std::stop_token& stop) {
    for (const Curve& curve : curves_) {
        // Built for hidden curves too, so that an index into values_ is also one into curves_.
        values_.emplace_back(curve.source);
    }
    PointsCache::Use use(cache);
    // An entry stays null until its visible curve is reached below, so the two lambdas may be
    // called only for such curves.
    std::vector<PointsCache::CurveResults*> results(curves_.size());
    const auto quadratic = [&](std::size_t curve) -> const std::optional<Quadratic>& {
        // The outer optional tells whether the curve was tested, the inner one whether it is a
        // quadratic, so a negative answer is remembered too.
        if (!results[curve]->quadratic) {
            results[curve]->quadratic = AsQuadratic(curves_[curve]);
        }
        return *results[curve]->quadratic;
    };
    const auto samples = [&](std::size_t curve) -> const SampledCurve& {
        if (!results[curve]->samples) {
            results[curve]->samples = std::make_shared<const SampledCurve>(curves_[curve]);
        }
        return *results[curve]->samples;
    };
    for (std::size_t later = 0; later < curves_.size(); ++later) {
        if (!curves_[later].style.visible) {
            continue;
        }
        results[later] = &use.Of(curves_[later]);
        if (!results[later]->own) {
            results[later]->own =
                std::make_shared<const PointsCache::FoundList>(OwnPoints(curves_[later]));
        }
        // An own point has no second curve; Add uses the 0 as an index only for an intersection.
        AddAll(later, 0, *results[later]->own);
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            // Asked before each pair. Stopping here skips Complete, the sorting and the dots.
            if (stop.stop_requested()) {
                return;
            }
            if (!curves_[earlier].style.visible) {
                continue;
            }
            AddAll(later, earlier, use.Meetings(curves_[later], curves_[earlier], [&] {
                const std::optional<Quadratic>& p = quadratic(later);
                const std::optional<Quadratic>& q = quadratic(earlier);
                // Curves are sampled only when at least one of the two is not a quadratic.
                return p && q ? ExactFound(*p, *q) : NumericFound(samples(later), samples(earlier));
            }));
        }
    }
    use.Complete();
    for (std::vector<std::size_t>& on_curve : on_curve_) {
        // Sorts indices and leaves points_ in place, since the indices stored for other curves
        // refer to it. At equal x the kind decides.
        std::sort(on_curve.begin(), on_curve.end(), [this](std::size_t a, std::size_t b) {
            return std::pair(points_[a].x_value, points_[a].kind) <
                   std::pair(points_[b].x_value, points_[b].kind);
        });
    }
    // Taking the smaller number keeps the unsigned subtraction from wrapping. With three places
    // over kMostDots, left_out_ is 3 and the last three get no dot, though their points keep their
    // letters.
    left_out_ = places_.size() - std::min(places_.size(), kMostDots);
    dots_.assign(places_.begin(), places_.end() - std::ptrdiff_t(left_out_));
}

void FoundPoints::AddAll(std::size_t curve, std::size_t other,
                         const PointsCache::FoundList& found) {
    for (const PointsCache::Found& point : found) {
        // x and y are copied, not moved, because the list may belong to the cache.
        Add(point.kind, curve, other, point.x, point.y, point.approximate);
    }
}

void FoundPoints::Add(SpecialKind kind, std::size_t curve, std::size_t other, StudyNumber x,
                      StudyNumber y, bool approximate) {
    // Worked out first, because x and y are moved away when the point is stored.
    const double x_value = NumberValue(x);
    const double y_value = NumberValue(y);
    if (!OnPlot(x_value, y_value)) {
        return;
    }
    // The size before push_back is the index the new point will have. An intersection is entered
    // under both curves.
    on_curve_[curve].push_back(points_.size());
    if (kind == SpecialKind::Intersection) {
        on_curve_[other].push_back(points_.size());
    }
    points_.push_back({kind, curve, other, std::move(x), std::move(y), x_value, y_value,
                       PointLetter(LetterAt(x_value, y_value)), approximate});
}

// Returns the index of a place within kSamePlace of the point in both x and y, or adds a new one.
// The map narrows the search by x, and y is then compared. A new place takes the next index, so
// letters follow the order in which places are found.
std::size_t FoundPoints::LetterAt(double x, double y) {
    const auto end = letters_by_x_.upper_bound(x + kSamePlace);
    for (auto it = letters_by_x_.lower_bound(x - kSamePlace); it != end; ++it) {
        if (std::fabs(places_[it->second].y - y) <= kSamePlace) {
            return it->second;
        }
    }
    const std::size_t index = places_.size();
    places_.push_back({x, y, PointLetter(index)});
    letters_by_x_.emplace(x, index);
    return index;
}
