// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/interval_method.h"

#include <algorithm>

#include "study/exact_relation.h"
#include "study/rational_quotient.h"
#include "study/written_value.h"

namespace {

// A side that is one number or one letter needs no brackets after a minus.
bool IsSingleTerm(const std::string& text) {
    // A text such as "sin(x)" passes the first test, having no operator or space; "(x + 2)" passes
    // the second, its sole '(' being the one closed at the end. "(x + 1)(x + 2)" also begins and
    // ends with a bracket, but its two '(' rule it out.
    return (text.find_first_of("+-*/^ ") == std::string::npos &&
            text.find("−") == std::string::npos) ||
           (text.front() == '(' && text.back() == ')' &&
            std::count(text.begin(), text.end(), '(') == 1);
}

std::string DifferenceText(const RelationText& relation) {
    // Only the exact text "0" is dropped. Otherwise the right side is bracketed unless it is a
    // single term, so that the minus applies to all of it: "x^2" and "x + 2" give "x^2 − (x + 2)".
    // The left side needs no brackets before a minus.
    if (relation.right == "0") {
        return relation.left;
    }
    return relation.left + " − " +
           (IsSingleTerm(relation.right) ? relation.right : "(" + relation.right + ")");
}

std::string PointsText(const std::vector<CriticalPoint>& points,
                       const std::optional<mpq_class>& period, char separator) {
    SolutionSet set{{}, period};
    for (const CriticalPoint& point : points) {
        // A point is a piece closed at both ends with the same number twice, which lets
        // SolutionText write points, with their period, the way it writes an answer.
        set.pieces.push_back({{point.number, true}, {point.number, true}});
    }
    return set.pieces.empty() ? "нет" : SolutionText(set, separator);
}

std::string RegionAnswer(const RelationText& relation) {
    // Read only in the default branch, where the equality signs are already dealt with, so
    // whatever is not greater is less.
    const bool above =
        relation.sign == RelationSign::Greater || relation.sign == RelationSign::GreaterEqual;
    switch (relation.sign) {
        case RelationSign::Equal:
            return "точки графика y = " + relation.right;
        case RelationSign::NotEqual:
            return "точки плоскости вне графика y = " + relation.right;
        default:
            return std::string("точки плоскости ") + (above ? "выше" : "ниже") +
                   " графика y = " + relation.right +
                   (IsClosed(relation.sign) ? ", граница входит" : ", граница не входит");
    }
}

}  // namespace

// With every sign set to 0, f = 0 holds wherever f is defined, so the solver of the answer also
// yields the domain. The defined flags and the period must stay as they are; the work is done on a
// copy because the caller still needs the real signs.
SolutionSet DomainOf(const DifferenceSigns& signs) {
    DifferenceSigns defined = signs;
    for (SignStretch& stretch : defined.stretches) {
        stretch.sign = 0;
    }
    for (CriticalPoint& point : defined.points) {
        point.sign = 0;
    }
    return SolveSigns(defined, RelationSign::Equal);
}

bool InAnswer(const CriticalPoint& point, RelationSign sign) {
    // The stored sign counts only where f is defined: 1/x ≥ 0 leaves out x = 0 whatever sign its
    // point carries.
    return point.defined && SignHolds(sign, point.sign);
}

std::string StretchSign(const SignStretch& stretch) {
    if (!stretch.defined) {
        return "";
    }
    return stretch.sign > 0 ? "+" : stretch.sign < 0 ? "−" : "0";
}

namespace {

std::string OneQuotient(const Relation& relation, const ParameterValues& parameters) {
    const bool written_so = relation.text.right == "0" && !relation.left.nodes.empty() &&
                            relation.left.nodes.back().kind == NodeKind::Operation &&
                            relation.left.nodes.back().symbol == '/';
    // Without nodes on either side there is no difference tree to build. The test of written_so
    // above checks for an empty left side before it reads the last node.
    if (written_so || relation.left.nodes.empty() || relation.right.nodes.empty()) {
        return {};
    }
    const std::optional<Quotient> quotient =
        RationalQuotient(DifferenceTree(relation.left, relation.right), parameters);
    // A denominator with fewer than two coefficients is a constant, so f is a polynomial and has
    // no quotient worth showing.
    if (!quotient || quotient->denominator.size() < 2) {
        return {};
    }
    return QuotientText(*quotient);
}

}  // namespace

