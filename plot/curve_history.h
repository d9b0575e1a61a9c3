// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "plot/curve.h"

// Undo and redo over the plot's curve list, as whole copies of the list: a list is small next to
// what it draws, and a copy cannot go wrong the way an inverse operation can. A step that put
// another file in place of the list's (one opened, a new plot) brings that file's name back too.
class CurveHistory {
  public:
    // How many steps back at least; older ones go first, and also once the copies kept hold more
    // than kCurveBudget curves in all (keeping at least one step).
    static constexpr std::size_t kDepth = 100;
    static constexpr std::size_t kCurveBudget = 2'000'000;

    // The list as it was before a change, and the file it was from when the change put another
    // in its place (empty for none); clears what could be redone.
    void Record(std::vector<Curve> before, std::optional<std::string> file_before = std::nullopt);
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Puts the previous list in place of the current one, and its file in place of `file` when
    // the step changed that too; false when there is none.
    bool Undo(std::vector<Curve>& curves, std::string& file);
    bool Redo(std::vector<Curve>& curves, std::string& file);
    // For a list of no file.
    bool Undo(std::vector<Curve>& curves);
    bool Redo(std::vector<Curve>& curves);

  private:
    struct Step {
        std::vector<Curve> curves;
        std::optional<std::string> file;
    };

    // Takes the newest step of `from`, leaving the current list in `to`.
    bool Take(std::deque<Step>& from, std::deque<Step>& to, std::vector<Curve>& curves,
              std::string& file);
    void Trim();

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::size_t kept_ = 0;  // curves held by undo_ and redo_
};
