/*
 * Keeps one borrowed pointer, never null, so callers need no check; an installed object must stay
 * alive until replaced.
 */
#include "calc/dialogs.h"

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
