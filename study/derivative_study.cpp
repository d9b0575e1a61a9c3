// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/derivative_study.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "expr/derivative.h"
#include "expr/evaluate.h"
#include "expr/polynomial.h"
#include "expr/simplify.h"
#include "expr/term_text.h"
#include "plot/curve_function.h"
#include "plot/curve_tree.h"
#include "study/expression_study.h"
#include "study/intervals.h"
#include "study/number_format.h"
#include "study/properties.h"

namespace {

constexpr double kFrom = -10;
constexpr double kTo = 10;
constexpr int kSamples = 4000;

// The study writes ASCII minus signs, so that a script can read the numbers back.
std::string AsciiMinus(std::string text) {
    const std::string minus = "\u2212";
    for (std::size_t at = text.find(minus); at != std::string::npos; at = text.find(minus, at)) {
        text.replace(at, minus.size(), "-");
    }
    return text;
}

struct Convexity {
    std::vector<std::string> down;  // f″ > 0
    std::vector<std::string> up;    // f″ < 0
    std::vector<std::string> inflections;
    std::string period;  // ", n ∈ ℤ" for the periodic families
};

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : separator) + part;
    }
    return text;
}

std::string ConvexityText(const Convexity& c) {
    const std::string text = ::ConvexityText(c.down, c.up);
    return text == kNone ? text : text + c.period;
}

std::string InflectionText(const Convexity& c) {
    return c.inflections.empty() ? kNone : Joined(c.inflections, "; ") + c.period;
}

// An exact number as the study writes one: "1/3 (≈ 0.333)", "-√30/6 (≈ -0.913)", "2".
std::string ExactNumber(const TermPtr& number, char separator) {
    const std::string text = AsciiMinus(TermText(*number));
    const mpq_class* rational = NumberOf(*number);
    if (rational && rational->get_den() == 1) {
        return text;
    }
    const double value = double(TermValue(*number, 0, {}));
    const std::string decimal = NumberText(value, separator);
    if (rational && decimal.size() <= 6) {
        return decimal;
    }
    return text + " (≈ " + RoundedText(value, separator) + ")";
}

// The convexity of a polynomial from the real roots of f″, when f″ has degree 2 at most: on the
// whole line, or on the plot's segment [-10; 10] for a study made there.
std::optional<Convexity> PolynomialConvexity(const std::vector<mpq_class>& f2, bool whole_line,
                                             char separator) {
    if (f2.size() > 3) {
        return std::nullopt;
    }
    Convexity c;
    std::vector<TermPtr> roots;
    if (f2.size() == 2) {
        roots.push_back(NumberTerm(-f2[0] / f2[1]));
    } else if (f2.size() == 3) {
        const mpq_class d = f2[1] * f2[1] - 4 * f2[2] * f2[0];
        if (d > 0) {
            const TermPtr root = PowerTerm(NumberTerm(d), NumberTerm(mpq_class(1, 2)));
            const mpq_class twice = 2 * f2[2];
            for (const long sign : {-1L, 1L}) {
                roots.push_back(Simplify(ProductTerm(
                    {SumTerm({NumberTerm(-f2[1]), ProductTerm({NumberTerm(sign), root})}),
                     NumberTerm(1 / twice)})));
            }
            if (twice < 0) {
                std::swap(roots[0], roots[1]);
            }
        }
    }
    // The sign of f″ on each piece, from the leading coefficient: a root of a double order
    // (d = 0) was left out above. The last piece has its sign; they alternate leftwards.
    const mpq_class& leading = f2.back();
    if (leading == 0) {
        return c;
    }
    // Piece p lies right of root p − 1; only those on the segment are shown.
    const int all_pieces = int(roots.size()) + 1;
    const auto positive = [&](int piece) {
        return (leading > 0) == ((all_pieces - 1 - piece) % 2 == 0);
    };
    int first_piece = 0;
    std::vector<std::string> ends{whole_line ? "-∞" : "-10"};
    for (const TermPtr& root : roots) {
        const double value = double(TermValue(*root, 0, {}));
        if (!whole_line && value <= kFrom) {
            ++first_piece;
            continue;
        }
        if (!whole_line && value >= kTo) {
            break;
        }
        ends.push_back(AsciiMinus(TermText(*root)));
        c.inflections.push_back("x = " + ExactNumber(root, separator));
    }
    ends.push_back(whole_line ? "+∞" : "10");
    const int pieces = int(ends.size()) - 1;
    for (int i = 0; i < pieces; ++i) {
        const std::string open = i == 0 && whole_line ? "(" : "[";
        const std::string close = i == pieces - 1 && whole_line ? ")" : "]";
        (positive(first_piece + i) ? c.down : c.up)
            .push_back(open + ends[std::size_t(i)] + "; " + ends[std::size_t(i) + 1] + close);
    }
    return c;
}

