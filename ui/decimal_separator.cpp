// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/decimal_separator.h"

// Keeps the locale's point only when it is one character from '!' to '~', which fits a char;
// otherwise gives '.'.
char DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() > u' ' && point.at(0).unicode() < 0x7F) {
        return char(point.at(0).unicode());
    }
    return '.';
}
