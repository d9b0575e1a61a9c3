// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "ui/control_placement.h"
#include "ui/main_window_layout.h"
#include "ui/view_options.h"

// Fills the menu bar in two passes: kMenus gives each menu its first item, then kCommands adds to
// those menus or makes new ones. Menus and actions are found by object name, so a row can refer
// only to what was made before it.
void BuildWindowMenus(QMenuBar& bar) {
    for (const MenuSpec& entry : kMenus) {
        QMenu* menu = bar.addMenu(Text(entry.menu_caption));
        menu->setObjectName(Text(entry.menu));
        QAction* item = menu->addAction(Text(entry.item_caption));
        item->setObjectName(Text(entry.item));
    }
    // Taken before any command menu is added, so its last entry stays the same: new menus A and B
    // both go in front of it, in table order.
    const QList<QAction*> menus = bar.actions();
    for (const CommandSpec& entry : kCommands) {
        auto* menu = bar.findChild<QMenu*>(Text(entry.menu));
        if (!menu) {
            menu = new QMenu(Text(entry.menu_caption), &bar);
            menu->setObjectName(Text(entry.menu));
            bar.insertMenu(menus.constLast(), menu);
        }
        auto* action = new QAction(Text(entry.caption), menu);
        action->setObjectName(Text(entry.name));
        QList<QKeySequence> keys;
        for (const char* shortcut : entry.shortcuts) {
            keys.append(QKeySequence(Text(shortcut)));
        }
        action->setShortcuts(keys);
        if (entry.checkable) {
            action->setCheckable(true);
            action->setChecked(ReadViewOption(action->objectName()));
        }
        // A null `before` makes both inserts below append at the menu's end.
        QAction* before = entry.before ? bar.findChild<QAction*>(Text(entry.before)) : nullptr;
        if (entry.separator_before) {
            menu->insertSeparator(before);
        }
        menu->insertAction(before, action);
    }
    bar.findChild<QAction*>(QStringLiteral("N2"))->setShortcut(QKeySequence(Text(kQuitShortcut)));
}
