// SPDX-License-Identifier: GPL-3.0-or-later
// The relations' marks in the plot's pictures: the band of the answer on the x axis with its end
// dots, the shading between the sides, and the regions y ⋚ f(x) with their borders.
#include <QColor>
#include <QTest>
#include <cmath>
#include <vector>

#include "picture/plot_picture.h"
#include "plot/window_plot.h"
#include "study/relation_marks.h"
#include "tests/support/picture_inspection.h"

namespace {

constexpr Rgb kBlue = MakeRgb(0, 0, 255);
constexpr QRgb kPaper = qRgb(255, 255, 255);

Curve Relation(const char* text, Rgb colour = kBlue) {
    return MakeCurve(Family::Relation, {}, colour, text);
}

// The plot of the relations at 100 %, their marks painted as every picture paints them.
QImage Picture(const std::vector<Curve>& curves, int scale = 1) {
    const EndLabels labels{};
    const QImage image = PlotImage(curves, scale, labels, {.relations = RelationMarksOf(curves)});
    return PlotPart(image, labels, scale);
}

QRgb PixelAt(const QImage& plot, double x, double y, int scale = 1) {
    return plot.pixel(int(ColumnOf(x) * scale), int(RowOf(y) * scale));
}

// Tinted by the curve's colour, lightly: blue stronger than red and green, not the ink itself.
bool Shaded(QRgb pixel) {
    return qBlue(pixel) > qRed(pixel) + 20 && qRed(pixel) > 128;
}

bool Ink(QRgb pixel) {
    return qBlue(pixel) > 200 && qRed(pixel) < 100 && qGreen(pixel) < 100;
}

}  // namespace

class RelationPictureTest : public QObject {
    Q_OBJECT

  private slots:
    // The band covers the answer on the axis and nothing else; a strict end is a hollow dot,
    // white in its middle, a closed end a filled one.
    void band_data() {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<std::vector<double>>("inside");
        QTest::addColumn<std::vector<double>>("outside");
        QTest::addColumn<std::vector<double>>("hollow");
        QTest::addColumn<std::vector<double>>("filled");
        QTest::newRow("strict") << "x^2-4>0" << std::vector<double>{-6, 6}
                                << std::vector<double>{-1, 1} << std::vector<double>{-2, 2}
                                << std::vector<double>{};
        QTest::newRow("closed") << "x^2-4<=0" << std::vector<double>{-1, 1}
                                << std::vector<double>{-6, 6} << std::vector<double>{}
                                << std::vector<double>{-2, 2};
        QTest::newRow("outside the domain")
            << "(x-1)/(x+2)>=0" << std::vector<double>{-6, 6} << std::vector<double>{-1, 0.5}
            << std::vector<double>{-2} << std::vector<double>{1};
        QTest::newRow("a root alone")
            << "(x-3)^2<=0" << std::vector<double>{} << std::vector<double>{-6, 2, 4}
            << std::vector<double>{} << std::vector<double>{3};
    }
    void band() {
        QFETCH(QString, relation);
        QFETCH(std::vector<double>, inside);
        QFETCH(std::vector<double>, outside);
        QFETCH(std::vector<double>, hollow);
        QFETCH(std::vector<double>, filled);
        for (const int scale : {1, 2}) {
            const QImage plot = Picture({Relation(qPrintable(relation))}, scale);
            for (const double x : inside) {
                // Off the axis line itself, within the band's width.
                const QRgb pixel =
                    plot.pixel(int(ColumnOf(x) * scale), int((RowOf(0) + 1) * scale));
                QVERIFY2(Ink(pixel), qPrintable(QString("%1 at x = %2").arg(relation).arg(x)));
            }
            for (const double x : outside) {
                const QRgb pixel =
                    plot.pixel(int(ColumnOf(x) * scale), int((RowOf(0) + 1) * scale));
                QVERIFY2(!Ink(pixel), qPrintable(QString("%1 at x = %2").arg(relation).arg(x)));
            }
            for (const double x : hollow) {
                const QRgb centre =
                    plot.pixel(int((ColumnOf(x) + 0.5) * scale), int((RowOf(0) + 0.5) * scale));
                QVERIFY2(qRed(centre) > 200 && qGreen(centre) > 200,
                         qPrintable(QString("%1 hollow at %2").arg(relation).arg(x)));
                const QRgb ring = plot.pixel(int((ColumnOf(x) + 0.5) * scale),
                                             int((RowOf(0) + 0.5 - 3.5) * scale));
                QVERIFY2(qBlue(ring) > 150 && qRed(ring) < 150,
                         qPrintable(QString("%1 ring at %2").arg(relation).arg(x)));
            }
            for (const double x : filled) {
                const QRgb centre =
                    plot.pixel(int((ColumnOf(x) + 0.5) * scale), int((RowOf(0) + 0.5) * scale));
                QVERIFY2(Ink(centre), qPrintable(QString("%1 filled at %2").arg(relation).arg(x)));
            }
        }
    }

