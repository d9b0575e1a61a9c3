// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/value_table_model.h"

#include <QColor>

#include "calc/number_text.h"
#include "ui/qt_dialogs.h"

namespace {

// The values are the model's column numbers: x is 0, y is 1, and kColumns, being last, is their
// count of 2. The dialog passes 0 and 1 to CellText directly, so the order must hold.
enum Column { kX, kY, kColumns };

}  // namespace

ValueTableModel::ValueTableModel(char separator, QObject* parent)
    : QAbstractTableModel(parent), separator_(separator) {}

// The table is replaced and shown_ zeroed between the two reset calls, so the view never asks for
// rows of the old table.
void ValueTableModel::Start(std::string expression, TableRange range, std::size_t rows) {
    beginResetModel();
    table_.emplace(std::move(expression), kDefaultParameterValues, separator_, range, rows);
    shown_ = 0;
    endResetModel();
}

void ValueTableModel::Start(ValueTable::ValueOf value, TableRange range, std::size_t rows) {
    beginResetModel();
    table_.emplace(std::move(value), range, rows);
    shown_ = 0;
    endResetModel();
}

// Without a table Done() is true, so a later ComputeUntil does nothing.
void ValueTableModel::Clear() {
    beginResetModel();
    table_.reset();
    shown_ = 0;
    endResetModel();
}

void ValueTableModel::ComputeUntil(ValueTable::Clock::time_point deadline) {
    if (Done()) {
        return;
    }
    // The new rows are worked out before the view hears of them, and counted only once it has.
    table_->ComputeUntil(deadline);
    const int last = int(table_->Rows().size()) - 1;
    // With 40 rows shown and 55 worked out, last is 54: rows 40 to 54 are inserted and shown_
    // becomes 55. If none was added, last is 39 and the view is not told.
    if (last >= shown_) {
        beginInsertRows({}, shown_, last);
        shown_ = last + 1;
        endInsertRows();
    }
}

// Needs a table and a row already worked out; neither is checked here. A failure takes the place
// of y, while x still shows its number.
QString ValueTableModel::CellText(int row, int column) const {
    const ValueRow& entry = Row(row);
    if (column == kX) {
        return QString::fromStdString(NumberToText(entry.x, separator_));
    }
    if (!entry.failure.empty()) {
        return ErrorReportText(entry.failure);
    }
    return QString::fromStdString(NumberToText(entry.y, separator_));
}

// Counts the rows announced to the view, which fall behind the table's own during ComputeUntil. A
// valid parent has no children, as this is no tree.
int ValueTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : shown_;
}

int ValueTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ValueTableModel::data(const QModelIndex& index, int role) const {
    // Keeps Row from being called with an index outside the announced rows.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    // Only the y cell is marked as failed, so x keeps its look.
    const bool failed = index.column() == kY && !Row(index.row()).failure.empty();
    switch (role) {
        case Qt::DisplayRole:
            return CellText(index.row(), index.column());
        case Qt::ToolTipRole:
            return failed ? CellText(index.row(), index.column()) : QVariant();
        case Qt::TextAlignmentRole:
            // Numbers line up on their last digit; a message reads from the left.
            return QVariant::fromValue(failed ? Qt::AlignLeft | Qt::AlignVCenter
                                              : Qt::AlignRight | Qt::AlignVCenter);
        case Qt::ForegroundRole:
            return failed ? QVariant(QColor(0xC0, 0x00, 0x00)) : QVariant();
        default:
            return {};
    }
}

QVariant ValueTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return section == kX ? QStringLiteral("x") : QStringLiteral("y");
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}
