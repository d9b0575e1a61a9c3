// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_printing.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

#include "ui/window_end_labels.h"

namespace {

// Places the texts of a printed page and paints them with the plot. LayOutSheet measures every
// text first, from a zero origin, with each helper returning the height at which the next one
// starts. Only then is the plot's size known, and the texts are moved under it. PaintPrintedPlot
// draws that layout without measuring again, so both steps must use the same fonts and wrapping
// flags.
constexpr double kMillimetresPerInch = 25.4;
constexpr double kTextPoints = 11;
// A legend entry's swatch, the gap after it and the gap between columns, in millimetres.
constexpr double kSwatchMillimetres = 8;
constexpr double kSwatchGapMillimetres = 2;
constexpr double kColumnGapMillimetres = 6;
// On QColor's lightness scale of 0 to 255; a colour at exactly 235 is still written as it is.
constexpr int kLightest = 235;

// Shared by measuring and painting: a size or weight changed in only one of them would make texts
// overrun their boxes.
QFont SheetFont(bool bold) {
    QFont font;
    font.setPointSizeF(kTextPoints);
    font.setBold(bold);
    return font;
}

double PixelsPerMillimetre(const QPaintDevice& device) {
    return device.logicalDpiY() / kMillimetresPerInch;
}

// The shown curves' formulas from `top`, in rows of as many columns as the width holds; returns
// where they end.
double LayOutLegend(std::vector<SheetText>& texts, double top, double width, double millimetre,
                    const std::vector<Curve>& curves, char separator,
                    const QFontMetricsF& metrics) {
    // Pointers into the caller's list, which outlives this call; shown[i] and formulas[i] belong
    // to the same curve.
    std::vector<const Curve*> shown;
    std::vector<QString> formulas;
    double widest = 0;
    for (const Curve& curve : curves) {
        if (curve.style.visible) {
            shown.push_back(&curve);
            formulas.push_back(QString::fromStdString(StudyFormula(curve, separator)));
            widest = std::max(widest, metrics.horizontalAdvance(formulas.back()));
        }
    }
    // Leaves the height as it was, and keeps the clamp below valid, whose upper bound must not be
    // under 1.
    if (shown.empty()) {
        return top;
    }
    const double swatch = kSwatchMillimetres * millimetre;
    const double gap = kSwatchGapMillimetres * millimetre;
    const double column_gap = kColumnGapMillimetres * millimetre;
    const double column = swatch + gap + widest + column_gap;
    // The last column needs no gap after it, so one gap is added to the width. With columns of 50,
    // gap 6 included, a width of 94 holds two: (94 + 6) / 50 = 2, where 94 / 50 would give one. A
    // formula wider than the page still gets one column.
    const auto columns =
        std::clamp(std::size_t((width + column_gap) / column), std::size_t(1), shown.size());
    const double line = metrics.lineSpacing();
    const double stroke = 2 * kPrintedLineMillimetres * millimetre;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Filled row by row: with two columns, entry 3 stands in the second column of the second
        // row.
        const double x = double(i % columns) * column;
        const double y = top + double(i / columns) * line;
        texts.push_back({.text = formulas[i],
                         .colour = QColor::fromRgb(shown[i]->style.colour),
                         .box = QRectF(x + swatch + gap, y, widest, line),
                         .bold = true,
                         .swatch = QRectF(x, y + (line - stroke) / 2, swatch, stroke)});
    }
    // Rounds the rows up: five entries in two columns take (5 + 2 - 1) / 2 = 3 rows.
    return top + double((shown.size() + columns - 1) / columns) * line;
}

// A text across the width, wrapped, from `top`; returns where it ends.
double LayOutParagraph(std::vector<SheetText>& texts, double top, double width, const QString& text,
                       bool bold, const QFontMetricsF& metrics) {
    // The huge height lets the text wrap as far as it needs. Only the measured height is kept; the
    // stored box has the full width, so painting breaks the lines at the same places.
    const QRectF box =
        metrics.boundingRect(QRectF(0, top, width, 1e9), Qt::TextWordWrap | Qt::AlignLeft, text);
    texts.push_back({.text = text,
                     .colour = Qt::black,
                     .box = QRectF(0, top, width, box.height()),
                     .bold = bold,
                     .swatch = {}});
    return top + box.height();
}

// Each line of the study becomes a text of its own, so a full sheet can drop the last ones and
// keep the rest.
double LayOutStudy(std::vector<SheetText>& texts, double top, double width, const Study& study,
                   const QFontMetricsF& metrics, const QFontMetricsF& bold_metrics) {
    top = LayOutParagraph(
        texts, top, width,
        QStringLiteral("Исследование функции ") + QString::fromStdString(study.formula), true,
        bold_metrics);
    if (!study.note.empty()) {
        top =
            LayOutParagraph(texts, top, width, QString::fromStdString(study.note), false, metrics);
    }
    for (const StudyLine& line : study.lines) {
        // A value of several lines, such as the lettered points, starts under its label.
        const bool several = line.value.find('\n') != std::string::npos;
        top = LayOutParagraph(
            texts, top, width,
            QString::fromStdString(line.label + (several ? ":\n" : ": ") + line.value), false,
            metrics);
    }
    return top;
}

}  // namespace

