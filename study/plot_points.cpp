// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/plot_points.h"

#include <utility>

#include "study/study.h"
#include "study/study_number.h"

// Brings each way of making the plot's points to Write, which turns a shared set of found points
// into text; another separator can reuse that set without a new search.
PlotPoints::PlotPoints() {
    Write(std::make_shared<const FoundPoints>(), '.');
}

PlotPoints::PlotPoints(const std::vector<Curve>& curves, char separator, std::stop_token stop) {
    Write(std::make_shared<const FoundPoints>(curves, std::move(stop)), separator);
}

PlotPoints PlotPoints::Written(std::shared_ptr<const FoundPoints> found, char separator) {
    PlotPoints points;
    points.Write(std::move(found), separator);
    return points;
}

void PlotPoints::Write(std::shared_ptr<const FoundPoints> found, char separator) {
    // Replaced first, as both loops below read through it; it must not be null. They keep its
    // order, so places from PointsOn fit points_.
    found_ = std::move(found);
    separator_ = separator;
    formulas_.clear();
    points_.clear();
    for (const Curve& curve : found_->curves()) {
        formulas_.push_back(StudyFormula(curve, separator));
    }
    points_.reserve(found_->Points().size());
    for (const SpecialValue& p : found_->Points()) {
        points_.push_back({p.kind, p.curve, p.other, WriteNumber(p.x, separator),
                           WriteNumber(p.y, separator), p.letter, p.approximate});
    }
}
