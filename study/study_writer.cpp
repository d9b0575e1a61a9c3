// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/study_writer.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <variant>

namespace {

// Turns a finished StudyValues into the Study that is shown, with its formula, note, labelled
// lines and points, and computes no mathematics of its own. WriteStudy wraps the separator in a
// Writer and hands it down, so the numbers of one study are written with the same separator.
// Written fills a Properties record, PropertyLines makes labelled lines of it, and the derivative
// and convexity lines are then put in by searching for the labels of their neighbours. The word
// kNone marks an empty result: Joined returns it, and ConvexityLines compares against it before
// adding a suffix.
constexpr char kEveryInteger[] = ", n ∈ ℤ";
constexpr char kNotFound[] = "точно не найдено";

// Binds the separator once, so the helpers take a Writer instead of passing a char to each call.
// The overloads of Of mirror the value types: interval, list of intervals, point.
class Writer {
  public:
    explicit Writer(char separator) : separator_(separator) {}

    WrittenValue operator()(const StudyNumber& number) const {
        return WriteNumber(number, separator_);
    }

    Interval Of(const IntervalValue& interval) const {
        return {EndText((*this)(interval.from)), EndText((*this)(interval.to)),
                interval.from_closed, interval.to_closed};
    }

    std::vector<Interval> Of(const std::vector<IntervalValue>& intervals) const {
        std::vector<Interval> written;
        for (const IntervalValue& interval : intervals) {
            written.push_back(Of(interval));
        }
        return written;
    }

    StudyPoint Of(const PointValue& point) const {
        return {point.kind, (*this)(point.x), (*this)(point.y)};
    }

    char separator() const { return separator_; }

