// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "plot/curve.h"

class PlotDocument;
class QPushButton;

// The page a double click on a curve opened, whose build button then changes that curve in
// place of building a new one; the button says "Изменить" until the editing ends.
class CurveEditing {
  public:
    explicit CurveEditing(PlotDocument& document) : document_(document) {}

    // The curve of the row, changed from now on by `build`.
    void Start(int row, QPushButton* build);
    void End();
    // Another page shown, whose controls hide the button, ends it.
    void EndUnlessShown();
    // The row edited, or -1.
    int Row() const { return row_; }
    // Whether `build` changes the edited curve.
    bool By(const QPushButton* build) const { return build_ && build_ == build; }
    // The colour `build` builds in: the edited curve's own while it edits it, which its page's
    // colour list may have no entry for; otherwise the one picked.
    Rgb ColourFor(const QPushButton* build, Rgb picked) const;
    // A colour picked on the page of `build` is at once the colour of the curve it edits.
    void ColourPicked(const QPushButton* build, Rgb colour);

  private:
    // The edited curve, while the list still has it.
    const Curve* Edited() const;

    PlotDocument& document_;
    int row_ = -1;
    QPushButton* build_ = nullptr;
    QString caption_;  // the button's own, back when the editing ends
};
