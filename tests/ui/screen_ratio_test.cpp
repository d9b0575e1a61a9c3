// SPDX-License-Identifier: GPL-3.0-or-later
// The plot area on a screen of another device pixel ratio than 1, set by QT_SCALE_FACTOR (the test
// runs once at each of 1.25, 1.5 and 2): the curves and the axes are drawn at the device's pixels,
// even and as heavy as at 100 %, round(ratio) device pixels wide, never an enlarged 400-pixel
// layer, which doubles some columns at 1.25 and breaks lines into dashes at 1.5.
#include <QAction>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

#include "files/graphs_file.h"
#include "picture/axis_ticks.h"
#include "picture/plot_picture.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/window_end_labels.h"

namespace {

constexpr Rgb kRed = MakeRgb(255, 0, 0);

// Which way a line runs, and so which of its pixel runs must all hold its width.
enum class Runs {
    kAcross,  // more across than down: every column
    kDown,    // more down than across: every row
    kCurve,   // a curve: its width across or down everywhere, and no gap
};

struct Stretch {
    int first;
    int last;
    int count;
};

// Per column (or row) of the image, where the colour's pixels lie.
std::map<int, Stretch> Stretches(const QImage& image, Rgb colour, bool by_column) {
    std::map<int, Stretch> stretches;
    for (int row = 0; row < image.height(); ++row) {
        for (int column = 0; column < image.width(); ++column) {
            if ((image.pixel(column, row) & 0xFFFFFF) != (colour & 0xFFFFFF) ||
                qAlpha(image.pixel(column, row)) != 255) {
                continue;
            }
            const int key = by_column ? column : row;
            const int at = by_column ? row : column;
            auto [entry, added] = stretches.try_emplace(key, Stretch{at, at, 0});
            entry->second.first = std::min(entry->second.first, at);
            entry->second.last = std::max(entry->second.last, at);
            ++entry->second.count;
        }
    }
    return stretches;
}

// Columns or rows that hold something, one after another without a gap.
bool WithoutGap(const std::map<int, Stretch>& stretches) {
    return !stretches.empty() &&
           stretches.rbegin()->first - stretches.begin()->first + 1 == int(stretches.size());
}

}  // namespace

Q_DECLARE_METATYPE(Curve)
Q_DECLARE_METATYPE(Runs)

class ScreenRatioTest : public WindowFixture {
    Q_OBJECT

  private:
    double ratio_ = 1;
    int side_ = 0;   // of the plot in device pixels
    int width_ = 0;  // of a line in device pixels

    void Show(const Curve& curve) {
        QTemporaryDir folder;
        const QString path = folder.filePath("curve.krivella");
        QVERIFY(!WriteGraphsFile(path, {curve}));
        QVERIFY(form_->OpenGraphsFile(path));
    }

  private slots:
    void initTestCase() {
        ratio_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(ratio_ > 1, "QT_SCALE_FACTOR names the ratio to test");
        side_ = int(std::lround(400 * ratio_));
        width_ = int(std::lround(ratio_));
    }
    void init() {
        ForgetSession();
        OpenWindow();
        QCOMPARE(form_->devicePixelRatioF(), ratio_);
    }
    void cleanup() { CloseWindow(); }

    void curvesAreEvenAndAsHeavyAsAtOne_data() {
        QTest::addColumn<Curve>("curve");
        QTest::addColumn<Runs>("runs");
        const auto line = [](double k, double b) {
            return Curve{{Family::Line, {k, b, 0}, {}}, {kRed, true}};
        };
        QTest::newRow("shallow line") << line(0.3, 2) << Runs::kAcross;
        QTest::newRow("falling shallow line") << line(-0.45, -1) << Runs::kAcross;
        QTest::newRow("steep line") << line(3, -1) << Runs::kDown;
        QTest::newRow("falling steep line") << line(-7, 2) << Runs::kDown;
        QTest::newRow("diagonal") << line(-1, 0) << Runs::kAcross;
        QTest::newRow("parabola") << Curve{{Family::Parabola, {0.2, 0, -8}, {}}, {kRed, true}}
                                  << Runs::kCurve;
        QTest::newRow("sine") << Curve{{Family::Sine, {1.5, 0, 0}, {}}, {kRed, true}}
                              << Runs::kCurve;
    }
    void curvesAreEvenAndAsHeavyAsAtOne() {
        QFETCH(Curve, curve);
        QFETCH(Runs, runs);
        Show(curve);
        const QImage plot = Grab("Image1");
        QCOMPARE(plot.size(), QSize(side_, side_));
        const auto columns = Stretches(plot, kRed, true);
        const auto rows = Stretches(plot, kRed, false);
        QVERIFY2(WithoutGap(columns), "a column without the curve");
        QVERIFY2(WithoutGap(rows), "a row without the curve");
        if (runs == Runs::kCurve) {
            // As heavy as a line: every pixel in a run of the line's width across or down, and
            // no heavier: no square of one pixel more a side filled.
            const auto curve = [&](int column, int row) {
                return plot.rect().contains(column, row) &&
                       (plot.pixel(column, row) & 0xFFFFFF) == (kRed & 0xFFFFFF) &&
                       qAlpha(plot.pixel(column, row)) == 255;
            };
            const auto run = [&](int column, int row, int dx, int dy) {
                int length = 1;
                for (int i = 1; curve(column + i * dx, row + i * dy); ++i) {
                    ++length;
                }
                for (int i = 1; curve(column - i * dx, row - i * dy); ++i) {
                    ++length;
                }
                return length;
            };
            const auto filled = [&](int column, int row) {
                for (int dy = 0; dy <= width_; ++dy) {
                    for (int dx = 0; dx <= width_; ++dx) {
                        if (!curve(column + dx, row + dy)) {
                            return false;
                        }
                    }
                }
                return true;
            };
            for (int row = 0; row < side_; ++row) {
                for (int column = 0; column < side_; ++column) {
                    if (!curve(column, row)) {
                        continue;
                    }
                    const QString at = QString("%1, %2").arg(column).arg(row);
                    QVERIFY2(run(column, row, 1, 0) >= width_ || run(column, row, 0, 1) >= width_,
                             qPrintable("thinner at " + at));
                    QVERIFY2(!filled(column, row), qPrintable("heavier at " + at));
                }
            }
            return;
        }
        // Away from its ends, where the plot's edge may cut it, a line holds its width in every
        // column (or row), side by side: not one more, as an enlarged layer's doubled columns do.
        const auto& checked = runs == Runs::kAcross ? columns : rows;
        for (auto at = std::next(checked.begin(), width_); at != std::prev(checked.end(), width_);
             ++at) {
            const Stretch& stretch = at->second;
            QVERIFY2(stretch.count == width_ && stretch.last - stretch.first == width_ - 1,
                     qPrintable(QString("%1 %2 holds %3 pixels over %4")
                                    .arg(runs == Runs::kAcross ? "column" : "row")
                                    .arg(at->first)
                                    .arg(stretch.count)
                                    .arg(stretch.last - stretch.first + 1)));
        }
    }