  private:
    char separator_;
};

// The parts joined, or "нет" without any.
std::string Joined(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (const std::string& part : parts) {
        // The separator goes in only once the text has something in it, so "x = 1" and "x = 2"
        // with "; " give "x = 1; x = 2" with nothing trailing.
        text += (text.empty() ? "" : std::string(between)) + part;
    }
    return text.empty() ? kNone : text;
}

// The cases are tried in order of precedence: zero everywhere, then the root pair, then the single
// zeros. The first returns the domain text as it stands, so the caller must have finished writing
// the domain before this call.
std::string Zeros(const StudyValues& v, const std::string& domain, const Writer& w) {
    if (v.zero_everywhere) {
        return domain;
    }
    if (v.root_pair) {
        return RootPairEquation("x", v.root_pair->centre, v.root_pair->offset,
                                v.root_pair->radicand, w.separator());
    }
    std::vector<std::string> zeros;
    for (const StudyNumber& x : v.zeros) {
        zeros.push_back(Equation("x", w(x)));
    }
    return Joined(zeros, "; ");
}

Properties Written(const StudyValues& v, const Writer& w) {
    Properties p;
    if (!v.nowhere_defined.empty()) {
        // Each field gets the same word, so their order does not matter here. The domain is then
        // overwritten with the reason, and the early return keeps the suffixes below from being
        // added to these lines.
        p = {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        p.domain = v.nowhere_defined;
        return p;
    }
    // Empty when nothing repeats, so it can be appended below without a condition.
    const std::string every_integer = v.every_integer ? kEveryInteger : "";
    p.domain = "x ∈ " + UnionText(w.Of(v.domain));
    // Excluded points, where there are some, replace the interval form written just above.
    if (!v.domain_excluded.empty()) {
        std::vector<std::string> excluded;
        bool family = false;
        for (const StudyNumber& x : v.domain_excluded) {
            excluded.push_back("x ≠ " + ValueText(w(x)));
            // One family among the excluded points is enough for the suffix, which is added once
            // after the joined list and not after each point.
            family = family || std::holds_alternative<PiFamily>(x) ||
                     (std::holds_alternative<ExactForm>(x) &&
                      UsesEveryInteger(std::get<ExactForm>(x).form));
        }
        p.domain = Joined(excluded, "; ") + (family ? kEveryInteger : "");
    }
    // A single value takes precedence, and the range intervals are then not looked at.
    p.range =
        v.single_value ? Equation("y", w(*v.single_value)) : "y ∈ " + UnionText(w.Of(v.range));
    p.parity = ParityText(v.parity);
    p.periodicity = v.period ? Equation("T", w(*v.period)) : v.any_period ? kAnyPeriod : kNone;
    // The two flags select one suffix between them, so it is not written twice when both are set.
    p.zeros = Zeros(v, p.domain, w) + (v.zeros_every_integer ? kEveryInteger : every_integer);
    p.y_intercept =
        v.y_intercept ? PointText(w(v.y_intercept->x), w(v.y_intercept->y)) : std::string(kNone);
    p.sign = SignText(w.Of(v.positive), w.Of(v.negative)) + every_integer;
    std::vector<TrendPiece> trends;
    for (const TrendValue& piece : v.trends) {
        trends.push_back({w.Of(piece.interval), piece.trend});
    }
    p.monotonicity = MonotonicityText(trends) + every_integer;
    std::vector<std::string> extrema;
    for (const ExtremumValue& e : v.extrema) {
        // Reads as "максимум y = 4 при x = 1"; the value comes before the place.
        extrema.push_back(std::string(e.maximum ? "максимум " : "минимум ") +
                          Equation("y", w(e.y)) + " при " + Equation("x", w(e.x)));
    }
    p.extrema = Joined(extrema, "; ");
    std::vector<std::string> asymptotes;
    for (const AsymptoteValue& a : v.asymptotes) {
        asymptotes.push_back(Equation(a.name, w(a.at)) + a.side);
    }
    p.asymptotes = Joined(asymptotes, ", ");
    const bool family_asymptote =
        std::any_of(v.asymptotes.begin(), v.asymptotes.end(), [](const auto& a) {
            return std::holds_alternative<PiFamily>(a.at) ||
                   (std::holds_alternative<ExactForm>(a.at) &&
                    UsesEveryInteger(std::get<ExactForm>(a.at).form));
        });
    p.asymptotes += family_asymptote ? kEveryInteger : "";
    // Each entry is a pointer to a member of Properties, so the finished line is changed in place.
    // This has to come after the suffixes, which then stay inside the marked text: "y ∈ [0; 1]"
    // becomes "≈ y ∈ [0; 1] (точно не найдено)". A line that already holds "≈" gets only the words
    // in brackets.
    for (std::string Properties::*line : v.not_exact) {
        std::string& value = p.*line;
        value = (value.find("≈") == std::string::npos ? "≈ " : "") + value + " (" + kNotFound + ")";
    }
    return p;
}

// "вниз на …; вверх на …" and the inflection points.
std::pair<std::string, std::string> ConvexityLines(const ConvexityValue& c, const Writer& w) {
    std::vector<std::string> down;
    std::vector<std::string> up;
    // Pairs each source list with its target, so one loop body writes both directions.
    for (const auto& [from, to] : {std::pair{&c.down, &down}, std::pair{&c.up, &up}}) {
        for (const IntervalValue& interval : *from) {
            to->push_back(IntervalText(w.Of(interval)));
        }
    }
    std::vector<std::string> points;
    for (const StudyNumber& x : c.inflections) {
        points.push_back(Equation("x", w(x)));
    }
    const std::string every_integer = c.every_integer ? kEveryInteger : "";
    const std::string convexity = ConvexityText(down, up);
    const std::string inflections = Joined(points, "; ");
    // The suffix is left off the word for "none", which would otherwise claim to repeat for every
    // integer.
    return {convexity == kNone ? convexity : convexity + every_integer,
            inflections == kNone ? inflections : inflections + every_integer};
}

}  // namespace

Study WriteStudy(const StudyValues& values, char separator) {
    const Writer w(separator);
    Study study;
    study.formula = StudyFormula(values.curve, separator);
    study.note = values.note;
    study.exact = values.exact;
    // Without properties the study still carries its formula, note, exact flag and points; only
    // the lines stay empty.
    if (values.has_properties) {
        study.lines = PropertyLines(Written(values, w));
        if (values.derivative) {
            // Before the monotonicity that follows from it.
            auto at = study.lines.begin();
            // The label must match the text PropertyLines gives that line. If it is not found, the
            // search stops at the end and the new line is appended.
            while (at != study.lines.end() && at->label != "Монотонность") {
                ++at;
            }
            study.lines.insert(at, {kDerivativeLabel, "y′ = " + ValueText(w(*values.derivative))});
        }
        if (values.convexity) {
            // After the extrema, before the asymptotes.
            auto at = study.lines.begin();
            while (at != study.lines.end() && at->label != "Асимптоты") {
                ++at;
            }
            const auto [convexity, inflections] = ConvexityLines(*values.convexity, w);
            // The inflection line goes in first and the convexity line is then inserted in front
            // of it, so convexity is read first. The iterator is taken again from insert because
            // the old one may no longer be valid.
            at = study.lines.insert(at, {kInflectionLabel, inflections});
            study.lines.insert(at, {kConvexityLabel, convexity});
        }
    }
    for (const PointValue& point : values.points) {
        study.points.push_back(w.Of(point));
    }
    return study;
}
