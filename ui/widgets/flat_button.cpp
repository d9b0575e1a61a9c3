// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/flat_button.h"

// Shows its border on hover; a click leaves the focus elsewhere.
FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}
