// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenuBar;

// The menu bar's menus and their actions from the layout tables: the original window's items,
// then the commands, each action named as its row, a switch checked as it was last left. What
// the actions do is wired by the window.
void BuildWindowMenus(QMenuBar& bar);
