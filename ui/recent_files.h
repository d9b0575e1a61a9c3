// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Последние файлы": the graphs files opened or saved last, newest first, kept in the program's
// settings beside the view's switches, so that every window and every later run shares them.

#include <QMenu>
#include <QString>
#include <QStringList>

inline constexpr int kRecentFilesKept = 8;

// As absolute paths; a file no longer there stays until it is chosen.
QStringList RecentFiles();
// Puts the file first, once, dropping the oldest beyond kRecentFilesKept.
void AddRecentFile(const QString& path);
void RemoveRecentFile(const QString& path);

// The submenu of `parent`, filled from the settings whenever that opens: one entry a file,
// numbered, then "Очистить список"; off while the list is empty. An entry chosen whose file is gone
// is said, removed from the list and not opened.
class Dialogs;

class RecentFilesMenu final : public QMenu {
    Q_OBJECT

  public:
    // A file gone is said through `dialogs`.
    RecentFilesMenu(QMenu* parent, Dialogs& dialogs);

    // The entries as the settings now hold them; also the menu's state.
    void Fill();

  signals:
    // A file that is there was chosen.
    void Chosen(const QString& path);

  private:
    void Choose(const QString& path);

    Dialogs& dialogs_;
};
