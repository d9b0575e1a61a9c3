#pragma once

#include <string>

// The program's own message dialog and the default error report, as the core reaches them.
// The window shell installs the real boxes; tests install a recorder.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // The message dialog: the text as given, one "OK"; returns when it is closed.
    virtual void ShowMessage(const std::string& text) = 0;
    // The default error report for a failure's message.
    virtual void ShowError(const std::string& message) = 0;
};

// nullptr restores the default, which shows nothing.
void InstallDialogs(Dialogs* dialogs);
Dialogs& CurrentDialogs();
