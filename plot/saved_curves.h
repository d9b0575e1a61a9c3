// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "plot/curve.h"

// The curve list as it was last opened or saved, and whether the list drawn now differs from it.
// The rows that differ are counted, so that a change of one curve in place, as each step of a
// slider's drag makes, is weighed without comparing the whole list again.
class SavedCurves {
  public:
    // Before anything is opened or saved the plot is empty.
    SavedCurves() : saved_(std::vector<Curve>{}) {}

    void Save(const std::vector<Curve>& curves);
    // No list equals what was saved, as when the file it came from cannot be read any more.
    void Forget();
    // After any change of the list.
    void Compare(const std::vector<Curve>& curves);
    // After the curve in the row changed from `before` to `after`, the rest of the list as it was.
    void RowChanged(std::size_t row, const Curve& before, const Curve& after);

    bool Differs() const { return !saved_ || length_differs_ || rows_differing_ > 0; }

  private:
    std::optional<std::vector<Curve>> saved_;
    bool length_differs_ = false;
    std::size_t rows_differing_ = 0;  // where the two lists are as long
};
