// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "ui/dialogs.h"

// The text of the default error report: the message, with a full stop added when its last
// character has a code above that of '.'.
QString ErrorReportText(const std::string& message);

// The boxes the running program shows: the message dialog and the default error report, both
// modal and both captioned with the application title.
class QtDialogs final : public Dialogs {
  public:
    explicit QtDialogs(QString title) : title_(std::move(title)) {}

    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& message) override;

  private:
    QString title_;
};
