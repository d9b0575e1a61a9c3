// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>
#include <vector>

class QIODevice;
class QPainter;
class QRectF;
class QWidget;

// The outputs that need Qt's SVG and print support: an SVG file and a printed page. The program
// does not link those libraries, which cost every start about 0.7 ms and half a megabyte; the
// printing module (qt_page_output.h) brings them when a vector file or a print is first asked for.
class PageOutput {
  public:
    // A choice of what the page shows, offered as a check box on a tab of the print dialog and
    // left as the user set it.
    struct Choice {
        QString text;
        bool on = false;
    };

    // Paints the page, whose paintable area is `page` in the painter's units.
    using Painting = std::function<void(QPainter& painter, const QRectF& page)>;

    virtual ~PageOutput() = default;
    // An SVG document `side` pixels square, with the title, written to `device`.
    virtual void WriteSvg(QIODevice& device, int side, const QString& title,
                          const Painting& paint) const = 0;
    // Offers the desktop's print dialog over `parent`, with the choices on a tab `choices_title`,
    // and prints one page, the document named `document`, when it is accepted; false when it is
    // not.
    virtual bool Print(QWidget* parent, const QString& document, const QString& choices_title,
                       std::vector<Choice>& choices, const Painting& paint) const = 0;
};

#define KRIVELLA_PAGE_OUTPUT_IID "io.github.krivella.Krivella.PageOutput/2"
Q_DECLARE_INTERFACE(PageOutput, KRIVELLA_PAGE_OUTPUT_IID)
