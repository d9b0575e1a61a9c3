// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/expression_study.h"

#include <cmath>
#include <limits>
#include <optional>

#include "calc/brackets.h"
#include "calc/errors.h"
#include "plot/curve_formula.h"
#include "plot/curve_function.h"
#include "plot/curve_kinds.h"
#include "plot/expression_curve.h"
#include "study/expression_scan.h"

namespace {

// Studies a curve numerically and turns what the scan finds into the study's values. A typed text
// is tested first, then the scan calls a wrapper round the curve's function that makes a gap of
// every failed or unusable value, and last the shape is copied over part by part. A faulty text,
// or a shape with no value at any sample, ends early in a study without properties. The x of a
// zero, an extremum or a pole goes over as Approximate, while interval ends become RoundedEnd.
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

// Why a typed text cannot be worked out before it is read, or nothing. It is checked as the plot
// draws it, so that the study's values are the plot's.
std::optional<std::string> TextFault(const Curve& curve) {
    // A kind with a value function has no typed text to test.
    if (KindOf(curve.source.family).value != nullptr) {
        return std::nullopt;
    }
    const std::string text = TypedExpression(curve, kKeptDecimalSeparator);
    if (text.size() > ExpressionCurve::kMaxTextLength) {
        return ExpressionCurve::kTooLongMessage;
    }
    if (!BracketsPair(text)) {
        return kBracketMessage;
    }
    return std::nullopt;
}

}  // namespace

StudyValues NumericValues(const Curve& curve) {
    // Tested before the CurveFunction is built, so a faulty text returns with its own message and
    // nothing is sampled.
    if (const std::optional<std::string> fault = TextFault(curve)) {
        return NotWorkedOut(*fault);
    }
    const CurveFunction function(curve.source);
    std::string first_error;
    const SampledFunction sampled = [&](double x) -> std::optional<double> {
        try {
            const Extended y = function.Value(x);
            // Extended may reach beyond double, so the size is compared before the cast. A larger
            // value counts as a gap, as NaN and infinity do.
            if (std::isfinite(y) && std::fabs(y) <= std::numeric_limits<double>::max()) {
                return static_cast<double>(y);
            }
        } catch (const ProgramError& e) {
            // The first message is kept and later ones are dropped, since the note has room for
            // one.
            if (first_error.empty()) {
                first_error = e.what();
            }
        }
        return std::nullopt;
    };
    const ExpressionShape shape = ScanFunction(sampled);
    if (shape.nowhere) {
        return NotWorkedOut(first_error);
    }
    StudyValues v;
    v.exact = false;
    v.note = kApproximateNote;
    v.domain = Of(shape.domain);
    // One stretch with equal ends is a single value: [3; 3] gives single_value 3 and leaves
    // v.range empty.
    if (shape.range.size() == 1 && shape.range[0].from == shape.range[0].to) {
        v.single_value = Calculated{shape.range[0].from};
    } else {
        v.range = Of(shape.range);
    }
    v.parity = shape.parity;
    v.any_period = shape.constant.has_value();
    v.zero_everywhere = shape.constant && *shape.constant == 0;
    // When every sample is 0, zero_everywhere says it all, and no separate zeros are listed.
    if (!v.zero_everywhere) {
        for (const double x : shape.zeros) {
            v.zeros.push_back(Approximate{x});
            v.points.push_back({PointKind::Zero, Approximate{x}, Calculated{0}});
        }
    }
    if (shape.y_intercept) {
        v.points.push_back({PointKind::YIntercept, Calculated{0}, Calculated{*shape.y_intercept}});
        // Copies the point just pushed, so nothing may be pushed between the two lines.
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
