// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <vector>

#include "study/relation_marks.h"

class LayerView;
class PlotDocument;

// Keeps the window's plot showing the relations' shading under the curves and their bands,
// borders and roots over them, found again whenever the list changes (a slider's step among
// them).
class RelationView final : public QObject {
    Q_OBJECT

  public:
    RelationView(const PlotDocument& document, LayerView& view, QObject* parent);

  private:
    void Show();

    const PlotDocument& document_;
    LayerView& view_;
    std::vector<RelationMarks> marks_;
};
