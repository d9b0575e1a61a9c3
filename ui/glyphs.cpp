/*
 * Loads the compiled-in pictures and turns them into pixmaps and icons, with the surround of the
 * button glyphs cleared to transparent on the way.
 */
#include "ui/glyphs.h"

#include "picture/picture_formats.h"

QImage WithSeeThroughSurround(const QImage& glyph) {
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    // An image that could not be read has no bottom-left pixel to take the surround from.
    if (image.isNull()) {
        return image;
    }
    // Taken before the loop, which clears this very pixel in the last row. The comparison is
    // exact, so a slightly different shade stays opaque.
    const QRgb surround = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] == surround) {
                row[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

QPixmap LoadGlyph(const QString& path) {
    return QPixmap::fromImage(WithSeeThroughSurround(ReadPng(path)));
}

QIcon BuildButtonIcon() {
    // The surround is made see-through over both cells before they are cut apart.
    const QImage glyph = WithSeeThroughSurround(ReadPng(kBuildGlyph));
    const int cell = glyph.width() / 2;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(glyph.copy(0, 0, cell, glyph.height())), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(glyph.copy(cell, 0, cell, glyph.height())), QIcon::Disabled);
    return icon;
}

QIcon ApplicationIcon() {
    return QIcon(QPixmap::fromImage(ReadPng(kApplicationIconPicture)));
}
