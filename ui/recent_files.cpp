// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "ui/dialogs.h"
#include "ui/view_options.h"

namespace {

const QString kKey = QStringLiteral("files/recent");

QSettings Settings() {
    return QSettings(ViewOptionsFile(), QSettings::IniFormat);
}

void Keep(const QStringList& paths) {
    QSettings settings = Settings();
    if (paths.isEmpty()) {
        settings.remove(kKey);
    } else {
        settings.setValue(kKey, paths);
    }
}

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

// The path as a person reads it: the home folder as "~", and '&' not taken for a shortcut.
QString EntryText(int number, const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    const QString home = QDir::toNativeSeparators(QDir::homePath());
    if (shown.startsWith(home + QDir::separator())) {
        shown = QStringLiteral("~") + shown.mid(home.size());
    }
    return QStringLiteral("&%1 %2").arg(number).arg(
        shown.replace(QStringLiteral("&"), QStringLiteral("&&")));
}

}  // namespace

QStringList RecentFiles() {
    QSettings settings = Settings();
    // Another program may have written them since this one last read the file.
    settings.sync();
    QStringList paths = settings.value(kKey).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, kRecentFilesKept);
}

void AddRecentFile(const QString& path) {
    QStringList paths = RecentFiles();
    paths.removeAll(Absolute(path));
    paths.prepend(Absolute(path));
    Keep(paths.mid(0, kRecentFilesKept));
}

void RemoveRecentFile(const QString& path) {
    QStringList paths = RecentFiles();
    paths.removeAll(Absolute(path));
    Keep(paths);
}

RecentFilesMenu::RecentFilesMenu(QMenu* parent, Dialogs& dialogs)
    : QMenu(QStringLiteral("Последние файлы"), parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("RecentFilesMenu"));
    // Before the submenu can be opened, as it is off while empty; not at the start, which reads
    // no more files than it must.
    connect(parent, &QMenu::aboutToShow, this, &RecentFilesMenu::Fill);
}

void RecentFilesMenu::Fill() {
    clear();
    const QStringList paths = RecentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        const QString path = paths[i];
        QAction* entry = addAction(EntryText(i + 1, path), this, [this, path] { Choose(path); });
        entry->setStatusTip(QDir::toNativeSeparators(path));
    }
    if (!paths.isEmpty()) {
        addSeparator();
        // The menu closes then, and is filled again when it next opens.
        QAction* clear = addAction(QStringLiteral("Очистить список"), this, [] { Keep({}); });
        clear->setObjectName(QStringLiteral("ClearRecentFilesAction"));
    }
    menuAction()->setEnabled(!paths.isEmpty());
}

void RecentFilesMenu::Choose(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        RemoveRecentFile(path);
        const QFileInfo file(path);
        dialogs_.ShowError(
            QStringLiteral("Файл «%1» не найден в папке «%2»; он убран из списка последних файлов.")
                .arg(file.fileName(), QDir::toNativeSeparators(file.path()))
                .toStdString());
        return;
    }
    emit Chosen(path);
}
