// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>
#include <future>
#include <mutex>
#include <vector>

#include "ui/worked_ahead.h"

namespace {

// MS Sans Serif is about four fifths as wide as DejaVu Sans at the same pixel height.
constexpr int kNarrowStretch = 80;

// Whether each family is installed. Asking the font database costs a fontconfig match; the window
// asks for the same few families over a hundred times while it is built.
struct KnownFamilies {
    std::mutex mutex;
    QHash<QString, bool> known;
    WorkedAhead<QHash<QString, bool>> ahead;  // the window's families, looked for on a thread
    std::future<void> configuration;          // fontconfig's, read on another before them
};

KnownFamilies& Known() {
    static KnownFamilies families;
    return families;
}

QHash<QString, bool> LookUp(const std::vector<QString>& families) {
    QHash<QString, bool> found;
    for (const QString& family : families) {
        found[family] = QFontDatabase::hasFamily(family);
    }
    return found;
}

bool HasFamily(const char* family) {
    KnownFamilies& families = Known();
    const std::lock_guard lock(families.mutex);
    if (std::optional<QHash<QString, bool>> found = families.ahead.Take()) {
        families.known.insert(*found);
    }
    const QString name = QString::fromUtf8(family);
    const auto found = families.known.constFind(name);
    if (found != families.known.constEnd()) {
        return *found;
    }
    return families.known[name] = QFontDatabase::hasFamily(name);
}

}  // namespace

QFont MakeFont(const FontSpec& entry) {
    QFont font;
    if (HasFamily(entry.family)) {
        font.setFamily(entry.family);
        font.setStretch(QFont::Unstretched);  // set, so that it is not taken from the parent
    } else {
        font = QFontDatabase::systemFont(entry.monospaced ? QFontDatabase::FixedFont
                                                          : QFontDatabase::GeneralFont);
        font.setStyleHint(entry.monospaced ? QFont::TypeWriter : QFont::SansSerif);
        // The missing sans-serif face is a narrow one; narrowing the fall-back keeps captions
        // within the widths they were laid out for.
        font.setStretch(entry.monospaced ? int(QFont::Unstretched) : kNarrowStretch);
    }
    font.setPixelSize(entry.pixel_size);
    font.setBold(entry.bold);
    font.setItalic(false);
    return font;
}

QFont MakeFontWithin(const FontSpec& entry, QSize size, const QString& text) {
    QFont font = MakeFont(entry);
    const auto within = [&] {
        const QFontMetricsF metrics(font);
        // A label draws its text's baseline one ascent below the box's top, in whole pixels.
        const QRectF clear(0, -std::round(metrics.ascent()), size.width() - 1, size.height() - 1);
        return clear.contains(metrics.tightBoundingRect(text));
    };
    while (font.pixelSize() > 1 && !within()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void PrepareFonts() {
    std::vector<QString> families;
    for (const FontSpec* entry :
         {&kWindowFont, &kPromptFont, &kFormulaFont, &kExponentFont, &kTitleFont}) {
        families.push_back(QString::fromUtf8(entry->family));
    }
    KnownFamilies& known = Known();
    const std::lock_guard lock(known.mutex);
    // After the configuration: fontconfig would read it a second time meanwhile.
    known.ahead.Start(
        [families = std::move(families), configuration = std::move(known.configuration)] {
            if (configuration.valid()) {
                configuration.wait();
            }
            return LookUp(families);
        });
}

void ReadFontConfiguration() {
    KnownFamilies& known = Known();
    const std::lock_guard lock(known.mutex);
    known.configuration = std::async(std::launch::async, [] { FcInit(); });
}
