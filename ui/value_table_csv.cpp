/*
 * Turns the value table's model into UTF-8 CSV text: an x and y header, then a line for each row.
 */
#include "ui/value_table_csv.h"

#include <QString>

#include "calc/number_text.h"
#include "ui/value_table_model.h"

namespace {

// Quotes a text only when it holds the separator, a quote or a line break, doubling inner quotes:
// a"b becomes "a""b".
QString Field(QString text, QChar separator) {
    if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') &&
        !text.contains(u'\r')) {
        return text;
    }
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

}  // namespace

QByteArray ValueTableCsv(const ValueTableModel& model) {
    // With a decimal comma, 1,5 would fall into two columns, so semicolons part the fields then.
    const QChar separator = DecimalSeparator() == ',' ? u';' : u',';
    QString text = QStringLiteral("x") + separator + QStringLiteral("y\n");
    for (int row = 0; row < model.rowCount(); ++row) {
        text += Field(model.CellText(row, 0), separator) + separator +
                Field(model.CellText(row, 1), separator) + u'\n';
    }
    return text.toUtf8();
}
