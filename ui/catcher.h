// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class Dialogs;

// Runs one event handler as the event loop's dispatcher would: a failure goes to the default
// error report of `dialogs` and the program carries on. Nothing thrown leaves through Qt's event
// loop.
void RunCaught(Dialogs& dialogs, const std::function<void()>& handler);
