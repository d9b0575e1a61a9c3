// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/catcher.h"

#include <exception>

#include "calc/errors.h"
#include "ui/dialogs.h"

void RunCaught(Dialogs& dialogs, const std::function<void()>& handler) {
    try {
        handler();
    } catch (const ProgramError& error) {
        ShowFailure(dialogs, error);
    } catch (const std::exception& error) {
        // A fault of the program itself; reported the same way rather than ending the run.
        dialogs.ShowError(error.what());
    }
}
