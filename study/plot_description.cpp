// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/plot_description.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "plot/curve_kinds.h"
#include "study/exact_studies.h"
#include "study/expression_study.h"
#include "study/properties.h"
#include "study/relation_answer.h"
#include "study/study.h"
#include "study/study_writer.h"

namespace {

// Builds the spoken Russian sentence of a curve and joins the sentences of the visible curves into
// one description. A sentence is the kind's name and formula, then either the reason why nothing
// more can be said or the results of a list of small functions chosen by family. Those functions
// read the finished study, and an empty result is skipped. Relations bypass the study and get
// their sentence from RelationCurveSentence. The describer keeps studies without the separator and
// sentences with it, so a new separator costs new text but no new study.
constexpr std::string_view kEverywhere = " на (-∞; +∞)";

// The exact values alone: "x = 1 ± √2 (≈ -0,414; 2,414)" is said "x = 1 ± √2".
std::string WithoutDecimals(std::string_view text) {
    // Matched together with its ≈, so the brackets of a point or an interval stay.
    constexpr std::string_view kOpen = " (≈";
    std::string out;
    for (std::size_t at = text.find(kOpen); at != std::string_view::npos; at = text.find(kOpen)) {
        const std::size_t close = text.find(')', at);
        // An unclosed bracket is kept: the rest of the text is added whole after the loop.
        if (close == std::string_view::npos) {
            break;
        }
        out += text.substr(0, at);
        text.remove_prefix(close + 1);
    }
    out += text;
    return out;
}

bool Nothing(std::string_view value) {
    return value.empty() || value == kNone;
}

// The first minimum or maximum in the order of the points, or null. It points into the study,
// which must outlive it.
const StudyPoint* Extremum(const Study& study) {
    const auto found = std::find_if(study.points.begin(), study.points.end(), [](const auto& p) {
        return p.kind == PointKind::Minimum || p.kind == PointKind::Maximum;
    });
    return found == study.points.end() ? nullptr : &*found;
}

// Each piece says one thing of the curve, or nothing.
using Piece = std::string (*)(const Curve&, const Study&);

std::string Trend(const Curve&, const Study& study) {
    std::string_view value = PropertyValue(study, &Properties::monotonicity);
    // Only the view is shortened, the study's own line stays whole: "возрастает на (-∞; +∞)" is
    // said "возрастает".
    if (value.ends_with(kEverywhere)) {
        value.remove_suffix(kEverywhere.size());
    }
    return Nothing(value) ? std::string() : std::string(value);
}

// Having no zeros is worth saying, so this piece is never empty.
std::string Zeros(const Curve&, const Study& study) {
    const std::string_view value = PropertyValue(study, &Properties::zeros);
    if (Nothing(value)) {
        return "нулей нет";
    }
    // One listed point is not enough for the singular: a text with ℤ or ∈ describes a set of
    // zeros.
    const bool one = std::count_if(study.points.begin(), study.points.end(),
                                   [](const auto& p) { return p.kind == PointKind::Zero; }) == 1 &&
                     value.find("ℤ") == std::string_view::npos &&
                     value.find("∈") == std::string_view::npos;
    return (one ? "нуль " : "нули ") + WithoutDecimals(value);
}

std::string CrossingWithOy(const Curve&, const Study& study) {
    const std::string_view value = PropertyValue(study, &Properties::y_intercept);
    return Nothing(value) ? std::string() : "пересекает ось Oy в точке " + std::string(value);
}

std::string Branches(const Curve&, const Study& study) {
    const StudyPoint* vertex = Extremum(study);
    if (!vertex) {
        return {};
    }
    return vertex->kind == PointKind::Minimum ? "ветви вверх" : "ветви вниз";
}

std::string Vertex(const Curve&, const Study& study) {
    const StudyPoint* vertex = Extremum(study);
    return vertex ? "вершина " + PointText(vertex->x, vertex->y) : std::string();
}

std::string Quadrants(const Curve& curve, const Study&) {
    // A coefficient of 0 would read as II and IV, but PiecesOf sends such a curve to the line's
    // pieces.
    return curve.source.coefficients[0] > 0 ? "ветви в I и III четвертях"
                                            : "ветви во II и IV четвертях";
}

std::string Asymptotes(const Curve&, const Study& study) {
    std::string value(PropertyValue(study, &Properties::asymptotes));
    if (Nothing(value)) {
        return {};
    }
    // The space matters: the comma of a decimal such as "0,5" has none after it and is not taken
    // for a break between asymptotes. "x = 0, y = 0" becomes "x = 0 и y = 0".
    const std::size_t comma = value.find(", ");
    if (comma == std::string::npos) {
        return "асимптота " + value;
    }
    return "асимптоты " + value.replace(comma, 2, " и ");
}

std::string Period(const Curve&, const Study& study) {
    const std::string_view value = PropertyValue(study, &Properties::periodicity);
    // Only a definite period is said; kNone and kAnyPeriod do not start this way.
    return value.starts_with("T =") ? "период " + std::string(value) : std::string();
}

std::string Range(const Curve&, const Study& study) {
    return "значения " + std::string(PropertyValue(study, &Properties::range));
}

std::string Extrema(const Curve&, const Study& study) {
    const std::string_view value = PropertyValue(study, &Properties::extrema);
    return Nothing(value) ? std::string() : WithoutDecimals(value);
}

std::string Approximately(const Curve&, const Study&) {
    // Qualifies the pieces said after it, so it has to stand first in its list.
    return "на отрезке [-10; 10] приближённо";
}

// What is said of each of the program's own kinds, in the order of Family; an added kind studied
// numerically is said as a typed function is. Made on first use, not at start-up.
struct PieceTable {
    // A constant, and a parabola with a = 0, are said as the lines they are.
    std::vector<Piece> line{Trend, Zeros, CrossingWithOy};
    // An added kind with an exact study of its own.
    std::vector<Piece> added_exact{Range, Zeros};
    // Indexed by the family's number, with the last row for curves that have no exact study.
    // Should kFamilyCount grow without a new row, back() would be an empty list. The first row
    // copies `line`, which must therefore be declared above.
    std::array<std::vector<Piece>, kFamilyCount + 1> families{{
        line,
        {Branches, Vertex, Zeros},
        {Quadrants, Asymptotes},
        {Period, Range, Zeros},
        {Period, Range, Zeros},
        {Trend, Zeros, Asymptotes},
        {Trend, CrossingWithOy, Asymptotes},
        {Approximately, Zeros, Extrema, Asymptotes},
    }};
};

const PieceTable& Pieces() {
    static const PieceTable table;
    return table;
}

const std::vector<Piece>& PiecesOf(const Curve& curve) {
    const PieceTable& pieces = Pieces();
    const auto place = std::size_t(curve.source.family);
    // Asked before the table is indexed, so that a family's number picks a row only where there is
    // an exact study.
    if (ExactStudyOf(curve.source.family) == nullptr) {
        return pieces.families.back();
    }
    if (place >= pieces.families.size()) {
        return pieces.added_exact;
    }
    // With a first coefficient of 0 a parabola y = 0·x² - 6 is the line y = -6, which has no
    // branches or vertex to name.
    const bool degenerate =
        curve.source.family != Family::Line && curve.source.coefficients[0] == 0;
    return degenerate ? pieces.line : pieces.families[place];
}

// Why there is nothing more to say of the curve, or nothing.
std::string Undefined(const Study& study) {
    // A study without lines gives the reason in its note. The note's opening and its full stop are
    // cut, since SentenceOf adds its own ending.
    if (study.lines.empty()) {
        std::string why = study.note;
        if (why.starts_with(kNotWorkedOut)) {
            why.erase(0, std::string_view(kNotWorkedOut).size());
        }
        if (why.ends_with('.')) {
            why.pop_back();
        }
        return "не вычисляется: " + why;
    }
    // Tested by its beginning, so a domain with more text after kNone counts too.
    if (PropertyValue(study, &Properties::domain).starts_with(kNone)) {
        return "не определён ни при каком x";
    }
    return {};
}

// The sentence of a curve from its study, written with the separator.
std::string SentenceOf(const Curve& curve, const Study& study) {
    // Spoken relies on the sentence opening with the name and one space, which it cuts off for a
    // derivative.
    std::string sentence =
        std::string(KindOf(curve.source.family).spoken_name) + " " + study.formula;
    if (const std::string why = Undefined(study); !why.empty()) {
        return sentence + ", " + why + ".";
    }
    for (const Piece piece : PiecesOf(curve)) {
        if (const std::string said = piece(curve, study); !said.empty()) {
            sentence += ", " + said;
        }
    }
    return sentence + ".";
}

}  // namespace

