// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>

#include "calc/value_table.h"

// The rows of a value table as a view shows them, x and y; the numbers are kept as numbers and
// written only for the rows on the screen.
class ValueTableModel final : public QAbstractTableModel {
    Q_OBJECT

  public:
    // The expressions it is given, and the numbers it shows, are written with the separator.
    explicit ValueTableModel(char separator, QObject* parent = nullptr);

    // Drops the rows and plans a new table; no row is worked out yet. The expression is read as
    // the curve the page builds from it, its parameters at their defaults.
    void Start(std::string expression, TableRange range, std::size_t rows);
    // The same for a function already read.
    void Start(ValueTable::ValueOf value, TableRange range, std::size_t rows);
    void Clear();
    // Works out the next rows until the deadline and shows them.
    void ComputeUntil(ValueTable::Clock::time_point deadline);

    bool Done() const { return !table_ || table_->Done(); }

    // What a cell shows: the number's text, or for y the error report of its failure.
    QString CellText(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    const ValueRow& Row(int row) const { return table_->Rows()[std::size_t(row)]; }

    char separator_;
    std::optional<ValueTable> table_;
    int shown_ = 0;
};
