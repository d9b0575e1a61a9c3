// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/trace_label.h"

#include <cmath>

#include "study/number_format.h"

namespace {

// From here on a number text has no digits after the separator to round.
constexpr double kWholeDigitsOnly = 1e15;
// Four digits after the separator are kept: 2.41421 becomes 24142.1, rounds to 24142 and comes
// back as 2.4142.
constexpr double kDigitsScale = 1e4;

// Label indexes this by int(p.kind), so the entries must stand in the order of SpecialKind's
// enumerators and cover each of them.
constexpr const char* kKindNames[] = {"вершина", "максимум",         "минимум",
                                      "нуль",    "пересечение с Oy", "пересечение с"};

// How the values are put: as the label shows them, or as a screen reader says them, with the
// decimal beside an exact value read as ", приблизительно 2,414" and a square as a power.
struct Voice {
    bool spoken;

    std::string Value(const WrittenValue& v) const {
        if (!spoken) {
            return ValueText(v);
        }
        if (v.exact.empty()) {
            return kAbout + v.decimal;
        }
        return v.decimal_beside ? v.exact + ", " + kAbout + v.decimal : v.exact;
    }

    std::string Point(const WrittenValue& x, const WrittenValue& y) const {
        return "(" + Value(x) + "; " + Value(y) + ")";
    }

    // The equals sign stands only before an exact text. With a decimal alone the spoken form is "x
    // приблизительно 2,414", where the word takes its place.
    std::string Root(const WrittenValue& x) const {
        return std::string("x") + (x.exact.empty() ? " " : " = ") + Value(x);
    }

    std::string Formula(const PlotPoints& plot, std::size_t curve) const {
        std::string formula = plot.Formula(curve);
        if (spoken) {
            // The search goes on from the same position after a replacement. That still ends,
            // because "^2" holds no "²" to be found again.
            for (std::size_t at = formula.find(kSquare); at != std::string::npos;
                 at = formula.find(kSquare, at)) {
                // The square takes more than one byte in UTF-8. sizeof counts those bytes and the
                // closing zero, hence the minus 1.
                formula.replace(at, sizeof kSquare - 1, "^2");
            }
        }
        return formula;
    }

    static constexpr char kAbout[] = "приблизительно ";
    static constexpr char kSquare[] = "²";
};

// A point on a special point takes its exact values from the plot's list, not from point.x and
// point.y, which are read only when special is empty.
std::string Label(const PlotPoints& plot, const TracePoint& point, const Voice& voice) {
    if (!point.special) {
        const char separator = plot.separator();
        if (!point.y) {
            return "не определена при x = " + TraceNumber(point.x, separator);
        }
        return "(" + TraceNumber(point.x, separator) + "; " + TraceNumber(*point.y, separator) +
               ")";
    }
    const SpecialPoint& p = plot.Points()[*point.special];
    const std::string name = kKindNames[int(p.kind)];
    switch (p.kind) {
        case SpecialKind::Zero:
            return name + " " + voice.Root(p.x);
        case SpecialKind::Intersection: {
            // An intersection holds both of its curves, in either role, so the label names
            // whichever is not the traced one.
            const std::size_t other = p.curve == point.curve ? p.other : p.curve;
            return name + " " + voice.Formula(plot, other) + ": " + voice.Point(p.x, p.y);
        }
        default:
            return name + " " + voice.Point(p.x, p.y);
    }
}

}  // namespace

std::string TraceNumber(double value, char separator) {
    // Infinities, NaN and huge values go to the number text unrounded. Below the limit, 3.14159 is
    // written from 3.1416.
    if (!std::isfinite(value) || std::fabs(value) >= kWholeDigitsOnly) {
        return NumberText(value, separator);
    }
    // + 0.0 so that what rounds to nothing from below is no "-0".
    return NumberText(std::round(value * kDigitsScale) / kDigitsScale + 0.0, separator);
}

std::string TraceLabel(const PlotPoints& plot, const TracePoint& point) {
    return Label(plot, point, Voice{false});
}

std::string TraceDescription(const PlotPoints& plot, const TracePoint& point) {
    const Voice voice{true};
    return voice.Formula(plot, point.curve) + ", " + Label(plot, point, voice);
}

std::vector<StudyLine> PlotPointLines(const PlotPoints& plot, std::size_t curve) {
    std::vector<StudyLine> lines;
    std::string named;
    for (const std::size_t place : plot.PointsOn(curve)) {
        const SpecialPoint& p = plot.Points()[place];
        // The place is set as the special point, so Label gives the same text here as for a trace
        // stopped there.
        const TracePoint on{curve, p.x.value, p.y.value, place};
        if (!named.empty()) {
            named += '\n';
        }
        named += p.letter + ": " + Label(plot, on, Voice{false});
    }
    if (!named.empty()) {
        lines.push_back({"Точки на графике", named});
    }
    if (plot.LeftOut() > 0) {
        lines.push_back({"Не отмечено точек", std::to_string(plot.LeftOut()) +
                                                  " (отмечаются первые " +
                                                  std::to_string(kMostDots) + ")"});
    }
    return lines;
}