// Works everything out anew at each call; only PlotDescriber keeps results.
std::string CurveSentence(const Curve& curve, char separator) {
    if (curve.source.family == Family::Relation) {
        return RelationCurveSentence(curve, separator);
    }
    return SentenceOf(curve, StudyCurve(curve, separator));
}

namespace {

// A derivative row is named by its source's place in the list: "Производная графика 2: y = …".
std::string Spoken(const std::vector<Curve>& curves, const Curve& curve,
                   const std::string& sentence) {
    if (curve.source.derivative_of == 0) {
        return sentence;
    }
    // Searched in the whole list, hidden curves included, so the number said is the row's place in
    // the list and not its turn in the description.
    const auto source = std::find_if(curves.begin(), curves.end(), [&](const Curve& other) {
        return other.source.id == curve.source.derivative_of;
    });
    const std::string name = KindOf(curve.source.family).spoken_name;
    // The sentence stays as it is when the source has left the list or the kind's name does not
    // open it.
    if (source == curves.end() || sentence.rfind(name + " ", 0) != 0) {
        return sentence;
    }
    return (curve.source.derivative_order == 2 ? "Вторая производная графика "
                                               : "Производная графика ") +
           std::to_string(source - curves.begin() + 1) + ": " + sentence.substr(name.size() + 1);
}

}  // namespace

