// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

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

// Starts reading these pictures on a thread of their own, so that the window, built meanwhile,
// finds them read: the next LoadGlyph, BuildButtonIcon or ApplicationIcon of each takes it.
void PreparePictures(QStringList paths);
