// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve_history.h"

#include <utility>

// Keeps undo and redo as two stacks of whole curve lists, and each undo or redo swaps the live
// list with the newest one kept. Record needs the list from before the change. Since Trim decides
// by kept_, every push and pop has to adjust it.
void CurveHistory::Record(std::vector<Curve> before, std::optional<std::string> file_before) {
    for (const Step& step : redo_) {
        kept_ -= step.curves.size();
    }
    redo_.clear();
    kept_ += before.size();
    undo_.push_back({std::move(before), std::move(file_before)});
    Trim();
}

bool CurveHistory::Take(std::deque<Step>& from, std::deque<Step>& to, std::vector<Curve>& curves,
                        std::string& file) {
    if (from.empty()) {
        return false;
    }
    Step step = std::move(from.back());
    from.pop_back();
    Step current{std::move(curves), std::nullopt};
    // The file name is exchanged only if this step recorded one, so the opposite step restores it
    // too.
    if (step.file) {
        current.file = std::exchange(file, std::move(*step.file));
    }
    kept_ += current.curves.size();
    kept_ -= step.curves.size();
    curves = std::move(step.curves);
    to.push_back(std::move(current));
    return true;
}

bool CurveHistory::Undo(std::vector<Curve>& curves, std::string& file) {
    return Take(undo_, redo_, curves, file);
}

bool CurveHistory::Redo(std::vector<Curve>& curves, std::string& file) {
    return Take(redo_, undo_, curves, file);
}

bool CurveHistory::Undo(std::vector<Curve>& curves) {
    std::string none;
    return Undo(curves, none);
}

bool CurveHistory::Redo(std::vector<Curve>& curves) {
    std::string none;
    return Redo(curves, none);
}

void CurveHistory::Trim() {
    // The newest step stays even when it alone exceeds the curve budget.
    while (undo_.size() > kDepth || (undo_.size() > 1 && kept_ > kCurveBudget)) {
        kept_ -= undo_.front().curves.size();
        undo_.pop_front();
    }
}
