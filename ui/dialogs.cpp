/*
 * Routes messages through one program-wide pointer that is never null: it starts at a silent
 * object and returns to it on nullptr. An installed object is not owned, so it must stay alive
 * until another is installed.
 */
#include "ui/dialogs.h"

#include "calc/errors.h"

namespace {

class SilentDialogs final : public Dialogs {
  public:
    void ShowMessage(const std::string&) override {}
    void ShowError(const std::string&) override {}
};

SilentDialogs silent;
Dialogs* installed = &silent;

}  // namespace

void InstallDialogs(Dialogs* dialogs) {
    installed = dialogs ? dialogs : &silent;
}

Dialogs& CurrentDialogs() {
    return *installed;
}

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
