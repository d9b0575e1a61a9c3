// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>
#include <string>

#include "calc/value_table.h"

class FileDialogs;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class ValueTableModel;

// "Таблица значений": the expression's values for x from "от" to "до" by "шаг", worked out a
// slice at a time so that the window keeps answering; rows copy with Ctrl+C and save as CSV.
class ValueTableDialog final : public QDialog {
    Q_OBJECT

  public:
    // Starts on -10 to 10 by 1 at once; the file name for saving is asked through file_dialogs.
    // The expression, the fields and the table's numbers are written with the decimal separator.
    ValueTableDialog(const QString& expression, char separator, FileDialogs& file_dialogs,
                     QWidget* parent = nullptr);
    // The values of a curve of any kind, its formula in the title.
    ValueTableDialog(const QString& formula, ValueTable::ValueOf value, char separator,
                     FileDialogs& file_dialogs, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ValueTableDialog(std::string expression, ValueTable::ValueOf value, char separator,
                     FileDialogs& file_dialogs, QWidget* parent);
    // Reads the fields and starts the table again.
    void Calculate();
    void ComputeSlice();
    void CopySelectedRows() const;
    void Save();
    void ShowProblem(const QString& text);

    std::string expression_;
    ValueTable::ValueOf value_;
    char separator_;
    FileDialogs& file_dialogs_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* step_;
    QLabel* problem_;
    QProgressBar* progress_;
    QTableView* table_;
    QPushButton* save_;
    ValueTableModel* model_;
    QTimer slices_;
};