std::string After(const std::string& text, const std::string& start, const std::string& end) {
    const std::size_t from = text.find(start);
    if (from == std::string::npos) {
        return {};
    }
    const std::size_t begin = from + start.size();
    const std::size_t stop = end.empty() ? std::string::npos : text.find(end, begin);
    return text.substr(begin, stop == std::string::npos ? std::string::npos : stop - begin);
}

std::string LineOf(const Study& study, const std::string& label) {
    for (const StudyLine& line : study.lines) {
        if (line.label == label) {
            return line.value;
        }
    }
    return {};
}

// A family's f″ has the sign of a simple expression: f″ = −k²f for the waves.
std::optional<Convexity> FamilyConvexity(const Curve& curve, const Study& study) {
    const Coefficients& k = curve.source.coefficients;
    Convexity c;
    switch (curve.source.family) {
        case Family::Line:
            return c;
        case Family::Parabola:
            if (k[0] != 0) {
                (k[0] > 0 ? c.down : c.up).push_back("(-∞; +∞)");
            }
            return c;
        case Family::Hyperbola:
            if (k[0] != 0) {
                (k[0] > 0 ? c.down : c.up).push_back("(0; +∞)");
                (k[0] > 0 ? c.up : c.down).push_back("(-∞; 0)");
            }
            return c;
        case Family::Sine:
        case Family::Cosine: {
            if (k[0] == 0) {
                return c;
            }
            // Convex down where the wave is below the axis.
            const std::string sign = LineOf(study, "Знакопостоянство");
            const std::string zeros = LineOf(study, "Нули");
            const std::string period = ", n ∈ ℤ";
            const bool periodic = sign.ends_with(period);
            const std::string above = After(sign, "y > 0 при x ∈ ", "; y < 0");
            std::string below = After(sign, "y < 0 при x ∈ ", "");
            if (periodic) {
                below.resize(below.size() - period.size());
            }
            if (above.empty() || below.empty()) {
                return std::nullopt;
            }
            c.down.push_back(below);
            c.up.push_back(above);
            std::string points = zeros;
            if (points.ends_with(period)) {
                points.resize(points.size() - period.size());
            }
            c.inflections.push_back(points);
            c.period = periodic ? period : "";
            return c;
        }
        case Family::Logarithm:
            c.up.push_back("(0; +∞)");
            return c;
        case Family::Exponent:
            if (k[0] != 0) {
                c.down.push_back("(-∞; +∞)");
            }
            return c;
        default:
            return std::nullopt;
    }
}

// f″'s sign sampled on [-10; 10], its changes and the ends of the domain found by bisection.
// f has a value at x and on either side close by, and they agree as a continuous function's do.
bool ContinuousAt(const FunctionTree& f, double x, const ParameterValues& parameters) {
    const double h = 1e-6 * std::max(1.0, std::fabs(x));
    const auto left = ValueAt(f, x - h, parameters);
    const auto middle = ValueAt(f, x, parameters);
    const auto right = ValueAt(f, x + h, parameters);
    if (!left || !middle || !right) {
        return false;
    }
    const double scale = std::max({1.0, std::fabs(*left), std::fabs(*right)});
    return std::fabs(*left - *right) <= 1e-3 * scale && std::fabs(*middle - *left) <= 1e-3 * scale;
}

