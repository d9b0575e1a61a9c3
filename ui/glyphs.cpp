// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/glyphs.h"

#include <QHash>

#include "picture/picture_formats.h"
#include "ui/worked_ahead.h"

namespace {

using Pictures = QHash<QString, QImage>;

WorkedAhead<Pictures>& Ahead() {
    static WorkedAhead<Pictures> ahead;
    return ahead;
}

// Asked for on the window's thread only. The pictures read ahead are a few small ones, kept as
// long as the program runs.
QImage Picture(const QString& path) {
    static Pictures read;
    if (std::optional<Pictures> ahead = Ahead().Take()) {
        read.insert(*ahead);
    }
    if (const auto found = read.constFind(path); found != read.constEnd()) {
        return *found;
    }
    return ReadPng(path);
}

}  // namespace

void PreparePictures(QStringList paths) {
    Ahead().Start([paths = std::move(paths)] {
        Pictures read;
        for (const QString& path : paths) {
            read.insert(path, ReadPng(path));
        }
        return read;
    });
}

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
    return QPixmap::fromImage(WithSeeThroughSurround(Picture(path)));
}

QIcon BuildButtonIcon() {
    // The surround is made see-through over both cells before they are cut apart.
    const QImage glyph = WithSeeThroughSurround(Picture(kBuildGlyph));
    const int cell = glyph.width() / 2;
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(glyph.copy(0, 0, cell, glyph.height())), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(glyph.copy(cell, 0, cell, glyph.height())), QIcon::Disabled);
    return icon;
}

QIcon ApplicationIcon() {
    return QIcon(QPixmap::fromImage(Picture(kApplicationIconPicture)));
}