std::string PlotDescriber::DescribeVisible(const std::vector<Curve>& curves, char separator) {
    // A slider makes a new curve at every step; the old sentences go now and then.
    constexpr std::size_t kMostKept = 10'000;
    // Emptied only before the loop, so no iterator in use is lost. One call adds at most
    // kMostDescribed sentences, so the map can pass the limit by no more than 20.
    if (sentences_.size() > kMostKept) {
        sentences_.clear();
        studies_.clear();
    }
    std::string description;
    std::size_t described = 0;
    std::size_t others = 0;
    for (const Curve& curve : curves) {
        if (!curve.style.visible) {
            continue;
        }
        // Further visible curves are counted without being studied: of 23, 20 are described and
        // the ending says 3.
        if (described == kMostDescribed) {
            ++others;
            continue;
        }
        // The key leaves out the id and the derivative's source, so equal curves share one
        // sentence and the kept text must not mention either.
        CurveKey curve_key{curve.source.family, curve.source.coefficients, curve.source.expression,
                           curve.source.parameters};
        // Copies curve_key, which is still needed to look up the study.
        Key key{curve_key, separator};
        auto found = sentences_.find(key);
        if (found == sentences_.end() && curve.source.family == Family::Relation) {
            found =
                sentences_.emplace(std::move(key), RelationCurveSentence(curve, separator)).first;
        }
        if (found == sentences_.end()) {
            // Reached with a known curve when only the separator is new; the study is then taken
            // from studies_ and just written again.
            auto studied = studies_.find(curve_key);
            if (studied == studies_.end()) {
                studied = studies_.emplace(std::move(curve_key), study_(curve)).first;
            }
            const std::string sentence = SentenceOf(curve, WriteStudy(studied->second, separator));
            found = sentences_.emplace(std::move(key), sentence).first;
        }
        // The derivative's naming is added after the lookup, never kept, because the source's
        // number changes when rows move.
        description += (described++ > 0 ? " " : "") + Spoken(curves, curve, found->second);
    }
    if (others > 0) {
        description += " И ещё графиков: " + std::to_string(others) + ".";
    }
    return described == 0 ? kNoCurves : description;
}
