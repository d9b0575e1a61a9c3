#include "study/found_points.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "study/numeric_intersections.h"
#include "study/plot_columns.h"
#include "study/study_values.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::size_t kLetters = sizeof kAlphabet - 1;

SpecialKind KindOf(PointKind kind, const Curve& curve) {
    switch (kind) {
        case PointKind::Zero:
            return SpecialKind::Zero;
        case PointKind::Maximum:
        case PointKind::Minimum:
            if (curve.family == Family::Parabola && curve.coefficients[0] != 0) {
                return SpecialKind::Vertex;
            }
            return kind == PointKind::Maximum ? SpecialKind::Maximum : SpecialKind::Minimum;
        case PointKind::YIntercept:
            break;
    }
    return SpecialKind::YIntercept;
}

}  // namespace

std::string PointLetter(std::size_t index) {
    std::string letter(1, kAlphabet[index % kLetters]);
    if (index >= kLetters) {
        letter += std::to_string(index / kLetters);
    }
    return letter;
}

// The curves' samples for the numeric search, each worked out when a pair first needs it.
class FoundPoints::Samples {
  public:
    explicit Samples(const std::vector<Curve>& curves) : curves_(curves), sampled_(curves.size()) {}

    const SampledCurve& Of(std::size_t curve) {
        if (!sampled_[curve]) {
            sampled_[curve].emplace(curves_[curve]);
        }
        return *sampled_[curve];
    }

  private:
    const std::vector<Curve>& curves_;
    std::vector<std::optional<SampledCurve>> sampled_;
};

FoundPoints::FoundPoints(const std::vector<Curve>& curves, std::stop_token stop)
    : curves_(curves), quadratics_(curves.size()), on_curve_(curves.size()) {
    for (const Curve& curve : curves_) {
        values_.emplace_back(curve);
    }
    Samples samples(curves_);
    for (std::size_t later = 0; later < curves_.size(); ++later) {
        if (!curves_[later].visible) {
            continue;
        }
        quadratics_[later] = AsQuadratic(curves_[later]);
        AddCurvePoints(later);
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (stop.stop_requested()) {
                return;
            }
            if (curves_[earlier].visible) {
                AddIntersections(earlier, later, samples);
            }
        }
    }
    for (std::vector<std::size_t>& on_curve : on_curve_) {
        std::sort(on_curve.begin(), on_curve.end(), [this](std::size_t a, std::size_t b) {
            return std::pair(points_[a].x_value, points_[a].kind) <
                   std::pair(points_[b].x_value, points_[b].kind);
        });
    }
    left_out_ = places_.size() - std::min(places_.size(), kMostDots);
    dots_.assign(places_.begin(), places_.end() - std::ptrdiff_t(left_out_));
}

void FoundPoints::AddCurvePoints(std::size_t curve) {
    const StudyValues study = StudyValuesOf(curves_[curve]);
    for (const PointValue& point : study.points) {
        Add(KindOf(point.kind, curves_[curve]), curve, 0, point.x, point.y, !study.exact);
    }
}

void FoundPoints::AddIntersections(std::size_t earlier, std::size_t later, Samples& samples) {
    const std::optional<Quadratic>& p = quadratics_[later];
    const std::optional<Quadratic>& q = quadratics_[earlier];
    if (p && q) {
        for (const SurdPoint& point : ExactMeetings(*p, *q)) {
            Add(SpecialKind::Intersection, later, earlier, point.x, point.y, false);
        }
        return;
    }
    for (const MeetingPoint& point : NumericIntersections(samples.Of(later), samples.Of(earlier))) {
        Add(SpecialKind::Intersection, later, earlier, Approximate{point.x}, Approximate{point.y},
            true);
    }
}

void FoundPoints::Add(SpecialKind kind, std::size_t curve, std::size_t other, StudyNumber x,
                      StudyNumber y, bool approximate) {
    const double x_value = NumberValue(x);
    const double y_value = NumberValue(y);
    if (!OnPlot(x_value, y_value)) {
        return;
    }
    on_curve_[curve].push_back(points_.size());
    if (kind == SpecialKind::Intersection) {
        on_curve_[other].push_back(points_.size());
    }
    points_.push_back({kind, curve, other, std::move(x), std::move(y), x_value, y_value,
                       PointLetter(LetterAt(x_value, y_value)), approximate});
}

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
