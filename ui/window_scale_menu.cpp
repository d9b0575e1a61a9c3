// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_scale_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "ui/control_placement.h"
#include "ui/dialogs.h"
#include "ui/main_window_layout.h"
#include "ui/window_scale.h"
#include "ui/wiring.h"

// Adds a submenu of scales to a menu that must already be in the bar, and stores the one chosen.
// The running window keeps its scale, so started_ is read once and marks the checked item, while
// the stored value moves with each choice.
WindowScaleMenu::WindowScaleMenu(QMenuBar& bar, Dialogs& dialogs, const Wiring& wire,
                                 QObject* parent)
    : QObject(parent), dialogs_(dialogs), started_(ReadWindowScale()) {
    const WindowScaleMenuLayout& layout = kWindowScaleMenu;
    auto* view = bar.findChild<QMenu*>(Text(layout.menu));
    view->addSeparator();
    QMenu* scales = view->addMenu(Text(layout.caption));
    scales->setObjectName(Text(layout.name));
    auto* choice = new QActionGroup(scales);  // one at a time
    for (const ScaleItemSpec& item : layout.items) {
        QAction* action = choice->addAction(Text(item.caption));
        action->setObjectName(Text(item.name));
        action->setCheckable(true);
        action->setChecked(item.percent == started_);
        scales->addAction(action);
        wire(action, &QAction::triggered, this,
             [this, percent = item.percent] { Choose(percent); });
    }
}

void WindowScaleMenu::Choose(int percent) {
    // Read before the write, which would make the two equal. Started at 100, choosing 150 shows
    // the note, 150 again does not, and neither does going back to 100.
    const int before = ReadWindowScale();
    WriteWindowScale(percent);
    // Going back to the window's own scale changes nothing.
    if (percent != before && percent != started_) {
        dialogs_.ShowMessage(kWindowScaleMenu.note);
    }
}
