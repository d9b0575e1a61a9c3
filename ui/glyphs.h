#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// The window's pictures, compiled in from resources/.
inline const QString kBuildGlyph = QStringLiteral(":/build.png");
inline const QString kApplicationIconPicture = QStringLiteral(":/icon.png");
inline const QString kAboutPhoto = QStringLiteral(":/about_photo.jpg");

// A glyph's surround is the colour of its bottom-left pixel; every pixel of that colour becomes
// see-through.
QImage WithSeeThroughSurround(const QImage& glyph);
QPixmap LoadGlyph(const QString& path);

// The build buttons' icon: the glyph's left cell normally, its right cell when disabled.
QIcon BuildButtonIcon();

QIcon ApplicationIcon();
