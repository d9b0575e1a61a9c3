// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/relation_marks.h"

#include <cmath>
#include <stdexcept>

#include "expr/evaluate.h"
#include "plot/window_plot.h"
#include "study/relation.h"
#include "study/solution_set.h"

namespace {

// Works out what the plot paints for a relation: the band of its answer, the shading, the roots
// and a region's border. MarksOf reads the relation and sends y ⋚ f(x) to MarkRegion and the rest
// to MarkSides. MarkSides takes the signs of the sides' difference once and draws band, roots and
// shading from them, so these agree with each other. Both lay the shading in columns
// 1/kShadeColumnsPerUnit wide and cut its heights to the plot.
FunctionTree ReadSide(const std::string& side) {
    return ReadSchoolSide(side);
}

// Looks at the pieces as listed and takes no account of the set's period.
bool InSet(const SolutionSet& set, double x) {
    for (const SolutionPiece& piece : set.pieces) {
        const double from = NumberValue(piece.from.number);
        const double to = NumberValue(piece.to.number);
        if ((x > from || (x == from && piece.from.closed)) &&
            (x < to || (x == to && piece.to.closed))) {
            return true;
        }
    }
    return false;
}

EndDot DotOf(const SolutionEnd& end) {
    return end.closed ? EndDot::Filled : EndDot::Hollow;
}

// Pieces wholly outside the plot are dropped and the others cut to it. An end that was cut gets no
// dot, while one lying exactly on the plot's edge keeps its own; infinite ends are cut in the same
// way.
std::vector<BandPiece> Band(const SolutionSet& set) {
    std::vector<BandPiece> band;
    for (const SolutionPiece& piece : set.pieces) {
        const double from = NumberValue(piece.from.number);
        const double to = NumberValue(piece.to.number);
        if (to < -kPlotEnd || from > kPlotEnd) {
            continue;
        }
        band.push_back({std::max(from, -kPlotEnd), std::min(to, kPlotEnd),
                        from < -kPlotEnd ? EndDot::None : DotOf(piece.from),
                        to > kPlotEnd ? EndDot::None : DotOf(piece.to)});
    }
    return band;
}

double OnPlot(double y) {
    return std::clamp(y, -kPlotEnd, kPlotEnd);
}

void MarkRegion(const Relation& relation, const ParameterValues& parameters, RelationMarks& marks) {
    const RelationSign sign = relation.text.sign;
    marks.region = true;
    marks.dashed = !IsClosed(sign) || sign == RelationSign::NotEqual;
    const bool above = sign == RelationSign::Greater || sign == RelationSign::GreaterEqual;
    const bool below = sign == RelationSign::Less || sign == RelationSign::LessEqual;
    std::vector<std::pair<double, double>> piece;
    // With 20 columns a unit the border is sampled every 0.05. The loop runs one step past the
    // last column, so the border reaches the right edge while no shading is added there.
    const int columns = int(2 * kPlotEnd * kShadeColumnsPerUnit);
    for (int column = 0; column <= columns; ++column) {
        const double x = -kPlotEnd + double(column) / kShadeColumnsPerUnit;
        const std::optional<double> y = ValueAt(relation.right, x, parameters);
        if (!y) {
            // A point without a value ends the current piece, so the border is not drawn across a
            // gap in the domain. The clear() is needed because a moved-from vector's contents are
            // unspecified.
            if (!piece.empty()) {
                marks.border.push_back(std::move(piece));
                piece.clear();
            }
            continue;
        }
        piece.emplace_back(x, *y);
        if (column == columns) {
            continue;
        }
        const double centre = x + 0.5 / kShadeColumnsPerUnit;
        // The column is centred between this sample and the next but takes its height from this
        // one. Where the curve leaves no room on the shaded side, nothing is added; ≠ shades the
        // full height.
        if (above && *y < kPlotEnd) {
            marks.shade.push_back({centre, OnPlot(*y), kPlotEnd});
        } else if (below && *y > -kPlotEnd) {
            marks.shade.push_back({centre, -kPlotEnd, OnPlot(*y)});
        } else if (sign == RelationSign::NotEqual) {
            marks.shade.push_back({centre, -kPlotEnd, kPlotEnd});
        }
    }
    if (!piece.empty()) {
        marks.border.push_back(std::move(piece));
    }
}

void MarkSides(const Relation& relation, const ParameterValues& parameters, RelationMarks& marks) {
    const DifferenceSigns signs =
        FindDifferenceSigns(relation.left, relation.right, parameters, kPlotScan);
    const SolutionSet set = SolveSigns(signs, relation.text.sign);
    marks.band = Band(set);
    if (relation.text.sign == RelationSign::Equal) {
        for (const CriticalPoint& point : signs.points) {
            const double x = NumberValue(point.number);
            // A critical point may also be a pole or an edge of the domain, so a root has to be
            // defined and have sign 0.
            if (point.defined && point.sign == 0 && std::fabs(x) <= kPlotEnd) {
                RootMark root{x, {}};
                for (const FunctionTree* side : {&relation.left, &relation.right}) {
                    if (const std::optional<double> y = ValueAt(*side, x, parameters)) {
                        root.ys.push_back(*y);
                    }
                }
                marks.roots.push_back(std::move(root));
            }
        }
        return;
    }
    const int columns = int(2 * kPlotEnd * kShadeColumnsPerUnit);
    for (int column = 0; column < columns; ++column) {
        // Columns are tested at their centres, the first 0.025 from the left edge.
        const double x = -kPlotEnd + (column + 0.5) / kShadeColumnsPerUnit;
        if (!InSet(set, x)) {
            continue;
        }
        const std::optional<double> f = ValueAt(relation.left, x, parameters);
        const std::optional<double> g = ValueAt(relation.right, x, parameters);
        if (f && g) {
            const double low = OnPlot(std::min(*f, *g));
            const double high = OnPlot(std::max(*f, *g));
            // Cutting brings both sides to the same height when they lie beyond the same edge of
            // the plot, and such a column is left out.
            if (high > low) {
                marks.shade.push_back({x, low, high});
            }
        }
    }
}

}  // namespace

RelationMarks MarksOf(const Curve& curve) {
    RelationMarks marks;
    // Set before the reading, so a relation that cannot be read still returns its colour, with no
    // marks.
    marks.colour = curve.style.colour;
    try {
        const Relation relation = ReadRelation(curve.source.expression, ReadSide);
        if (relation.text.in_y) {
            MarkRegion(relation, curve.source.parameters, marks);
        } else {
            MarkSides(relation, curve.source.parameters, marks);
        }
    } catch (const std::invalid_argument&) {
    }
    return marks;
}

// Hidden curves and other families are skipped, so an index here is not an index into curves.
std::vector<RelationMarks> RelationMarksOf(const std::vector<Curve>& curves) {
    std::vector<RelationMarks> all;
    for (const Curve& curve : curves) {
        if (curve.source.family == Family::Relation && curve.style.visible) {
            all.push_back(MarksOf(curve));
        }
    }
    return all;
}
