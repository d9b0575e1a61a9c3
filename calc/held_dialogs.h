#pragma once

#include <string>
#include <vector>

#include "calc/dialogs.h"

// Keeps back what the core would show while it is installed, so that a window can show it its own
// way instead of a box popping up; the dialogs installed before come back when it goes.
class HeldDialogs final : public Dialogs {
  public:
    HeldDialogs();
    ~HeldDialogs() override;
    HeldDialogs(const HeldDialogs&) = delete;
    HeldDialogs& operator=(const HeldDialogs&) = delete;

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& message) override;

    const std::vector<std::string>& Messages() const { return messages_; }
    // The failures' messages as given, not yet as the error report words them.
    const std::vector<std::string>& Errors() const { return errors_; }

  private:
    Dialogs* previous_;
    std::vector<std::string> messages_;
    std::vector<std::string> errors_;
};
