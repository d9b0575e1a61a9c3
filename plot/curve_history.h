#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "plot/curve.h"

// Undo and redo over the plot's curve list, as whole copies of the list: a list is small next to
// what it draws, and a copy cannot go wrong the way an inverse operation can.
class CurveHistory {
  public:
    // How many steps back at least; older ones go first, and also once the copies kept hold more
    // than kCurveBudget curves in all (keeping at least one step).
    static constexpr std::size_t kDepth = 100;
    static constexpr std::size_t kCurveBudget = 2'000'000;

    // The list as it was before a change; clears what could be redone.
    void Record(std::vector<Curve> before);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Puts the previous list in place of the current one; false when there is none.
    bool Undo(std::vector<Curve>& curves);
    bool Redo(std::vector<Curve>& curves);

  private:
    void Trim();

    std::deque<std::vector<Curve>> undo_;
    std::deque<std::vector<Curve>> redo_;
    std::size_t kept_ = 0;  // curves held by undo_ and redo_
};
