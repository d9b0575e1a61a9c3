// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs.h"

// Records what the program would show instead of opening a box, so no test blocks on a modal
// dialog.
class RecordingDialogs final : public Dialogs {
  public:
    RecordingDialogs() = default;
    RecordingDialogs(const RecordingDialogs&) = delete;
    RecordingDialogs& operator=(const RecordingDialogs&) = delete;

    void ShowMessage(const std::string& text) override {
        messages.push_back(text);
        shown.push_back("message: " + text);
    }
    void ShowError(const std::string& message) override {
        errors.push_back(message);
        shown.push_back("error: " + message);
    }

    std::vector<std::string> messages;
    std::vector<std::string> errors;
    // Both kinds in the order they were shown.
    std::vector<std::string> shown;
};
