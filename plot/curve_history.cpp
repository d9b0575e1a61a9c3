/*
 * Keeps whole curve lists on two stacks, with kept_ counting the curves in both but not those in
 * the caller's live list.
 */
#include "plot/curve_history.h"

#include <utility>

void CurveHistory::Record(std::vector<Curve> before) {
    for (const auto& list : redo_) {
        kept_ -= list.size();
    }
    redo_.clear();
    // Counted before the move, which leaves the argument empty.
    kept_ += before.size();
    undo_.push_back(std::move(before));
    Trim();
}

bool CurveHistory::Undo(std::vector<Curve>& curves) {
    if (undo_.empty()) {
        return false;
    }
    kept_ += curves.size();
    redo_.push_back(std::move(curves));
    curves = std::move(undo_.back());
    undo_.pop_back();
    kept_ -= curves.size();
    return true;
}

bool CurveHistory::Redo(std::vector<Curve>& curves) {
    if (redo_.empty()) {
        return false;
    }
    kept_ += curves.size();
    undo_.push_back(std::move(curves));
    curves = std::move(redo_.back());
    redo_.pop_back();
    kept_ -= curves.size();
    return true;
}

void CurveHistory::Trim() {
    // Record has just emptied redo_, so dropping old undo steps is enough to lower kept_; the
    // newest stays however large.
    while (undo_.size() > kDepth || (undo_.size() > 1 && kept_ > kCurveBudget)) {
        kept_ -= undo_.front().size();
        undo_.pop_front();
    }
}
