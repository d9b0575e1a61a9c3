// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "plot/curve.h"
#include "study/found_points.h"
#include "study/study.h"
#include "study/written_value.h"

// The special points of the plot written with a separator: the window draws them as lettered
// dots, the study dialog lists the letters with their values, and a trace point stops on them.
// The points are found once (study/found_points.h); a change of separator writes them again.

struct SpecialPoint {
    SpecialKind kind;
    // The curve's place in the list; for an intersection the later of the two.
    std::size_t curve = 0;
    // For an intersection, the earlier of the two.
    std::size_t other = 0;
    WrittenValue x;
    WrittenValue y;
    std::string letter;
    // Found numerically.
    bool approximate = false;
};

class PlotPoints {
  public:
    // No curves, no points.
    PlotPoints();
    // Finds the points of the curves and writes them with the separator. Once a stop is
    // requested it ends early, with some of the points: only for a search that is no longer
    // wanted.
    PlotPoints(const std::vector<Curve>& curves, char separator, std::stop_token stop = {});
    // The points found written with the separator, finding nothing.
    static PlotPoints Written(std::shared_ptr<const FoundPoints> found, char separator);

    // The points as found, to be written again with another separator.
    const std::shared_ptr<const FoundPoints>& Found() const { return found_; }
    const std::vector<Curve>& curves() const { return found_->curves(); }
    char separator() const { return separator_; }

    // As the curve list writes it, with the separator: "y=0,5x²-6".
    const std::string& Formula(std::size_t curve) const { return formulas_[curve]; }
    // As the drawing works it out; nothing where the curve is not defined.
    std::optional<double> ValueAt(std::size_t curve, double x) const {
        return found_->ValueAt(curve, x);
    }

    // Every special point, in the order of their letters.
    const std::vector<SpecialPoint>& Points() const { return points_; }
    // The points on one curve, its own and where it meets others, as places in Points(), by x
    // and at one x by kind; none for a hidden curve.
    const std::vector<std::size_t>& PointsOn(std::size_t curve) const {
        return found_->PointsOn(curve);
    }

    // One dot a letter, the first kMostDots of them.
    const std::vector<LetteredDot>& Dots() const { return found_->Dots(); }
    // How many dots were left out beyond kMostDots.
    std::size_t LeftOut() const { return found_->LeftOut(); }

  private:
    void Write(std::shared_ptr<const FoundPoints> found, char separator);

    std::shared_ptr<const FoundPoints> found_;
    char separator_ = '.';
    std::vector<std::string> formulas_;
    std::vector<SpecialPoint> points_;
};
