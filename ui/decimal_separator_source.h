// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// The window's decimal separator. Whoever writes or reads numbers keeps its own copy and is told
// when it changes, on a change of the system's locale.
class DecimalSeparatorSource final : public QObject {
    Q_OBJECT

  public:
    explicit DecimalSeparatorSource(char value, QObject* parent = nullptr)
        : QObject(parent), value_(value) {}

    char Value() const { return value_; }
    // Tells everyone who listens, only when it differs from the one before.
    void Set(char value);

  signals:
    void Changed(char value);

  private:
    char value_;
};