PrintedSheet LayOutSheet(const QRectF& page, const QPaintDevice& device,
                         const std::vector<Curve>& curves, const PrintedExtras& extras) {
    // The plot's side when nothing stands under it; half of it is the least the plot shrinks to.
    const double side = std::min(page.width(), page.height());
    PrintedSheet sheet{.plot = QRectF(page.x() + (page.width() - side) / 2,
                                      page.y() + (page.height() - side) / 2, side, side),
                       .texts = {}};
    // Measured with the device's own dots, which the page's units are.
    const QFontMetricsF metrics(SheetFont(false), &device);
    const QFontMetricsF bold_metrics(SheetFont(true), &device);
    const double millimetre = PixelsPerMillimetre(device);
    const double line = metrics.lineSpacing();
    std::vector<SheetText> texts;
    double end = 0;
    if (extras.curve_list) {
        end = LayOutLegend(texts, end, page.width(), millimetre, curves, extras.separator,
                           bold_metrics);
    }
    if (extras.study) {
        // Half a line parts the study from the legend. Without a legend, or with no visible curve
        // in it, the study starts at the top.
        end = LayOutStudy(texts, texts.empty() ? 0 : end + line / 2, page.width(), *extras.study,
                          metrics, bold_metrics);
    }
    // Extras may be asked for and still yield no text; the plot then stays centred at full size.
    if (texts.empty()) {
        return sheet;
    }
    // On a page of 2000 by 3000 with lines of 50, texts 1200 high leave 3000 - 50 - 1200 = 1750
    // for the plot. Texts 2500 high would leave 450, so the plot takes 1000 and some texts are
    // dropped.
    const double plot_side = std::max(std::min(page.width(), page.height() - line - end), side / 2);
    sheet.plot = QRectF(page.x() + (page.width() - plot_side) / 2, page.y(), plot_side, plot_side);
    const QPointF corner(page.x(), sheet.plot.bottom() + line);
    std::size_t fit = 0;
    // Stops at the first text that passes the page's bottom, so what is kept is an unbroken run
    // from the start.
    while (fit < texts.size() && texts[fit].box.bottom() + corner.y() <= page.bottom()) {
        ++fit;
    }
    // The room is taken only on overflow; a sheet whose texts all fit loses none of them to it.
    if (fit < texts.size()) {
        // Room for the line that says how many are left out.
        while (fit > 0 && texts[fit - 1].box.bottom() + corner.y() > page.bottom() - line) {
            --fit;
        }
        const double last = fit > 0 ? texts[fit - 1].box.bottom() : 0;
        // Counted before the resize, after which the difference would be zero.
        const std::size_t left_out = texts.size() - fit;
        texts.resize(fit);
        texts.push_back({.text = QStringLiteral("Не поместилось на лист строк: %1.").arg(left_out),
                         .colour = Qt::black,
                         .box = QRectF(0, last, page.width(), line),
                         .bold = false,
                         .swatch = {}});
    }
    // From the zero origin to the page's own units, the closing line included; an empty swatch
    // stays empty.
    for (SheetText& text : texts) {
        text.box.translate(corner);
        text.swatch.translate(corner);
    }
    sheet.texts = std::move(texts);
    return sheet;
}

void PaintPrintedPlot(QPainter& painter, const QRectF& page, const std::vector<Curve>& curves,
                      const PictureOverlays& overlays, const PrintedExtras& extras) {
    // The painter must already be active on its device, whose resolution sets every size here.
    const PrintedSheet sheet = LayOutSheet(page, *painter.device(), curves, extras);
    const EndLabels labels = WindowEndLabels();
    // The picture's pixels on this page, and the lines that many millimetres wide in them.
    const double millimetre = PixelsPerMillimetre(*painter.device());
    // Page units to one pixel of the picture. Widths are divided by it because the picture is
    // scaled onto the page: 4.7 units at 5 units a pixel become a width of 0.94. These replace any
    // widths the caller set in the overlays.
    const double per_pixel = sheet.plot.width() / PictureSide(labels);
    PictureOverlays printed = overlays;
    printed.line_width = kPrintedLineMillimetres * millimetre / per_pixel;
    printed.grid_width = kPrintedGridMillimetres * millimetre / per_pixel;
    PaintPlotLines(painter, sheet.plot, curves, labels, printed);
    // The font and pen set for the texts don't reach the caller.
    painter.save();
    for (const SheetText& text : sheet.texts) {
        if (!text.swatch.isEmpty()) {
            painter.fillRect(text.swatch, text.colour);
        }
        painter.setFont(SheetFont(text.bold));
        painter.setPen(text.colour.lightness() > kLightest ? QColor(Qt::black) : text.colour);
        painter.drawText(text.box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text.text);
    }
    painter.restore();
}
