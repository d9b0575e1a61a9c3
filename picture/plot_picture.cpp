// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/plot_picture.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QList>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "picture/axis_ticks.h"
#include "picture/relation_painting.h"
#include "plot/families.h"
#include "plot/window_plot.h"
#include "study/dot_labels.h"
#include "vector_output/page_output.h"

namespace {

// Curves as lines are traced finer than the window, so that they stay smooth when a page or a
// board shows them large: four times for a lesson's few curves; for hundreds, less, so that a
// file of a thousand still exports in a fraction of a second.
int LineScale(const std::vector<Curve>& curves) {
    const auto visible = std::count_if(curves.begin(), curves.end(),
                                       [](const Curve& curve) { return curve.style.visible; });
    return visible <= 50 ? 4 : visible <= 200 ? 2 : 1;
}

// The special points' dots: 7 pixels across with their white rim, their letters beside.
constexpr double kDotRadius = kDotReach - 0.5;
constexpr int kDotLetterSize = 11;

// A PDF page shows the picture's pixels at 96 dots an inch.
constexpr double kPointsPerPixel = 72.0 / 96.0;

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
    const int scale = LineScale(curves);
    Plot plot = MakePlot(kPlotSide * scale);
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
            const QPointF from((ax + 0.5) / scale, (ay + 0.5) / scale);
            const QPointF to((bx + 0.5) / scale, (by + 0.5) / scale);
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

// Compressed a little less than the toolkit's default: a 1600-pixel picture is written several
// times faster and grows by a few kilobytes.
constexpr int kPngQuality = 80;

// The picture with a palette when its colours fit in one, which compresses several times faster;
// as it is when they do not, so that no colour is ever changed.
// Built here rather than by the toolkit's conversion, which looks every pixel up: the plot's
// pixels come in long runs of one colour.
QImage PalettedWhereExact(const QImage& picture) {
    QImage paletted(picture.size(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    QHash<QRgb, uchar> index;
    QRgb last = 0;
    uchar last_index = 0;
    bool started = false;
    for (int row = 0; row < picture.height(); ++row) {
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        uchar* out = paletted.scanLine(row);
        for (int column = 0; column < picture.width(); ++column) {
            if (!started || in[column] != last) {
                auto found = index.constFind(in[column]);
                if (found == index.constEnd()) {
                    if (colours.size() == 256) {
                        return picture;
                    }
                    found = index.insert(in[column], uchar(colours.size()));
                    colours.append(in[column]);
                }
                last = in[column];
                last_index = *found;
                started = true;
            }
            out[column] = last_index;
        }
    }
    paletted.setColorTable(colours);
    return paletted;
}

QString Failure(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось записать рисунок «%1»: %2.")
        .arg(QFileInfo(path).fileName(), reason);
}

}  // namespace

int PictureMargin(const EndLabels& labels) {
    int widest = 0;
    for (const EndLabel& label : labels.labels) {
        const QRect& box = label.box;
        widest = std::max({widest, -box.x(), -box.y(), box.x() + box.width() - kPlotSide,
                           box.y() + box.height() - kPlotSide});
    }
    return widest;
}

int PictureSide(const EndLabels& labels) {
    return kPlotSide + 2 * PictureMargin(labels);
}

ScreenTrace ScreenTraceAt(double ratio) {
    return {int(std::lround(kPlotSide * ratio)), std::max(1, int(std::lround(ratio)))};
}

int PictureLineWidth(const PictureOverlays& overlays, int scale) {
    const int width = std::clamp(int(std::lround(overlays.line_width)), 1, kMostLineWidth);
    return width == 1 ? 1 : width * scale;
}

DrawingLayer TraceCurves(const std::vector<Curve>& curves, int scale, int stroke_width) {
    Plot plot = MakePlot(kPlotSide * scale);
    plot.layer.SetStrokeWidth(stroke_width);
    plot.curves = curves;
    Retrace(plot);
    return std::move(plot.layer);
}

namespace {

// The layer over white with the axes line_width pixels wide, from `before` pixels above and left
// of the centre line, and the grid under them when asked for, in a white border `margin` pixels
// wide: the layer's white is see-through.
QImage OverAxes(const DrawingLayer& layer, int line_width, int before, int margin,
                bool grid = false) {
    const int side = layer.Width();
    std::vector<bool> on_grid(std::size_t(side), false);
    for (int k = 0; grid && k < kGridLines; ++k) {
        on_grid[std::size_t(GridPixel(k, side))] = true;
    }
    const int axis = side / 2 - before;
    const int picture_side = side + 2 * margin;
    constexpr QRgb kPaper = qRgb(255, 255, 255);
    constexpr QRgb kInk = qRgb(0, 0, 0);
    QImage image(picture_side, picture_side, QImage::Format_RGB32);
    for (int row = 0; row < picture_side; ++row) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        const int plot_row = row - margin;
        if (plot_row < 0 || plot_row >= side) {
            std::fill(out, out + picture_side, kPaper);
            continue;
        }
        std::fill(out, out + margin, kPaper);
        std::fill(out + margin + side, out + picture_side, kPaper);
        out += margin;
        const Rgb* in = layer.Bits() + std::size_t(plot_row) * std::size_t(side);
        const bool on_axis = plot_row >= axis && plot_row < axis + line_width;
        const QRgb ground = on_axis ? kInk : on_grid[std::size_t(plot_row)] ? kGridColour : kPaper;
        for (int column = 0; column < side; ++column) {
            const QRgb under =
                ground == kPaper && on_grid[std::size_t(column)] ? kGridColour : ground;
            out[column] = in[column] != kWhite ? in[column] : under;
        }
        for (int column = axis; column < axis + line_width; ++column) {
            if (in[column] == kWhite) {
                out[column] = kInk;
            }
        }
    }
    return image;
}

// The layer's ink put back over what was drawn on the plot after it, the ticks and their numbers:
// the curves stay over them, as on the window.
void InkOver(QImage& image, const DrawingLayer& layer, int margin) {
    const int side = layer.Width();
    for (int row = 0; row < side; ++row) {
        const Rgb* in = layer.Bits() + std::size_t(row) * std::size_t(side);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(row + margin)) + margin;
        for (int column = 0; column < side; ++column) {
            if (in[column] != kWhite) {
                out[column] = in[column];
            }
        }
    }
}

}  // namespace

