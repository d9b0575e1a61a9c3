#include "study/expression_study.h"

#include "calc/brackets.h"
#include "calc/errors.h"
#include "plot/expression_curve.h"
#include "study/expression_scan.h"

namespace {

IntervalValue Of(const Stretch& s) {
    return {RoundedEnd{s.from}, RoundedEnd{s.to}, s.from_closed, s.to_closed};
}

std::vector<IntervalValue> Of(const std::vector<Stretch>& stretches) {
    std::vector<IntervalValue> intervals;
    for (const Stretch& s : stretches) {
        intervals.push_back(Of(s));
    }
    return intervals;
}

StudyValues NotWorkedOut(const std::string& message) {
    StudyValues v;
    v.exact = false;
    v.has_properties = false;
    v.note = kNotWorkedOut + message;
    return v;
}

}  // namespace

StudyValues ExpressionValues(const std::string& text, const ParameterValues& parameters,
                             char separator) {
    if (text.size() > ExpressionCurve::kMaxTextLength) {
        return NotWorkedOut(ExpressionCurve::kTooLongMessage);
    }
    if (!BracketsPair(text)) {
        return NotWorkedOut(kBracketMessage);
    }
    const ExpressionShape shape = ScanExpression(text, parameters, separator);
    if (!shape.error.empty()) {
        return NotWorkedOut(shape.error);
    }
    StudyValues v;
    v.exact = false;
    v.note = kApproximateNote;
    v.domain = Of(shape.domain);
    if (shape.range.size() == 1 && shape.range[0].from == shape.range[0].to) {
        v.single_value = Calculated{shape.range[0].from};
    } else {
        v.range = Of(shape.range);
    }
    v.parity = shape.parity;
    v.any_period = shape.constant.has_value();
    v.zero_everywhere = shape.constant && *shape.constant == 0;
    if (!v.zero_everywhere) {
        for (const double x : shape.zeros) {
            v.zeros.push_back(Approximate{x});
            v.points.push_back({PointKind::Zero, Approximate{x}, Calculated{0}});
        }
    }
    if (shape.y_intercept) {
        v.points.push_back({PointKind::YIntercept, Calculated{0}, Calculated{*shape.y_intercept}});
        v.y_intercept = v.points.back();
    }
    v.positive = Of(shape.positive);
    v.negative = Of(shape.negative);
    for (const auto& [stretch, trend] : shape.trends) {
        v.trends.push_back({Of(stretch), trend});
    }
    for (const Extremum& e : shape.extrema) {
        v.points.push_back({e.maximum ? PointKind::Maximum : PointKind::Minimum, Approximate{e.x},
                            Approximate{e.y}});
        v.extrema.push_back({e.maximum, Approximate{e.x}, Approximate{e.y}});
    }
    for (const double x : shape.poles) {
        v.asymptotes.push_back({"x", Approximate{x}});
    }
    return v;
}
