// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading the plot's pictures back: the plot inside its border, the end labels' boxes, the bytes
// of the files written and the pages of a PDF.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "picture/plot_picture.h"

// A visible curve to draw, in its colour.
inline Curve MakeCurve(Family family, Coefficients coefficients, Rgb colour,
                       std::string expression = {}) {
    return {{family, coefficients, std::move(expression)}, {colour, true}};
}

// Where the plot's corner lies in a picture at that scale: inside the white border.
inline QPoint PlotCorner(const EndLabels& labels, int scale) {
    return {PictureMargin(labels) * scale, PictureMargin(labels) * scale};
}

// The plot in a picture at that scale, without the border.
inline QImage PlotPart(const QImage& picture, const EndLabels& labels, int scale) {
    return picture.copy(
        QRect(PlotCorner(labels, scale), QSize(kPlotSide * scale, kPlotSide * scale)));
}

inline bool UnderPanel(const std::vector<QRect>& boxes, const QRect& area) {
    return std::any_of(boxes.begin(), boxes.end(),
                       [&area](const QRect& box) { return box.intersects(area); });
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Page objects, not the page tree ("/Type /Pages").
inline int PdfPageCount(const QByteArray& pdf) {
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    int pages = 0;
    for (auto match = page.globalMatch(QString::fromLatin1(pdf)); match.hasNext(); match.next()) {
        ++pages;
    }
    return pages;
}

// The deflated streams of the file unpacked, where Qt writes the page's drawing.
inline QByteArray PdfContents(const QByteArray& pdf) {
    QByteArray all;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at)) {
        const qsizetype dictionary = pdf.lastIndexOf("<<", at);
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        if (end < 0) {
            break;
        }
        if (pdf.mid(dictionary, at - dictionary).contains("/FlateDecode")) {
            // qUncompress wants the unpacked size first; a guess grows as needed.
            all += qUncompress(QByteArray("\x00\x01\x00\x00", 4) + pdf.mid(at, end - at));
        }
        at = end + 9;
    }
    return all;
}
