// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_values.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "study/exact_studies.h"
#include "study/expression_study.h"
#include "study/typed_study.h"

StudyValues StudyValuesOf(const Curve& curve) {
    const ExactStudy exact_study = ExactStudyOf(curve.source.family);
    StudyValues values = exact_study != nullptr ? exact_study(curve) : NumericValues(curve);
    if (exact_study == nullptr) {
        if (std::optional<StudyValues> exact = KeptTypedValues(curve.source, values)) {
            values = std::move(*exact);
        }
    }
    values.curve = curve;
    // By x; at one x, in the order of the kinds. Each x is worked out once: an exact one costs.
    std::vector<std::pair<std::pair<double, PointKind>, std::size_t>> order;
    for (std::size_t i = 0; i < values.points.size(); ++i) {
        order.push_back({{NumberValue(values.points[i].x), values.points[i].kind}, i});
    }
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<PointValue> points;
    for (const auto& [key, i] : order) {
        points.push_back(std::move(values.points[i]));
    }
    values.points = std::move(points);
    return values;
}
