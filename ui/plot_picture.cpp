#include "ui/plot_picture.h"

#include <qdrawutil.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "plot/families.h"
#include "ui/fonts.h"
#include "ui/main_window_layout.h"

namespace {

// Curves as lines are traced this much finer than the window, so that they stay smooth when a
// page or a board shows them large.
constexpr int kLineScale = 4;

// The side of a PDF page: the plot's 400 pixels at 96 dots an inch, in points.
constexpr double kPdfSidePoints = kPlotSide * 72.0 / 96.0;

// The axis end values where the window shows them, as panels over the plot area.
void PaintEndLabels(QPainter& painter) {
    const Box& area = kFormLayout.plot_area;
    const QPalette palette = QGuiApplication::palette();
    painter.save();
    painter.setClipRect(QRectF(0, 0, kPlotSide, kPlotSide), Qt::IntersectClip);
    painter.setFont(MakeFont(kWindowFont));
    for (const PanelSpec& panel : kPanels) {
        const QRect box(panel.box.x - area.x, panel.box.y - area.y, panel.box.width,
                        panel.box.height);
        painter.fillRect(box, palette.color(QPalette::Window));
        // A frame line one pixel wide covers that pixel of the window only when it runs through
        // the pixel's middle; on its edge it would stick out by half a pixel at a finer scale.
        painter.translate(0.5, 0.5);
        qDrawShadePanel(&painter, box, palette, true, 1);
        qDrawShadePanel(&painter, box.adjusted(1, 1, -1, -1), palette, false, 1);
        painter.translate(-0.5, -0.5);
        painter.setPen(palette.color(QPalette::WindowText));
        painter.drawText(box, Qt::AlignCenter,
                         QString::fromUtf8(kRangeFields[std::size_t(panel.range_field)].text));
    }
    painter.restore();
}

// A segment of the traced frame, cut to the frame with a margin (Liang and Barsky), so that an
// end two billion pixels away does not reach the output.
bool ClipToFrame(double& x0, double& y0, double& x1, double& y1, double side) {
    const double low = -2;
    const double high = side + 2;
    double enter = 0;
    double leave = 1;
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - low, high - x0, y0 - low, high - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    if (enter > leave) {
        return false;
    }
    x1 = x0 + leave * dx;
    y1 = y0 + leave * dy;
    x0 += enter * dx;
    y0 += enter * dy;
    return true;
}

struct ColouredPath {
    Rgb colour;
    QPainterPath path;
};

// The curves traced at the fine scale, each line kept as a line; joined lines make one path.
std::vector<ColouredPath> TraceLines(const std::vector<Curve>& curves) {
    Plot plot = MakePlot(kPlotSide * kLineScale);
    const double side = plot.layer.Width();
    std::vector<ColouredPath> paths;
    QPointF end;
    plot.layer.SetLineRecorder(
        [&](std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, Rgb colour) {
            double ax = double(x0), ay = double(y0), bx = double(x1), by = double(y1);
            if (!ClipToFrame(ax, ay, bx, by, side)) {
                return;
            }
            // Pixel centres, in the plot's 400 units.
            const QPointF from((ax + 0.5) / kLineScale, (ay + 0.5) / kLineScale);
            const QPointF to((bx + 0.5) / kLineScale, (by + 0.5) / kLineScale);
            if (paths.empty() || paths.back().colour != colour || end != from) {
                paths.push_back({colour, {}});
                paths.back().path.moveTo(from);
            }
            paths.back().path.lineTo(to);
            end = to;
        });
    plot.curves = curves;
    Retrace(plot);
    return paths;
}

QString Failure(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось записать рисунок «%1»: %2.")
        .arg(QFileInfo(path).fileName(), reason);
}

}  // namespace

DrawingLayer TraceCurves(const std::vector<Curve>& curves, int scale) {
    Plot plot = MakePlot(kPlotSide * scale);
    plot.curves = curves;
    Retrace(plot);
    return std::move(plot.layer);
}

QImage PlotAxes(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int axis = side / 2;
    for (int i = 0; i < side; ++i) {
        image.setPixel(axis, i, qRgb(0, 0, 0));
        image.setPixel(i, axis, qRgb(0, 0, 0));
    }
    return image;
}

QImage PlotImage(const std::vector<Curve>& curves, int scale) {
    const DrawingLayer layer = TraceCurves(curves, scale);
    const int side = layer.Width();
    // The layer's white is see-through: the axes show wherever no curve is.
    QImage image = PlotAxes(side);
    for (int row = 0; row < side; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        const Rgb* in = layer.Bits() + std::size_t(row) * std::size_t(side);
        for (int column = 0; column < side; ++column) {
            if (in[column] != kWhite) {
                out[column] = in[column];
            }
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PaintEndLabels(painter);
    return image;
}

void PaintPlotLines(QPainter& painter, const QRectF& target, const std::vector<Curve>& curves) {
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / kPlotSide, target.height() / kPlotSide);
    painter.setClipRect(QRectF(0, 0, kPlotSide, kPlotSide), Qt::IntersectClip);
    painter.fillRect(QRectF(0, 0, kPlotSide, kPlotSide), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel of the window wide, through the middle of pixel column and row 200.
    const double middle = kPlotSide / 2 + 0.5;
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(middle, 0), QPointF(middle, kPlotSide));
    painter.drawLine(QPointF(0, middle), QPointF(kPlotSide, middle));
    for (const ColouredPath& line : TraceLines(curves)) {
        painter.setPen(
            QPen(QColor::fromRgb(line.colour), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(line.path);
    }
    PaintEndLabels(painter);
    painter.restore();
}

std::optional<QString> ExportPlot(const QString& path, const std::vector<Curve>& curves,
                                  int scale) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failure(path, file.errorString());
    }
    if (suffix == QLatin1String("png")) {
        if (!PlotImage(curves, scale).save(&file, "PNG")) {
            file.cancelWriting();
            return Failure(path, file.errorString());
        }
    } else if (suffix == QLatin1String("svg")) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(kPlotSide, kPlotSide));
        svg.setViewBox(QRect(0, 0, kPlotSide, kPlotSide));
        svg.setTitle(QStringLiteral("Кривелла"));
        QPainter painter(&svg);
        PaintPlotLines(painter, QRectF(0, 0, kPlotSide, kPlotSide), curves);
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(QSizeF(kPdfSidePoints, kPdfSidePoints), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(96);
        pdf.setTitle(QStringLiteral("Кривелла"));
        pdf.setCreator(QStringLiteral("Кривелла"));
        QPainter painter(&pdf);
        PaintPlotLines(painter, QRectF(0, 0, kPlotSide, kPlotSide), curves);
    } else {
        file.cancelWriting();
        return Failure(path, QStringLiteral("расширение должно быть .png, .svg или .pdf"));
    }
    if (!file.commit()) {
        return Failure(path, file.errorString());
    }
    return std::nullopt;
}
