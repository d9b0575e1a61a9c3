// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/value_table_csv.h"

namespace {

// Writes the rows as CSV text, one line feed after each, choosing the field separator from the
// decimal one, so 1,5 needs no quotes beside ';'; a field that does need them has its inner quotes
// doubled: a"b becomes "a""b".
QString Field(QString text, QChar separator) {
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

}  // namespace

QByteArray ValueTableCsv(const std::vector<ShownRow>& rows, char decimal_separator) {
    const QChar separator = decimal_separator == ',' ? u';' : u',';
    QString text = QStringLiteral("x") + separator + QStringLiteral("y\n");
    for (const ShownRow& row : rows) {
        text += Field(row.x, separator) + separator + Field(row.y, separator) + u'\n';
    }
    return text.toUtf8();
}