IntervalMethod SolveByIntervals(const Relation& relation, const ParameterValues& parameters) {
    IntervalMethod method{relation.text, DifferenceText(relation.text)};
    if (relation.text.in_y) {
        // For a region in y the quotient, signs, domain and answer stay empty; AnswerText and
        // WorkingLines test in_y before they would read them.
        return method;
    }
    method.quotient = OneQuotient(relation, parameters);
    // The signs come before the domain and the answer, which are both worked out from them.
    method.signs = FindDifferenceSigns(relation.left, relation.right, parameters);
    method.domain = DomainOf(method.signs);
    method.answer = SolveSigns(method.signs, relation.text.sign);
    return method;
}

std::string AnswerText(const IntervalMethod& method, char separator) {
    if (method.relation.in_y) {
        return RegionAnswer(method.relation);
    }
    return SolutionText(method.answer, separator);
}

std::vector<std::string> WorkingLines(const IntervalMethod& method, char separator) {
    std::vector<std::string> lines{RelationLine(method.relation)};
    if (method.relation.in_y) {
        lines.push_back("Ответ: " + AnswerText(method, separator));
        return lines;
    }
    const std::string sign(RelationSignText(method.relation.sign));
    lines.push_back("f(x) " + sign + " 0, где f(x) = " + method.difference);
    if (!method.quotient.empty()) {
        lines.push_back("К общему знаменателю: f(x) = " + method.quotient);
    }
    const std::string domain = SolutionText(method.domain, separator);
    lines.push_back("Область определения: " + (method.domain.pieces.empty() ? "пусто" : domain));
    std::vector<CriticalPoint> zeros;
    std::vector<CriticalPoint> undefined;
    for (const CriticalPoint& point : method.signs.points) {
        if (point.defined && point.sign == 0) {
            zeros.push_back(point);
        } else if (!point.defined) {
            undefined.push_back(point);
        }
    }
    // f may be 0 on a whole stretch, as the difference of an identity is: those are zeros too.
    const bool zero_stretch = std::any_of(
        method.signs.stretches.begin(), method.signs.stretches.end(),
        [](const SignStretch& stretch) { return stretch.defined && stretch.sign == 0; });
    // The list of zeros holds single points only, so when f is 0 on a whole stretch the equation f
    // = 0 is solved instead, which gives the intervals as well.
    lines.push_back("Нули f(x): " +
                    (zero_stretch
                         ? SolutionText(SolveSigns(method.signs, RelationSign::Equal), separator)
                         : PointsText(zeros, method.signs.period, separator)));
    lines.push_back("f(x) не определена при: " +
                    PointsText(undefined, method.signs.period, separator));
    // The number line: the sign on each interval, the points between, filled where they belong
    // to the answer.
    // With a period, over one period from its first point.
    const bool periodic = method.signs.period.has_value();
    std::string line = periodic ? "Знаки f(x) на периоде:" : "Знаки f(x):";
    for (std::size_t i = 0; i < method.signs.stretches.size(); ++i) {
        const std::string stretch = StretchSign(method.signs.stretches[i]);
        const std::string sign_text = " " + (stretch.empty() ? std::string("×") : stretch);
        // Without a period the line starts at a stretch, so the sign goes before its point; with
        // one it starts at a point, so the sign follows it below. For x^2 - 4 > 0 this gives +,
        // hollow -2, −, hollow 2, +.
        line += periodic ? "" : sign_text;
        // Guards the last stretch, which without a period lies beyond the last point and has none
        // after it.
        if (i < method.signs.points.size()) {
            const CriticalPoint& point = method.signs.points[i];
            line += std::string(" ") + (InAnswer(point, method.relation.sign) ? "● " : "○ ") +
                    EndText(WriteNumber(point.number, separator));
        }
        line += periodic ? sign_text : "";
    }
    lines.push_back(line);
    lines.push_back("Ответ: " + AnswerText(method, separator));
    return lines;
}

std::string RelationSentence(const RelationText& relation, const std::string& answer) {
    const bool equation = relation.sign == RelationSign::Equal;
    return std::string(equation ? "Уравнение " : "Неравенство ") + RelationLine(relation) +
           (relation.in_y ? ": " : ": решение ") + answer;
}
