// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/relation_view.h"

#include <QPainter>
#include <algorithm>

#include "picture/relation_painting.h"
#include "ui/plot_document.h"
#include "ui/widgets/layer_view.h"

// Gathers the relation marks of the document's curves and gives the view two painters for them,
// one under and one over. Both of the document's signals lead to Show, and the constructor calls
// it once for the curves already there.
RelationView::RelationView(const PlotDocument& document, LayerView& view, QObject* parent)
    : QObject(parent), document_(document), view_(view) {
    connect(&document, &PlotDocument::CurvesChanged, this, &RelationView::Show);
    connect(&document, &PlotDocument::CurveChanged, this, &RelationView::Show);
    Show();
}

void RelationView::Show() {
    // Most plots hold no relation; theirs are not looked for at each change of a curve.
    const std::vector<Curve>& curves = document_.Curves();
    // While marks are still held the search goes on, so that losing the last relation clears the
    // painters.
    if (marks_.empty() && std::none_of(curves.begin(), curves.end(), [](const Curve& curve) {
            return curve.source.family == Family::Relation;
        })) {
        return;
    }
    std::vector<RelationMarks> marks = RelationMarksOf(curves);
    if (marks.empty() && marks_.empty()) {
        return;
    }
    marks_ = std::move(marks);
    if (marks_.empty()) {
        view_.SetUnderPainter(nullptr);
        view_.SetMarksPainter(nullptr);
    } else {
        // The painters read marks_ through this at each painting and hold no copy.
        view_.SetUnderPainter([this](QPainter& painter) { PaintRelationShading(painter, marks_); });
        view_.SetMarksPainter([this](QPainter& painter) { PaintRelationMarks(painter, marks_); });
    }
    view_.OverlayChanged();
}
