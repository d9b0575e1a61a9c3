/*
 * Installs itself on construction and puts the saved predecessor back on destruction, so nested
 * holders must end in reverse order.
 */
#include "calc/held_dialogs.h"

HeldDialogs::HeldDialogs() : previous_(&CurrentDialogs()) {
    InstallDialogs(this);
}

HeldDialogs::~HeldDialogs() {
    InstallDialogs(previous_);
}

void HeldDialogs::ShowMessage(const std::string& text) {
    messages_.push_back(text);
}

void HeldDialogs::ShowError(const std::string& message) {
    errors_.push_back(message);
}