QImage PlotAxes(int side, int line_width) {
    return OverAxes(DrawingLayer(side, side), line_width, 0, 0);
}

int GridPixel(int k, int side) {
    return (2 * k * side + kGridLines) / (2 * kGridLines);
}

QFont DotLetterFont(const QFont& typeface) {
    QFont font = typeface;
    font.setPixelSize(kDotLetterSize);
    font.setBold(true);
    return font;
}

std::vector<DotLetter> DotLetters(const std::vector<OverlayDot>& dots, const EndLabels& labels,
                                  const QFont& font, bool ticks) {
    std::vector<PixelDot> pixels;
    pixels.reserve(dots.size());
    for (const OverlayDot& dot : dots) {
        // In the middle of the dot's pixel.
        pixels.push_back({ColumnOf(dot.x) + 0.5, RowOf(dot.y) + 0.5, dot.letter.toStdString()});
    }
    std::vector<PixelBox> covered;
    for (const EndLabel& label : labels.labels) {
        const QRect& box = label.box;
        covered.push_back({double(box.x()), double(box.y()), double(box.x() + box.width()),
                           double(box.y() + box.height())});
    }
    if (ticks) {
        for (const QRectF& box : AxisTextBoxes(labels, 1)) {
            covered.push_back({box.left(), box.top(), box.right(), box.bottom()});
        }
    }
    const QFontMetrics metrics(font);
    const auto measure = [&metrics](const std::string& text) {
        return TextSize{double(metrics.horizontalAdvance(QString::fromStdString(text))),
                        double(metrics.height())};
    };
    std::vector<DotLetter> letters;
    for (const DotLabel& label : PlaceDotLabels(pixels, measure, covered, kPlotSide)) {
        if (const std::optional<PixelBox>& box = label.box) {
            letters.push_back(
                {QRectF(QPointF(box->left, box->top), QPointF(box->right, box->bottom)),
                 QString::fromStdString(label.text)});
        }
    }
    return letters;
}

void PaintDots(QPainter& painter, const std::vector<OverlayDot>& dots, const EndLabels& labels,
               bool ticks) {
    if (dots.empty()) {
        return;
    }
    painter.save();
    painter.setClipRect(QRectF(0, 0, kPlotSide, kPlotSide), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = DotLetterFont(painter.font());
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(QColor::fromRgb(kDotColour));
    for (const OverlayDot& dot : dots) {
        painter.drawEllipse(QPointF(ColumnOf(dot.x) + 0.5, RowOf(dot.y) + 0.5), kDotRadius,
                            kDotRadius);
    }
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(kDotColour));
    for (const DotLetter& letter : DotLetters(dots, labels, font, ticks)) {
        painter.drawText(letter.box, Qt::AlignCenter, letter.text);
    }
    painter.restore();
}

