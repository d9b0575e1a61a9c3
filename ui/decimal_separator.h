// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

// The decimal separator that number texts use, taken from a locale; '.' when the locale's is
// not a single plain character.
char DecimalSeparatorOf(const QLocale& locale);
