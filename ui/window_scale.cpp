// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_scale.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "ui/main_window_layout.h"
#include "ui/view_options.h"

namespace {

// Stores the window's scale as a percentage in the view options file and passes it to Qt through
// the environment at the start. Reading accepts only what the menu offers, so both the menu and
// the start can rely on a listed value or 100.
constexpr char kKey[] = "view/WindowScale";
constexpr char kScaleFactor[] = "QT_SCALE_FACTOR";
constexpr int kUnscaled = 100;

QSettings Settings() {
    return QSettings(ViewOptionsFile(), QSettings::IniFormat);
}

}  // namespace

int ReadWindowScale() {
    bool number = false;
    const int percent = Settings().value(kKey).toInt(&number);
    const auto& items = kWindowScaleMenu.items;
    const bool offered =
        std::any_of(items.begin(), items.end(),
                    [percent](const ScaleItemSpec& item) { return item.percent == percent; });
    // A missing entry, text that is no number and a percentage not in the menu all end as 100.
    return number && offered ? percent : kUnscaled;
}

void WriteWindowScale(int percent) {
    QSettings settings = Settings();
    settings.setValue(kKey, percent);
}

void ApplyWindowScale(const char* program) {
    if (QCoreApplication::applicationName().isEmpty()) {
        QCoreApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(program)).baseName());
    }
    const int percent = ReadWindowScale();
    if (percent == kUnscaled) {
        return;
    }
    bool number = false;
    double screen = qEnvironmentVariable(kScaleFactor).toDouble(&number);
    if (!number || screen <= 0) {
        // An unset, unreadable or non-positive factor counts as 1.
        screen = 1;
    }
    // A screen factor of 1.5 at 150 per cent gives 1.5 * 150 / 100 = 2.25.
    qputenv(kScaleFactor, QByteArray::number(screen * percent / kUnscaled));
}
