// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "plot/curve.h"
#include "study/study_values.h"

// What a screen reader hears of the plot: a sentence a curve, from its study, with the exact
// values alone, as a pupil says them aloud.

// "Парабола y=0,5x²-6, ветви вверх, вершина (0; -6), нули x = ±2√3."
std::string CurveSentence(const Curve& curve, char separator);

// Nobody listens to more sentences than this at once; the rest are counted.
constexpr std::size_t kMostDescribed = 20;

// Keeps each curve's sentence, so that describing the plot again after a change studies only the
// curves the change made: a typed function's study takes up to a millisecond. A change of the
// separator writes the studies again.
class PlotDescriber {
  public:
    // `study` studies a curve; a test counts the studies so.
    explicit PlotDescriber(std::function<StudyValues(const Curve&)> study = StudyValuesOf)
        : study_(std::move(study)) {}

    // The sentences of the first kMostDescribed visible curves in the list's order, then "И ещё
    // графиков: N." for the others; "Графиков нет." when none is visible.
    std::string Describe(const std::vector<Curve>& curves, char separator) {
        // Said without the describer's code, which an empty window need not load.
        const bool none = std::none_of(curves.begin(), curves.end(),
                                       [](const Curve& curve) { return curve.style.visible; });
        return none ? kNoCurves : DescribeVisible(curves, separator);
    }

  private:
    static constexpr char kNoCurves[] = "Графиков нет.";
    std::string DescribeVisible(const std::vector<Curve>& curves, char separator);

    // What the study reads of a curve.
    using CurveKey = std::tuple<Family, Coefficients, std::string, ParameterValues>;
    using Key = std::pair<CurveKey, char>;
    std::function<StudyValues(const Curve&)> study_;
    std::map<CurveKey, StudyValues> studies_;
    std::map<Key, std::string> sentences_;
};
