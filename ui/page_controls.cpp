// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/page_controls.h"

#include <QLineEdit>
#include <limits>

#include "ui/control_placement.h"
#include "ui/widgets/colour_box.h"

namespace {

// The line edit's own limit of 32767 characters would cut a long expression silently and change
// what it says.
constexpr int kUnlimitedLength = std::numeric_limits<int>::max();

}  // namespace

QLineEdit* MakeEdit(QWidget* parent, const char* name, const Box& box, const char* text) {
    auto* edit = Place(new QLineEdit(Text(text), parent), name, box);
    edit->setMaxLength(kUnlimitedLength);
    return edit;
}

void SelectCurveColour(ColourBox& colours, Rgb rgb) {
    if (colours.SelectColour(Colour::FromRgb(rgb))) {
        return;
    }
    for (int id = 0; id < kSystemColourCount; ++id) {
        const Colour system = Colour::FromSystem(SystemColour(id));
        if (ResolveColour(system) == rgb && colours.SelectColour(system)) {
            return;
        }
    }
}
