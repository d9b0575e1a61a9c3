// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class DecimalSeparatorSource;
class DialogPlacement;
class FileDialogs;
class PlotDocument;
class QListView;
class QWidget;

// "График" → "Таблица значений…" of the selected curve, of any kind, from its one function of x:
// a window of its own beside the main window, its formula in the title, which keeps the function
// as it was when it opened; several may be open at once. The numbers are written with the
// separator of the moment; saving asks through the file dialogs.
class ValueTableCommands final : public QObject {
  public:
    ValueTableCommands(const PlotDocument& document, const DecimalSeparatorSource& separator,
                       FileDialogs& file_dialogs, QListView* list, QWidget* window,
                       const QWidget& plot);

    // A table of the selected curve; none while no curve is selected.
    void Open();
    void SetFileDialogs(FileDialogs& file_dialogs) { file_dialogs_ = &file_dialogs; }

  private:
    const PlotDocument& document_;
    const DecimalSeparatorSource& separator_;
    FileDialogs* file_dialogs_;
    QListView* list_;
    QWidget* window_;
    DialogPlacement* placement_;
};
