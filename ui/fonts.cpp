#include "ui/fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {

// MS Sans Serif is about four fifths as wide as DejaVu Sans at the same pixel height.
constexpr int kNarrowStretch = 80;

// Asking the font database costs a fontconfig match; the window asks for the same few families
// over a hundred times while it is built.
bool HasFamily(const char* family) {
    static QHash<QString, bool> known;
    const QString name = QString::fromUtf8(family);
    const auto found = known.constFind(name);
    if (found != known.constEnd()) {
        return *found;
    }
    return known[name] = QFontDatabase::hasFamily(name);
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
