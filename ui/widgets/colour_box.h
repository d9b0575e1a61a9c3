// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <vector>

#include "ui/widgets/colour_choice.h"

// A drop-down list of colours, each item a swatch and a name: the 20 fixed colours, then the
// desktop's system colours. Red is selected at first.
class ColourBox final : public QComboBox {
    Q_OBJECT

  public:
    explicit ColourBox(QWidget* parent = nullptr);

    Colour SelectedColour() const;
    // Selects the item of that colour; false when the list has none.
    bool SelectColour(const Colour& colour);

    void showPopup() override;

  protected:
    void initStyleOption(QStyleOptionComboBox* option) const override;

  private:
    std::vector<Colour> colours_;
    bool list_ready_ = false;
};
