// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/decimal_separator_source.h"

// Stores the value before emitting, so a listener that calls Value() already gets the new one.
void DecimalSeparatorSource::Set(char value) {
    if (value == value_) {
        return;
    }
    value_ = value;
    emit Changed(value);
}