Convexity NumericConvexity(const FunctionTree& f, const FunctionTree& f2,
                           const ParameterValues& parameters, char separator) {
    const auto second = [&](double x) -> std::optional<double> {
        if (!ValueAt(f, x, parameters)) {
            return std::nullopt;
        }
        return ValueAt(f2, x, parameters);
    };
    const auto sign_of = [](double v) { return v > 1e-12 ? 1 : v < -1e-12 ? -1 : 0; };
    Convexity c;
    struct Piece {
        double from, to;
        bool from_open, to_open;
        int sign;
    };
    std::vector<Piece> pieces;
    // The last sample where f″ has a value, while the samples since it all have one.
    double previous_x = 0;
    bool has_previous = false;
    int previous_sign = 0;
    for (int i = 0; i <= kSamples; ++i) {
        const double x = kFrom + (kTo - kFrom) * i / kSamples;
        const auto v = second(x);
        if (!v) {
            if (has_previous) {
                // The domain ends between the samples.
                double a = previous_x, b = x;
                for (int step = 0; step < 60; ++step) {
                    const double m = (a + b) / 2;
                    (second(m) ? a : b) = m;
                }
                pieces.back().to = a;
                pieces.back().to_open = true;
            }
            has_previous = false;
            continue;
        }
        const int sign = sign_of(*v);
        if (!has_previous) {
            double start = x;
            bool open = false;
            if (i > 0) {
                double a = x - (kTo - kFrom) / kSamples, b = x;
                for (int step = 0; step < 60; ++step) {
                    const double m = (a + b) / 2;
                    (second(m) ? b : a) = m;
                }
                start = b;
                open = true;
            }
            pieces.push_back({start, x, open, false, sign});
        } else if (sign != 0 && previous_sign != 0 && sign != previous_sign) {
            double a = previous_x, b = x;
            for (int step = 0; step < 60; ++step) {
                const double m = (a + b) / 2;
                const auto mv = second(m);
                if (!mv) {
                    break;
                }
                (sign_of(*mv) == previous_sign ? a : b) = m;
            }
            const double root = (a + b) / 2;
            pieces.back().to = root;
            // Where f itself jumps (a pole between two samples, as tg x's at π/2) the point is
            // outside the domain: no inflection, and both sides end open there.
            const bool pole = !ContinuousAt(f, root, parameters);
            pieces.back().to_open = pole;
            if (!pole) {
                c.inflections.push_back("x ≈ " + RoundedText(root, separator));
            }
            pieces.push_back({root, x, pole, false, sign});
        } else if (pieces.back().sign == 0) {
            pieces.back().sign = sign;
        }
        pieces.back().to = x;
        previous_x = x;
        has_previous = true;
        if (sign != 0) {
            previous_sign = sign;
        }
    }
    for (const Piece& piece : pieces) {
        if (piece.sign == 0 || piece.to - piece.from < 1e-9) {
            continue;
        }
        const std::string text = std::string(piece.from_open ? "(" : "[") +
                                 RoundedText(piece.from, separator) + "; " +
                                 RoundedText(piece.to, separator) + (piece.to_open ? ")" : "]");
        (piece.sign > 0 ? c.down : c.up).push_back(text);
    }
    return c;
}

void InsertLine(Study& study, const std::string& label, const std::string& value,
                const std::string& before) {
    if (!LineOf(study, label).empty()) {
        return;
    }
    const auto place = std::find_if(study.lines.begin(), study.lines.end(),
                                    [&](const StudyLine& line) { return line.label == before; });
    study.lines.insert(place, {label, value});
}

}  // namespace

void AddDerivativeLines(Study& study, const Curve& curve, char separator) {
    if (study.lines.empty()) {
        return;
    }
    const auto f = CurveTerm(curve.source);
    if (!f) {
        return;
    }
    const TermPtr f1 = Simplify(TermDerivative(*f));
    InsertLine(study, kDerivativeLabel, "y′ = " + AsciiMinus(TermText(*f1)), "Монотонность");
    // The exact study of a typed function may have found both already.
    if (!LineOf(study, kConvexityLabel).empty() && !LineOf(study, kInflectionLabel).empty()) {
        return;
    }
    const TermPtr f2 = Simplify(TermDerivative(f1));
    std::optional<Convexity> convexity;
    if (CurveFunction(curve.source).Tree() == nullptr) {
        convexity = FamilyConvexity(curve, study);
    } else if (const auto coefficients = PolynomialCoefficients(f2);
               coefficients && PolynomialCoefficients(*f)) {
        convexity = PolynomialConvexity(*coefficients, study.note.empty(), separator);
    }
    // Found on the plot's segment while the rest of the study holds over ℝ: said so, as the
    // study's other lines without an exact answer are.
    bool on_segment_alone = false;
    if (!convexity) {
        const FunctionTree tree = CurveTree(curve.source);
        const FunctionTree first = TreeWithFormula(tree, *f1);
        const FunctionTree second = TreeWithFormula(first, *f2);
        convexity = NumericConvexity(tree, second, curve.source.parameters, separator);
        on_segment_alone = study.note != kApproximateNote;
    }
    const auto written = [&](std::string value) {
        if (!on_segment_alone || value == "нет") {
            return value;
        }
        return (value.find("≈") == std::string::npos ? "≈ " : "") + value + " (точно не найдено)";
    };
    if (on_segment_alone && study.note.empty()) {
        study.note = kPartlyApproximateNote;
    }
    InsertLine(study, kConvexityLabel, written(ConvexityText(*convexity)), "Асимптоты");
    InsertLine(study, kInflectionLabel, written(InflectionText(*convexity)), "Асимптоты");
}