QImage PlotImage(const std::vector<Curve>& curves, int scale, const EndLabels& labels,
                 const PictureOverlays& overlays) {
    const int margin = PictureMargin(labels);
    // The axes as wide as the curves, centred as the square pen centres a curve.
    const int line_width = PictureLineWidth(overlays, scale);
    const int before = (line_width - 1) / 2;
    const DrawingLayer layer = TraceCurves(curves, scale, line_width);
    QImage image = OverAxes(layer, line_width, before, margin * scale, overlays.grid);
    if (!overlays.relations.empty()) {
        QPainter under(&image);
        under.scale(scale, scale);
        under.translate(margin, margin);
        PaintRelationShading(under, overlays.relations);
        under.end();
        InkOver(image, layer, margin * scale);
    }
    if (overlays.ticks) {
        QPainter under(&image);
        under.setRenderHint(QPainter::TextAntialiasing);
        // The ticks as wide as the axes and centred on them as they are.
        under.translate(margin * scale - before, margin * scale - before);
        PaintTicks(under, layer.Width(), line_width);
        under.translate(before, before);
        under.scale(scale, scale);
        PaintAxisTexts(under, labels);
        under.end();
        InkOver(image, layer, margin * scale);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    painter.translate(margin, margin);
    PaintRelationMarks(painter, overlays.relations);
    PaintDots(painter, overlays.dots, labels, overlays.ticks);
    PaintEndLabels(painter, labels);
    return image;
}

void PaintPlotLines(QPainter& painter, const QRectF& target, const std::vector<Curve>& curves,
                    const EndLabels& labels, const PictureOverlays& overlays) {
    const int side = PictureSide(labels);
    const int margin = PictureMargin(labels);
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / side, target.height() / side);
    painter.fillRect(QRectF(0, 0, side, side), Qt::white);
    painter.translate(margin, margin);
    painter.save();
    painter.setClipRect(QRectF(0, 0, kPlotSide, kPlotSide), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    if (overlays.grid) {
        // Through the middle of the window's pixels; one device pixel wide unless asked otherwise.
        painter.setPen(QPen(QColor::fromRgb(kGridColour), overlays.grid_width));
        for (int k = 0; k < kGridLines; ++k) {
            const double at = GridPixel(k, kPlotSide) + 0.5;
            painter.drawLine(QPointF(at, 0), QPointF(at, kPlotSide));
            painter.drawLine(QPointF(0, at), QPointF(kPlotSide, at));
        }
    }
    // Through the middle of pixel column and row 200.
    const double middle = kPlotSide / 2 + 0.5;
    const double width = overlays.line_width;
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(middle, 0), QPointF(middle, kPlotSide));
    painter.drawLine(QPointF(0, middle), QPointF(kPlotSide, middle));
    if (overlays.ticks) {
        // As wide as the axes, each across its axis as far beyond the axis's edges as when thin.
        const double grow = (width - 1) / 2;
        for (const QRect& box : TickBoxes(kPlotSide, 1)) {
            const QRectF tick = QRectF(box).adjusted(-grow, -grow, grow, grow);
            if (box.width() == 1) {
                painter.drawLine(QPointF(tick.center().x(), tick.top()),
                                 QPointF(tick.center().x(), tick.bottom()));
            } else {
                painter.drawLine(QPointF(tick.left(), tick.center().y()),
                                 QPointF(tick.right(), tick.center().y()));
            }
        }
        PaintAxisTexts(painter, labels);
    }
    PaintRelationShading(painter, overlays.relations);
    for (const ColouredPath& line : TraceLines(curves)) {
        painter.setPen(
            QPen(QColor::fromRgb(line.colour), width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        painter.drawPath(line.path);
    }
    PaintRelationMarks(painter, overlays.relations);
    PaintDots(painter, overlays.dots, labels, overlays.ticks);
    painter.restore();
    PaintEndLabels(painter, labels);
    painter.restore();
}

std::optional<QString> ExportPlot(const QString& path, const PageOutputSource& pages,
                                  const std::vector<Curve>& curves, int scale,
                                  const EndLabels& labels, const PictureOverlays& overlays) {
    const int side = PictureSide(labels);
    const QString suffix = QFileInfo(path).suffix().toLower();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return Failure(path, file.errorString());
    }
    if (suffix == QLatin1String("png")) {
        if (!PalettedWhereExact(PlotImage(curves, scale, labels, overlays))
                 .save(&file, "PNG", kPngQuality)) {
            file.cancelWriting();
            return Failure(path, file.errorString());
        }
    } else if (suffix == QLatin1String("svg")) {
        const PageOutput* output = pages();
        if (!output) {
            file.cancelWriting();
            return Failure(path, QStringLiteral("не загружается модуль печати"));
        }
        output->WriteSvg(file, side, QStringLiteral("Кривелла"),
                         [&](QPainter& painter, const QRectF& page) {
                             PaintPlotLines(painter, page, curves, labels, overlays);
                         });
    } else if (suffix == QLatin1String("pdf")) {
        QPdfWriter pdf(&file);
        const double points = side * kPointsPerPixel;
        pdf.setPageSize(QPageSize(QSizeF(points, points), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(96);
        pdf.setTitle(QStringLiteral("Кривелла"));
        pdf.setCreator(QStringLiteral("Кривелла"));
        QPainter painter(&pdf);
        PaintPlotLines(painter, QRectF(0, 0, side, side), curves, labels, overlays);
    } else {
        file.cancelWriting();
        return Failure(path, QStringLiteral("расширение должно быть .png, .svg или .pdf"));
    }
    if (!file.commit()) {
        return Failure(path, file.errorString());
    }
    return std::nullopt;
}
