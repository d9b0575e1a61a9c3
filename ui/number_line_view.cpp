// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/number_line_view.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// Turns a solved inequality into a row of texts and flags and paints the number line from them.
// Show refills the lists and asks for a repaint; paintEvent reads only those lists, so it needs
// nothing of the method once Show has returned. signs_ and held_ have one entry per stretch and
// share an index, marks_ one per critical point.
constexpr double kDotRadius = 4.5;
constexpr double kMargin = 16;

}  // namespace

NumberLineView::NumberLineView(QWidget* parent) : QWidget(parent) {
    // At 80 pixels the line lies at 40: the signs start 36 above it and the values end 26 below,
    // so both fit.
    setMinimumHeight(80);
    setAccessibleName(QStringLiteral("Числовая прямая"));
}

void NumberLineView::Show(const IntervalMethod& method, char separator) {
    marks_.clear();
    signs_.clear();
    held_.clear();
    periodic_ = method.signs.period.has_value();
    for (const CriticalPoint& point : method.signs.points) {
        marks_.push_back({QString::fromStdString(EndText(WriteNumber(point.number, separator))),
                          InAnswer(point, method.relation.sign)});
    }
    for (const SignStretch& stretch : method.signs.stretches) {
        signs_.push_back(QString::fromStdString(StretchSign(stretch)));
        // A stretch where f is undefined is never hatched, whatever sign it carries.
        held_.push_back(stretch.defined && SignHolds(method.relation.sign, stretch.sign));
    }
    QStringList spoken;
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        if (!periodic_ || i > 0) {
            spoken << (signs_[i].isEmpty() ? QStringLiteral("не определена") : signs_[i]);
        }
        if (i < marks_.size()) {
            spoken << marks_[i].value;
        }
    }
    setAccessibleDescription(spoken.join(QLatin1Char(' ')));
    update();
}

void NumberLineView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const double line_y = height() / 2.0;
    const double left = kMargin;
    const double right = width() - kMargin;
    // With a period the line shows one period from its first point: the points first, a sign after
    // each of them.
    const std::size_t count = marks_.size();
    const std::size_t places = periodic_ ? count : count + 1;
    // Places are of equal width whatever the distances between the values. The floor of 1 avoids
    // dividing by zero when there is a period but no points.
    const double step = (right - left) / double(std::max<std::size_t>(places, 1));
    // At a width of 520 with three points and no period, the step is 488 / 4 = 122: points fall at
    // 138, 260 and 382, stretch middles at 77, 199, 321 and 443.
    const auto mark_x = [&](std::size_t i) {
        return periodic_ ? left + step * (double(i) + 0.5) : left + step * double(i + 1);
    };
    const auto stretch_middle = [&](std::size_t i) {
        if (periodic_) {
            return mark_x(i) + step / 2;
        }
        return left + step * (double(i) + 0.5);
    };
    // The answer's intervals hatched above the line.
    const QColor answer(40, 90, 200);
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (!held_[i]) {
            continue;
        }
        const double middle = stretch_middle(i);
        const QRectF band(middle - step / 2, line_y - 14, step, 14);
        painter.fillRect(band, QBrush(answer, Qt::BDiagPattern));
    }
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(left - 8, line_y), QPointF(right + 4, line_y));
    QPainterPath arrow;
    arrow.moveTo(right + 8, line_y);
    arrow.lineTo(right, line_y - 4);
    arrow.lineTo(right, line_y + 4);
    arrow.closeSubpath();
    painter.fillPath(arrow, Qt::black);
    painter.drawText(QRectF(right - 4, line_y + 4, 16, 16), Qt::AlignCenter, QStringLiteral("x"));
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < signs_.size(); ++i) {
        // An empty sign marks a stretch where f is undefined, drawn as a cross.
        const QString sign = signs_[i].isEmpty() ? QStringLiteral("×") : signs_[i];
        painter.setPen(Qt::black);
        painter.drawText(QRectF(stretch_middle(i) - step / 2, line_y - 36, step, 18),
                         Qt::AlignCenter, sign);
    }
    // Drawn after the hatching and the line, so that a hollow point's white fill covers both.
    for (std::size_t i = 0; i < count; ++i) {
        const QPointF centre(mark_x(i), line_y);
        painter.setPen(QPen(answer, 1.5));
        painter.setBrush(marks_[i].filled ? QBrush(answer) : QBrush(Qt::white));
        painter.drawEllipse(centre, kDotRadius, kDotRadius);
        painter.setPen(Qt::black);
        // A value wider than its place gets a wider rectangle, so it is not cut but may run into
        // its neighbours.
        const double text_width = std::max(step, metrics.horizontalAdvance(marks_[i].value) + 4);
        painter.drawText(QRectF(centre.x() - text_width / 2, line_y + 8, text_width, 18),
                         Qt::AlignCenter, marks_[i].value);
    }
}
