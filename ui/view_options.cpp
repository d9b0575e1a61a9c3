// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/view_options.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

QSettings Settings() {
    return QSettings(ViewOptionsFile(), QSettings::IniFormat);
}

QString Key(const QString& name) {
    return QStringLiteral("view/") + name;
}

}  // namespace

QString ViewOptionsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/view.ini");
}

// An option that was never written reads as off.
bool ReadViewOption(const QString& name) {
    return Settings().value(Key(name), false).toBool();
}

// The new value is seen by the next read, though each call opens its own QSettings: objects on one
// file in a process share their contents.
void WriteViewOption(const QString& name, bool on) {
    QSettings settings = Settings();
    settings.setValue(Key(name), on);
}

// The flag tells a stored 0, which is returned, from a missing or non-numeric entry, which gives
// the fallback.
int ReadViewNumber(const QString& name, int fallback) {
    bool number = false;
    const int value = Settings().value(Key(name)).toInt(&number);
    return number ? value : fallback;
}

void WriteViewNumber(const QString& name, int value) {
    QSettings settings = Settings();
    settings.setValue(Key(name), value);
}