    // The axes, as heavy as the curves, through the middle of the device's pixels.
    void axesAreAsHeavyAsTheCurves() {
        const QImage background = Grab("Image2");
        QCOMPARE(background.size(), QSize(side_, side_));
        const Rgb black = MakeRgb(0, 0, 0);
        const auto columns = Stretches(background, black, true);
        const auto rows = Stretches(background, black, false);
        std::vector<int> axis_columns, axis_rows;
        for (const auto& [column, stretch] : columns) {
            if (stretch.count == side_) {
                axis_columns.push_back(column);
            }
        }
        for (const auto& [row, stretch] : rows) {
            if (stretch.count == side_) {
                axis_rows.push_back(row);
            }
        }
        std::vector<int> expected(static_cast<std::size_t>(width_));
        std::iota(expected.begin(), expected.end(), side_ / 2);
        QCOMPARE(axis_columns, expected);
        QCOMPARE(axis_rows, expected);
        // And nothing else.
        int pixels = 0;
        for (const auto& [column, stretch] : columns) {
            pixels += stretch.count;
        }
        QCOMPARE(pixels, 2 * width_ * side_ - width_ * width_);
    }

    // The grid at the device's pixels: one device pixel wide at every integer, under the axes.
    void gridIsOneDevicePixelWide() {
        auto* grid = form_->findChild<QAction*>("GridAction");
        grid->trigger();
        const QImage background = Grab("Image2");
        grid->trigger();
        std::vector<int> lines;
        for (int k = 0; k < 20; ++k) {
            if (k != 10) {
                lines.push_back(GridPixel(k, side_));
            }
        }
        const int between = (GridPixel(2, side_) + GridPixel(3, side_)) / 2;
        std::vector<int> across, down;
        for (int i = 0; i < side_; ++i) {
            if (background.pixel(i, between) == kGridColour) {
                across.push_back(i);
            }
            if (background.pixel(between, i) == kGridColour) {
                down.push_back(i);
            }
        }
        QCOMPARE(across, lines);
        QCOMPARE(down, lines);
    }

    // The ticks at the device's pixels, as heavy as the axes and reaching three pixels of 100 %
    // across them at every integer but 0; the numbers drawn where their boxes say.
    void ticksAreAsHeavyAsTheAxes() {
        auto* ticks = form_->findChild<QAction*>("TicksAction");
        ticks->trigger();
        const QImage background = Grab("Image2");
        ticks->trigger();
        const int axis = side_ / 2;
        const int reach = int(std::lround(3 * ratio_));
        const QRgb black = qRgb(0, 0, 0);
        const QRgb white = qRgb(255, 255, 255);
        for (int k = 1; k < 20; ++k) {
            const int at = GridPixel(k, side_);
            if (at == axis) {
                continue;
            }
            for (const bool x_axis : {true, false}) {
                const auto pixel = [&](int along, int across) {
                    return x_axis ? QPoint(at + across, along) : QPoint(along, at + across);
                };
                for (int along = axis - reach; along < axis + width_ + reach; ++along) {
                    for (int across = 0; across < width_; ++across) {
                        QVERIFY2(background.pixel(pixel(along, across)) == black,
                                 qPrintable(QString("no tick at %1, %2")
                                                .arg(pixel(along, across).x())
                                                .arg(pixel(along, across).y())));
                    }
                }
                for (const QPoint past :
                     {pixel(axis - reach - 1, 0), pixel(axis + width_ + reach, 0),
                      pixel(axis - reach, -1), pixel(axis - reach, width_)}) {
                    QVERIFY2(
                        background.pixel(past) == white,
                        qPrintable(QString("a tick reaches %1, %2").arg(past.x()).arg(past.y())));
                }
            }
        }
        for (const QRectF& box : AxisTextBoxes(WindowEndLabels(), ratio_)) {
            const QRect pixels = box.toAlignedRect() & background.rect();
            bool ink = false;
            for (int row = pixels.top(); row <= pixels.bottom() && !ink; ++row) {
                for (int column = pixels.left(); column <= pixels.right() && !ink; ++column) {
                    ink = qGray(background.pixel(column, row)) < 128;
                }
            }
            QVERIFY2(ink, qPrintable(QString("no ink at %1, %2").arg(box.x()).arg(box.y())));
        }
    }
};

QTEST_MAIN(ScreenRatioTest)
#include "screen_ratio_test.moc"
