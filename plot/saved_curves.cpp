// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/saved_curves.h"

// Holds a copy of the saved list and a count of differing rows, which Compare takes in full and
// RowChanged adjusts.
void SavedCurves::Save(const std::vector<Curve>& curves) {
    saved_ = curves;
    length_differs_ = false;
    rows_differing_ = 0;
}

void SavedCurves::Forget() {
    saved_.reset();
}

void SavedCurves::Compare(const std::vector<Curve>& curves) {
    if (!saved_) {
        return;
    }
    length_differs_ = curves.size() != saved_->size();
    rows_differing_ = 0;
    if (!length_differs_) {
        for (std::size_t row = 0; row < curves.size(); ++row) {
            rows_differing_ += curves[row] != (*saved_)[row];
        }
    }
}

void SavedCurves::RowChanged(std::size_t row, const Curve& before, const Curve& after) {
    if (!saved_ || length_differs_ || row >= saved_->size()) {
        return;
    }
    const Curve& saved = (*saved_)[row];
    // Each comparison counts as 0 or 1: an edit away from the saved row adds 1, undoing it takes 1
    // off. `before` must be the curve last counted, or the unsigned count can wrap.
    rows_differing_ -= before != saved;
    rows_differing_ += after != saved;
}