    // Between the sides where the relation holds, and only there.
    void shading() {
        const QImage plot = Picture({Relation("x^2/4 > x/2+2")});
        // The answer is x < -2 or x > 4: there the parabola is over the line.
        QVERIFY(Shaded(PixelAt(plot, -3, 1.5)));  // the line at -3 is 0.5, the parabola 2.25
        QVERIFY(!Shaded(PixelAt(plot, -3, 3)));   // above the parabola
        QVERIFY(!Shaded(PixelAt(plot, 1, 1)));    // between the sides where it fails
        QVERIFY(Shaded(PixelAt(plot, 5, 5)));     // the line at 5 is 4.5, the parabola 6.25
    }

    // y > x² above the parabola, its border dashed; y ≤ 2x + 1 below the line, its border solid.
    void regions_data() {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QPointF>("in");
        QTest::addColumn<QPointF>("out");
        QTest::addColumn<bool>("dashed");
        QTest::newRow("y > x²") << "y > x^2" << QPointF(1, 5) << QPointF(1, -5) << true;
        QTest::newRow("y ≤ 2x + 1") << "y <= 2x+1" << QPointF(1, -5) << QPointF(1, 5) << false;
        QTest::newRow("x² < y written the other way")
            << "x^2 < y" << QPointF(1, 8) << QPointF(4, 8) << true;
        QTest::newRow("y ≥ x² shaded through the border")
            << "y >= x^2" << QPointF(-2, 7) << QPointF(-3, 7) << false;
    }
    void regions() {
        QFETCH(QString, relation);
        QFETCH(QPointF, in);
        QFETCH(QPointF, out);
        QFETCH(bool, dashed);
        const QImage plot = Picture({Relation(qPrintable(relation))});
        QVERIFY(Shaded(PixelAt(plot, in.x(), in.y())));
        QCOMPARE(plot.pixel(int(ColumnOf(out.x())), int(RowOf(out.y()))), kPaper);
        // Along the border, on the column's row where it passes: a dashed one has gaps.
        const std::vector<Curve> curves{Relation(qPrintable(relation))};
        const RelationMarks marks = MarksOf(curves.front());
        int inked = 0;
        int gaps = 0;
        for (const auto& piece : marks.border) {
            for (const auto& [x, y] : piece) {
                if (std::fabs(y) > 9 || std::fabs(x) > 9) {
                    continue;
                }
                const QRgb pixel = plot.pixel(int(ColumnOf(x) + 0.5), int(RowOf(y) + 0.5));
                (Ink(pixel) ? inked : gaps) += 1;
            }
        }
        QVERIFY(inked > 0);
        QCOMPARE(gaps > inked / 10, dashed);
    }
};

QTEST_GUILESS_MAIN(RelationPictureTest)
#include "relation_picture_test.moc"
