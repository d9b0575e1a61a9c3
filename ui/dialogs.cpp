// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs.h"

#include "calc/errors.h"

// Since ShowMessage returns once its box is closed, the error report comes after the notice is
// dismissed; two empty texts open no box at all.
void ShowNoticeAndError(Dialogs& dialogs, const std::string& notice, const std::string& error) {
    if (!notice.empty()) {
        dialogs.ShowMessage(notice);
    }
    if (!error.empty()) {
        dialogs.ShowError(error);
    }
}

void ShowFailure(Dialogs& dialogs, const ProgramError& error) {
    ShowNoticeAndError(dialogs, error.Notice(), error.what());
}
