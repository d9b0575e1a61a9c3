// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/curve_editing.h"

#include <QPushButton>

#include "ui/control_placement.h"
#include "ui/main_window_layout.h"
#include "ui/plot_document.h"

// Puts a page's build button into editing one row's curve and takes it out again. A non-null
// button marks an edit in progress; Start keeps its caption so that End can restore it, and
// colours picked for that button go to the document.
void CurveEditing::Start(int row, QPushButton* build) {
    row_ = row;
    build_ = build;
    caption_ = build->text();
    build->setText(Text(kEditCaption));
}

void CurveEditing::End() {
    if (build_) {
        build_->setText(caption_);
    }
    row_ = -1;
    build_ = nullptr;
    caption_.clear();
}

void CurveEditing::EndUnlessShown() {
    if (build_ && !build_->isVisible()) {
        End();
    }
}

// Looked up at each call, since the list may have shrunk past the row.
const Curve* CurveEditing::Edited() const {
    const std::vector<Curve>& curves = document_.Curves();
    return build_ && row_ < int(curves.size()) ? &curves[std::size_t(row_)] : nullptr;
}

Rgb CurveEditing::ColourFor(const QPushButton* build, Rgb picked) const {
    const Curve* curve = Edited();
    return curve && By(build) ? curve->style.colour : picked;
}

void CurveEditing::ColourPicked(const QPushButton* build, Rgb colour) {
    const Curve* edited = Edited();
    if (!edited || !By(build)) {
        return;
    }
    // The document's curve is const here, so a changed copy is handed back.
    Curve curve = *edited;
    curve.style.colour = colour;
    document_.ChangeCurve(row_, curve, false);
}
