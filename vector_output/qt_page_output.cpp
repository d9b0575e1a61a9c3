// SPDX-License-Identifier: GPL-3.0-or-later
#include "vector_output/qt_page_output.h"

#include <QCheckBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>
#include <QVBoxLayout>

// Lends one kind of painting callback two targets, an SVG generator and a printer. Either way the
// callback gets a rectangle that starts at 0, 0 and has the target's size, so the same painting
// can serve both.
void QtPageOutput::WriteSvg(QIODevice& device, int side, const QString& title,
                            const Painting& paint) const {
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(QSize(side, side));
    svg.setViewBox(QRect(0, 0, side, side));
    svg.setTitle(title);
    // Declared after the generator and so destroyed before it, which ends the painting while the
    // generator still exists.
    QPainter painter(&svg);
    paint(painter, QRectF(0, 0, side, side));
}

bool QtPageOutput::Print(QWidget* parent, const QString& document, const QString& choices_title,
                         std::vector<Choice>& choices, const Painting& paint) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document);
    QPrintDialog dialog(&printer, parent);
    std::vector<QCheckBox*> boxes;
    if (!choices.empty()) {
        // The dialog owns the tab from here on.
        auto* tab = new QWidget;
        tab->setWindowTitle(choices_title);
        auto* column = new QVBoxLayout(tab);
        for (const Choice& choice : choices) {
            auto* box = new QCheckBox(choice.text, tab);
            box->setChecked(choice.on);
            column->addWidget(box);
            boxes.push_back(box);
        }
        column->addStretch();
        dialog.setOptionTabs({tab});
    }
    if (dialog.exec() != QDialog::Accepted) {
        // Leaves the choices as they were, since the boxes are read only after acceptance.
        return false;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // Boxes were added in the order of the choices, so the indices match; the dialog is still
        // alive and with it the boxes.
        choices[i].on = boxes[i]->isChecked();
    }
    // Starts the print job, so it has to wait until the dialog has put the user's settings into
    // the printer.
    QPainter painter(&printer);
    // The painter's origin is the printable area's corner already.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    paint(painter, QRectF(QPointF(0, 0), page.size()));
    return true;
}
