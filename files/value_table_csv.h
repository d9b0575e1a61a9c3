// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// One row of a table of values as it is shown: x, and y or the error report of its failure.
struct ShownRow {
    QString x;
    QString y;
};

// The table as a spreadsheet reads it, in UTF-8: the line "x;y", then x and y a line. Fields are
// parted by ';' where the numbers' decimal separator is ',' and by ',' otherwise, so that no
// number needs quotes; a failure's message is quoted when it holds the field separator, a quote
// or a line break.
QByteArray ValueTableCsv(const std::vector<ShownRow>& rows, char decimal_separator);
