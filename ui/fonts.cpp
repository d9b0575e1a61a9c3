#include "ui/fonts.h"

#include <QFontDatabase>

QFont MakeFont(const FontSpec& spec) {
    QFont font;
    if (QFontDatabase::hasFamily(spec.family)) {
        font.setFamily(spec.family);
    } else {
        font = QFontDatabase::systemFont(spec.monospaced ? QFontDatabase::FixedFont
                                                         : QFontDatabase::GeneralFont);
        font.setStyleHint(spec.monospaced ? QFont::TypeWriter : QFont::SansSerif);
        // The missing sans-serif face is a narrow one; a condensed face, where the desktop has
        // one, keeps captions within the widths they were laid out for.
        if (!spec.monospaced) {
            font.setStretch(QFont::SemiCondensed);
        }
    }
    font.setPixelSize(spec.pixel_size);
    font.setBold(spec.bold);
    font.setItalic(false);
    return font;
}
