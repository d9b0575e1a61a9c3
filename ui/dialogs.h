// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The program's own message dialog and the default error report. The program hands the real boxes
// to its window, which hands them on to whoever shows one; tests hand a recorder, so no test
// blocks on a modal box.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The message dialog: the text as given, one "OK"; returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // The default error report for a failure's message.
    virtual void ShowError(const std::string& message) = 0;
};

// The notice in the message dialog, then the error report of the error, each only when given.
void ShowNoticeAndError(Dialogs& dialogs, const std::string& notice, const std::string& error);

class ProgramError;
// A failure as the toolkit's dispatcher shows it: its notice, if any, in the message dialog, then
// the error report.
void ShowFailure(Dialogs& dialogs, const ProgramError& error);
