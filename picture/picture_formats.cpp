// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/picture_formats.h"

#include <QImageReader>

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    // With detection off, only the PNG handler is tried; failure returns a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
