/*
 * Turns a numeric scan of a typed expression into a written study. StudyExpression rejects text
 * that is too long or has unpaired brackets, then runs ScanExpression once and words the resulting
 * shape. Writer turns the scan's doubles into number texts and intervals with the caller's decimal
 * separator. Study points and property texts are built together, and PropertyLines makes the final
 * lines. A rejected text or a scan error leaves through NotWorkedOut with a note and no lines.
 */
#include "study/expression_study.h"

#include <cmath>

#include "calc/brackets.h"
#include "calc/errors.h"
#include "plot/expression_curve.h"
#include "study/expression_scan.h"
#include "study/number_format.h"

namespace {

class Writer {
  public:
    explicit Writer(char separator) : separator_(separator) {}

    std::string End(double x) const {
        if (std::isinf(x)) {
            return x < 0 ? kMinusInfinity : kPlusInfinity;
        }
        return RoundedText(x, separator_);
    }

    Interval Of(const Stretch& s) const {
        return {End(s.from), End(s.to), s.from_closed, s.to_closed};
    }

    std::vector<Interval> Of(const std::vector<Stretch>& stretches) const {
        std::vector<Interval> intervals;
        for (const Stretch& s : stretches) {
            intervals.push_back(Of(s));
        }
        return intervals;
    }

    WrittenValue Found(double value) const { return WriteApproximate(value, separator_); }

    // A value the calculator gave: exact as long as rounding it loses nothing.
    WrittenValue Given(double value) const {
        WrittenValue written = Found(value);
        // Compares the rounded text with the full text of the same number. If they match, nothing
        // was lost and the decimal also serves as the exact form; otherwise the value stays
        // approximate.
        if (written.decimal == NumberText(value, separator_)) {
            written.exact = written.decimal;
        }
        return written;
    }

  private:
    char separator_;
};

Study NotWorkedOut(const std::string& message) {
    Study study;
    study.exact = false;
    study.note = kNotWorkedOut + message;
    return study;
}

}  // namespace

Study StudyExpression(const std::string& text, const ParameterValues& parameters, char separator) {
    // Both checks return before the scan, which evaluates the text hundreds of times. Length goes
    // first, so the bracket check also never meets an overlong text.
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
    const Writer w(separator);
    Study study;
    study.exact = false;
    study.note = kApproximateNote;
    Properties p;
    const std::string domain = UnionText(w.Of(shape.domain));
    p.domain = "x ∈ " + domain;
    // An expression with a single value c gives [c; c] for each piece of its domain, and the scan
    // merges touching stretches. One stretch with equal ends therefore remains even when the
    // domain has gaps, and it is written as an equation.
    const bool single_value = shape.range.size() == 1 && shape.range[0].from == shape.range[0].to;
    p.range = single_value ? Equation("y", w.Given(shape.range[0].from))
                           : "y ∈ " + UnionText(w.Of(shape.range));
    p.parity = ParityText(shape.parity);
    p.periodicity = shape.constant ? kAnyPeriod : kNone;

    // The scan seeks no zeros for a constant, so a constant 0 takes the whole domain here. Any
    // other constant has an empty list and ends as kNone.
    if (shape.constant && *shape.constant == 0) {
        p.zeros = p.domain;
    } else {
        for (const double x : shape.zeros) {
            study.points.push_back({PointKind::Zero, w.Found(x), w.Given(0)});
            p.zeros += (p.zeros.empty() ? "" : "; ") + Equation("x", study.points.back().x);
        }
    }
    p.zeros = p.zeros.empty() ? kNone : p.zeros;

    // Empty when the middle sample, x = 0, could not be worked out.
    if (shape.y_intercept) {
        study.points.push_back({PointKind::YIntercept, w.Given(0), w.Given(*shape.y_intercept)});
        p.y_intercept = PointText(study.points.back().x, study.points.back().y);
    } else {
        p.y_intercept = kNone;
    }
    p.sign = SignText(w.Of(shape.positive), w.Of(shape.negative));

    std::vector<TrendPiece> trends;
    for (const auto& [stretch, trend] : shape.trends) {
        trends.push_back({w.Of(stretch), trend});
    }
    p.monotonicity = MonotonicityText(trends);

    for (const Extremum& e : shape.extrema) {
        // The point goes in first because the text below reads its numbers back from
        // points.back(), which keeps the two worded alike.
        study.points.push_back(
            {e.maximum ? PointKind::Maximum : PointKind::Minimum, w.Found(e.x), w.Found(e.y)});
        p.extrema +=
            (p.extrema.empty() ? "" : "; ") + std::string(e.maximum ? "максимум " : "минимум ") +
            Equation("y", study.points.back().y) + " при " + Equation("x", study.points.back().x);
    }
    p.extrema = p.extrema.empty() ? kNone : p.extrema;

    for (const double x : shape.poles) {
        p.asymptotes += (p.asymptotes.empty() ? "" : ", ") + Equation("x", w.Found(x));
    }
    p.asymptotes = p.asymptotes.empty() ? kNone : p.asymptotes;

    study.lines = PropertyLines(p);
    return study;
}
