#include "vector_output/qt_page_output.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

void QtPageOutput::WriteSvg(QIODevice& device, int side, const QString& title,
                            const Painting& paint) const {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle(title);
    QPainter painter(&svg);
    paint(painter, QRectF(0, 0, side, side));
}

bool QtPageOutput::Print(QWidget* parent, const QString& document, const Painting& paint) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    QPainter painter(&printer);
    // The painter's origin is the printable area's corner already.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    paint(painter, QRectF(QPointF(0, 0), page.size()));
    return true;
}
