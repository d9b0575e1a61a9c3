// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/relation_painting.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "plot/window_plot.h"

namespace {

// How see-through the shading is: light enough for the grid and the curves to show through.
constexpr int kShadeAlpha = 56;
// Sizes in plot pixels at 100 %. The end dots, 7 across, are wider than the 4-pixel band, so they
// cover its flat ends.
constexpr double kBandWidth = 4;
constexpr double kEndRadius = 3.5;
constexpr double kRootRadius = 3;
constexpr double kBorderWidth = 1.5;

QColor ColourOf(Rgb rgb, int alpha = 255) {
    QColor colour = QColor::fromRgb(QRgb(rgb));
    colour.setAlpha(alpha);
    return colour;
}

// Plot units to painter pixels. The half moves the point to the middle of its pixel, as
// PaintPlotLines does for the axes, so marks at y = 0 lie along the axis line.
QPointF At(double x, double y) {
    return {ColumnOf(x) + 0.5, RowOf(y) + 0.5};
}

void PaintEnd(QPainter& painter, double x, EndDot dot, const QColor& colour) {
    if (dot == EndDot::None) {
        return;
    }
    painter.setPen(QPen(colour, 1.5));
    // An open end is filled white, not left hollow, to hide the band beneath it; so the band has
    // to be drawn first.
    painter.setBrush(dot == EndDot::Filled ? QBrush(colour) : QBrush(Qt::white));
    painter.drawEllipse(At(x, 0), kEndRadius, kEndRadius);
}

}  // namespace

void PaintRelationShading(QPainter& painter, const std::vector<RelationMarks>& relations) {
    if (relations.empty()) {
        return;
    }
    painter.save();
    painter.setClipRect(QRectF(0, 0, kPlotColumns, kPlotColumns), Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    // Whole pixel columns, so that neighbours neither overlap nor leave a seam.
    const double width = kPixelsPerUnit / kShadeColumnsPerUnit;
    for (const RelationMarks& marks : relations) {
        // The colour is translucent, so where two relations' regions overlap both tints show.
        painter.setBrush(ColourOf(marks.colour, kShadeAlpha));
        for (const ShadeColumn& column : marks.shade) {
            const double left = std::floor(ColumnOf(column.x));
            // Rows grow downwards, so y_to, the upper end, gives the top edge. From y = 0 to 2,
            // rows 200 and 160 on the grid, the box starts at 160.5 and is 40 high.
            painter.drawRect(QRectF(left, RowOf(column.y_to) + 0.5, width,
                                    RowOf(column.y_from) - RowOf(column.y_to)));
        }
    }
    painter.restore();
}

void PaintRelationMarks(QPainter& painter, const std::vector<RelationMarks>& relations) {
    if (relations.empty()) {
        return;
    }
    painter.save();
    painter.setClipRect(QRectF(0, 0, kPlotColumns, kPlotColumns), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    // Within a relation later marks cover earlier ones: borders, then bands with their ends, then
    // roots. A later relation covers those before it.
    for (const RelationMarks& marks : relations) {
        const QColor colour = ColourOf(marks.colour);
        for (const auto& piece : marks.border) {
            // A piece needs at least one point, as the path starts at its first.
            QPainterPath path(At(piece.front().first, piece.front().second));
            for (const auto& [x, y] : piece) {
                // Far beyond the plot a pole's values are cut, as the painter need not trace them.
                path.lineTo(At(x, std::clamp(y, -4 * kPlotEnd, 4 * kPlotEnd)));
            }
            painter.setPen(QPen(colour, kBorderWidth, marks.dashed ? Qt::DashLine : Qt::SolidLine,
                                Qt::FlatCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
        for (const BandPiece& piece : marks.band) {
            // Where to equals from the piece is a single point: no line is drawn, and only
            // from_dot is painted, so the dot is not doubled.
            if (piece.to > piece.from) {
                painter.setPen(QPen(colour, kBandWidth, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(At(piece.from, 0), At(piece.to, 0));
            }
            PaintEnd(painter, piece.from, piece.from_dot, colour);
            if (piece.to > piece.from) {
                PaintEnd(painter, piece.to, piece.to_dot, colour);
            }
        }
        for (std::size_t i = 0; i < marks.roots.size(); ++i) {
            const RootMark& root = marks.roots[i];
            // Set anew for each root, because the letter below leaves the pen in the relation's
            // colour.
            painter.setPen(QPen(Qt::white, 1));
            painter.setBrush(colour);
            for (const double y : root.ys) {
                painter.drawEllipse(At(root.x, y), kRootRadius, kRootRadius);
            }
            // The root's place on the axis is marked even when ys is empty.
            painter.drawEllipse(At(root.x, 0), kRootRadius, kRootRadius);
            // x₁, x₂, … under the axis, as a pupil letters the roots.
            painter.setPen(colour);
            QString letter = QStringLiteral("x");
            // Subscript digits follow U+2080 in order, so the twelfth root, i = 11, turns "12"
            // into ₁₂. Numbers follow the order of marks.roots.
            for (const QChar digit : QString::number(i + 1)) {
                letter += QChar(0x2080 + digit.digitValue());
            }
            const QPointF axis = At(root.x, 0);
            // Centred on the root, starting 4 pixels down to clear the dot, whose rim reaches 3.5.
            painter.drawText(QRectF(axis.x() - 12, axis.y() + 4, 24, 14), Qt::AlignCenter, letter);
        }
    }
    painter.restore();
}
