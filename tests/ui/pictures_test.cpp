// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QTest>
#include <initializer_list>

#include "ui/glyphs.h"

// The committed pictures in resources/, read as files, against what they must show.

namespace {

// Checks pictures pixel by pixel, then checks what the program's own glyph functions make of them.
// Expected curves are spelled out as coordinates with Pixels, the axes come from OnAxes, and
// Picture supplies the stored image in a fixed pixel format. A slot ending in _data fills a table,
// and Qt Test runs the slot of the same name once per row, which reads its values with QFETCH. The
// last tests go through LoadGlyph and BuildButtonIcon instead, where the surround colour has to
// come out transparent. The tests share no state beyond the constants, so each can run alone.
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
// Surround of the family glyphs. qRgb sets alpha to 255, so a comparison with any of these
// constants also demands an opaque pixel.
const QRgb kMagenta = qRgb(255, 0, 255);
const QRgb kPurple = qRgb(128, 0, 128);
const QRgb kDisabledGrey = qRgb(127, 127, 127);

// Reads from the source folder, not from the compiled-in resources. KRIVELLA_RESOURCES must be a
// string literal, since it is joined to "/" at compile time. Converting to ARGB32 gives palette
// and RGB files alike an alpha channel, so pixel values can be compared exactly. A file that fails
// to load yields a null image, which the size comparison in sizes() catches.
QImage Picture(const QString& name) {
    return QImage(QStringLiteral(KRIVELLA_RESOURCES "/") + name)
        .convertToFormat(QImage::Format_ARGB32);
}

// Pixels as the family glyphs' curves are told: single points, runs along a row, runs down a
// column.
struct Pixels {
    // May hold the same point twice where two runs meet. That is harmless because familyGlyph()
    // only asks whether a point is contained.
    QList<QPoint> points;

    // Returns the object itself so that calls can be chained on a temporary. The temporary lives
    // to the end of the statement, long enough for its points to be copied into the test row.
    Pixels& At(int x, int y) {
        points << QPoint(x, y);
        return *this;
    }
    Pixels& Row(int y, int x0, int x1) {
        // Both ends are included: Row(11, 25, 27) adds x = 25, 26 and 27. An x1 below x0 adds
        // nothing.
        for (int x = x0; x <= x1; ++x) {
            At(x, y);
        }
        return *this;
    }
    Pixels& Column(int x, int y0, int y1) {
        for (int y = y0; y <= y1; ++y) {
            At(x, y);
        }
        return *this;
    }
    // One pixel a column from (x0, y0), dy rows per column, up to column x1.
    Pixels& Slope(int x0, int y0, int x1, int dy) {
        // Image rows count downwards, so a negative dy climbs: Slope(20, 12, 22, -1) adds (20,12),
        // (21,11) and (22,10).
        for (int x = x0; x <= x1; ++x) {
            At(x, y0 + (x - x0) * dy);
        }
        return *this;
    }
};

// The axes cross at (15,14). The two bracketed terms are three-pixel bars across them, one near
// the top of the vertical axis at y = 2, the other near the right end of the horizontal one at x =
// 27.
bool OnAxes(int x, int y) {
    return x == 15 || y == 14 || (y == 2 && x >= 14 && x <= 16) || (x == 27 && y >= 13 && y <= 15);
}

// Spells out the channels for failure messages, where a bare QRgb would be one large number. Alpha
// is included so that two pixels differing in transparency alone can be told apart.
QString Rgb(QRgb pixel) {
    return QString("(%1, %2, %3, alpha %4)")
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel))
        .arg(qAlpha(pixel));
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void sizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("plot background") << "plot_background.png" << QSize(800, 600);
        QTest::newRow("icon") << "icon.png" << QSize(32, 32);
        QTest::newRow("clear") << "clear.png" << QSize(34, 34);
        for (const char* family :
             {"line", "parabola", "hyperbola", "sine", "cosine", "logarithm", "exponent"}) {
            // The row name doubles as part of the file name: "sine" is looked up as
            // family_sine.png.
            QTest::newRow(family) << QString("family_%1.png").arg(family) << QSize(30, 30);
        }
        QTest::newRow("build") << "build.png" << QSize(32, 16);
        QTest::newRow("about photograph") << "about_photo.jpg" << QSize(140, 193);
    }
    // Each file is there at its size, and the program has it compiled in.
    void sizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(Picture(name).size(), size);
        // The ":/" path reads the compiled-in copy. A picture present in the folder but left out
        // of the resource list passes the line above and fails here.
        QCOMPARE(QImage(":/" + name).size(), size);
    }

    // Every pixel of a family glyph: the red curve over the black axes on magenta.
    void familyGlyph_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<QPoint>>("curve");
        // Runs from (1,28) up to (28,1) and passes through the crossing of the axes: at x = 15, y
        // is 28 - 14 = 14.
        QTest::newRow("line") << "family_line.png" << Pixels().Slope(1, 28, 28, -1).points;
        // Symmetric about the vertical axis at x = 15, with the lowest point (15,13) resting just
        // above the horizontal axis.
        QTest::newRow("parabola") << "family_parabola.png"
                                  << Pixels()
                                         .At(15, 13)
                                         .At(13, 12)
                                         .At(14, 12)
                                         .At(16, 12)
                                         .At(17, 12)
                                         .At(13, 11)
                                         .At(17, 11)
                                         .Column(12, 8, 10)
                                         .Column(18, 8, 10)
                                         .Column(11, 0, 7)
                                         .Column(19, 0, 7)
                                         .points;
        // The second branch is the first turned half way round (15,14), so (x, y) goes to (30 - x,
        // 28 - y): (19,5) becomes (11,23). Points such as (0,16) have no partner because it would
        // fall outside the picture.
        QTest::newRow("hyperbola") << "family_hyperbola.png"
                                   << Pixels()
                                          .At(17, 0)
                                          .At(17, 1)
                                          .Column(18, 2, 4)
                                          .At(19, 5)
                                          .At(19, 6)
                                          .Slope(20, 7, 23, 1)
                                          .At(24, 10)
                                          .Row(11, 25, 27)
                                          .At(28, 12)
                                          .At(29, 12)
                                          .Row(16, 0, 2)
                                          .Row(17, 3, 5)
                                          .At(6, 18)
                                          .At(7, 18)
                                          .Slope(8, 19, 11, 1)
                                          .At(11, 23)
                                          .Column(12, 24, 26)
                                          .Column(13, 27, 29)
                                          .points;
        // Neighbouring runs share their end pixels; the first slope ends at (5,21), where the row
        // begins. The column at x = 15 covers part of the vertical axis.
        QTest::newRow("sine") << "family_sine.png"
                              << Pixels()
                                     .Slope(0, 16, 5, 1)
                                     .Row(21, 5, 10)
                                     .Slope(10, 21, 15, -1)
                                     .Column(15, 12, 16)
                                     .Slope(15, 12, 20, -1)
                                     .Row(7, 20, 25)
                                     .Slope(25, 7, 29, 1)
                                     .points;
        // The two arms are not exact mirror images, so neither can be derived from the other:
        // (6,13) on the left would mirror to (24,13), but the right arm has (24,14).
        QTest::newRow("cosine") << "family_cosine.png"
                                << Pixels()
                                       .Row(9, 12, 18)
                                       .At(11, 10)
                                       .At(10, 10)
                                       .At(9, 11)
                                       .At(8, 12)
                                       .At(7, 13)
                                       .At(6, 13)
                                       .At(5, 14)
                                       .At(4, 15)
                                       .At(3, 16)
                                       .At(2, 17)
                                       .At(2, 18)
                                       .At(1, 19)
                                       .At(0, 20)
                                       .At(19, 10)
                                       .At(20, 10)
                                       .Slope(21, 11, 27, 1)
                                       .At(27, 18)
                                       .At(28, 19)
                                       .At(28, 20)
                                       .At(29, 20)
                                       .points;
        // Stays to the right of the vertical axis and crosses the horizontal one at (19,14).
        QTest::newRow("logarithm") << "family_logarithm.png"
                                   << Pixels()
                                          .Column(16, 25, 29)
                                          .Column(17, 18, 24)
                                          .Column(18, 15, 17)
                                          .Column(19, 13, 14)
                                          .Slope(20, 12, 22, -1)
                                          .Row(9, 23, 29)
                                          .points;
        // Stays above the horizontal axis and crosses the vertical one at (15,10).
        QTest::newRow("exponent") << "family_exponent.png"
                                  << Pixels()
                                         .Row(13, 0, 4)
                                         .Row(12, 5, 11)
                                         .Row(11, 12, 14)
                                         .Row(10, 15, 16)
                                         .Slope(17, 9, 19, -1)
                                         .Column(20, 0, 6)
                                         .points;
    }
    void familyGlyph() {
        QFETCH(QString, name);
        QFETCH(QList<QPoint>, curve);
        const QImage glyph = Picture(name);
        // Mismatches are gathered instead of stopping at the first, so one run covers the whole
        // glyph.
        QStringList wrong;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                // The curve is asked about before the axes because it is drawn over them: (15,14)
                // in the line glyph must be red, although OnAxes also holds there.
                const QRgb expected = curve.contains(QPoint(x, y)) ? kRed
                                      : OnAxes(x, y)               ? kBlack
                                                                   : kMagenta;
                if (glyph.pixel(x, y) != expected) {
                    wrong << QString("%1,%2 is %3").arg(x).arg(y).arg(Rgb(glyph.pixel(x, y)));
                }
            }
        }
        QCOMPARE(wrong, QStringList());
    }

    // A disc with see-through corners; the green check mark touches nothing of the disc but its
    // black outline.
    void icon() {
        const QImage icon = Picture("icon.png");
        for (QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
            QCOMPARE(qAlpha(icon.pixel(corner)), 0);
        }
        for (QPoint disc : {QPoint(16, 0), QPoint(0, 16), QPoint(16, 31), QPoint(31, 16)}) {
            QCOMPARE(qAlpha(icon.pixel(disc)), 255);
        }
        const QRgb green = qRgb(0, 255, 0);
        int green_pixels = 0;
        QStringList unoutlined;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (icon.pixel(x, y) != green) {
                    continue;
                }
                ++green_pixels;
                for (QPoint next :
                     {QPoint(x - 1, y), QPoint(x + 1, y), QPoint(x, y - 1), QPoint(x, y + 1)}) {
                    // A green pixel on the border has a neighbour outside the picture. It is taken
                    // as 0, which has alpha 0 and so counts as see-through below.
                    const QRgb pixel = icon.valid(next) ? icon.pixel(next) : 0;
                    // A neighbour may be green, black or fully transparent. The match is exact, so
                    // even a slightly different green beside the mark is reported.
                    if (pixel != green && pixel != kBlack && qAlpha(pixel) != 0) {
                        unoutlined << QString("%1,%2").arg(next.x()).arg(next.y());
                    }
                }
            }
        }
        // Without this, an icon with no pure green at all would pass, as the loop would find
        // nothing to complain about.
        QVERIFY(green_pixels > 50);
        QCOMPARE(unoutlined, QStringList());
    }

    void clearGlyph_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QRgb>("colour");
        const QRgb grey_edge = qRgb(102, 102, 102);
        const QRgb blue_edge = qRgb(169, 186, 234);
        // In a picture 34 pixels high this is the bottom-left pixel, the one whose colour
        // glyphsSeeThrough() treats as the surround. The gap between the sheets has the same white
        // and so turns transparent with it.
        QTest::newRow("surround at bottom left") << QPoint(0, 33) << kWhite;
        QTest::newRow("gap between the grey sheets") << QPoint(17, 5) << kWhite;
        QTest::newRow("left sheet's right edge") << QPoint(16, 8) << grey_edge;
        QTest::newRow("right sheet's right edge") << QPoint(32, 12) << grey_edge;
        QTest::newRow("right sheet's bottom edge") << QPoint(25, 18) << grey_edge;
        QTest::newRow("blue sheet's right edge") << QPoint(20, 25) << blue_edge;
        QTest::newRow("blue sheet's bottom edge") << QPoint(10, 32) << blue_edge;
    }
    void clearGlyph() {
        QFETCH(QPoint, at);
        QFETCH(QRgb, colour);
        QCOMPARE(Rgb(Picture("clear.png").pixel(at)), Rgb(colour));
    }

    // The sheets' lightest corners are near white, not the see-through white.
    void clearGlyphSheetsAreOpaque() {
        // Transparency goes by exact colour, so a sheet pixel of pure white would become a hole
        // when the glyph is shown.
        const QImage glyph = Picture("clear.png");
        for (QPoint corner : {QPoint(2, 1), QPoint(18, 1), QPoint(4, 11)}) {
            QVERIFY2(glyph.pixel(corner) != kWhite, qPrintable(Rgb(glyph.pixel(corner))));
        }
    }

    // Left cell: a red mark with a black shadow to its lower right; right cell: the same mark in
    // grey with a white highlight; purple around both.
    void buildGlyph() {
        const QImage glyph = Picture("build.png");
        QCOMPARE(glyph.pixel(0, 15), kPurple);
        QCOMPARE(glyph.pixel(16, 15), kPurple);
        QCOMPARE(glyph.pixel(5, 13), kRed);  // the mark's low point
        QStringList wrong;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb normal = glyph.pixel(x, y);
                const QRgb disabled = glyph.pixel(x + 16, y);
                // Each != between two bracketed tests means that exactly one of them holds, so a
                // colour in the left cell and its counterpart 16 pixels to the right must occur
                // together. Red at (5,13) calls for grey at (21,13). The third condition ties the
                // shadow to the mark: if (6,14) is black, (5,13) must be red.
                if ((normal == kRed) != (disabled == kDisabledGrey) ||
                    (normal == kBlack) != (disabled == kWhite) ||
                    (normal == kBlack && glyph.pixel(x - 1, y - 1) != kRed) ||
                    (normal == kPurple) != (disabled == kPurple)) {
                    wrong << QString("%1,%2").arg(x).arg(y);
                }
            }
        }
        QCOMPARE(wrong, QStringList());
    }

    void aboutPhotoHasColour() {
        const QImage photo = Picture("about_photo.jpg");
        QVERIFY(!photo.allGray());
    }

    // Where the buttons show a glyph, its bottom-left pixel's colour is see-through.
    void glyphsSeeThrough_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("opaque");
        // The second column names a pixel that must keep its colour, so it has to differ from the
        // surround: here a grey sheet edge, below it the top of the vertical axis and a point of
        // the exponent's curve.
        QTest::newRow("clear") << "clear.png" << QPoint(16, 8);
        QTest::newRow("line") << "family_line.png" << QPoint(15, 0);
        QTest::newRow("exponent") << "family_exponent.png" << QPoint(20, 0);
    }
    void glyphsSeeThrough() {
        QFETCH(QString, name);
        QFETCH(QPoint, opaque);
        const QImage source = Picture(name);
        // The loaded glyph comes from the compiled-in copy and is held against the file on disk,
        // so the two must agree.
        const QImage shown = LoadGlyph(":/" + name).toImage();
        const QRgb surround = source.pixel(0, source.height() - 1);
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                // Exact equality, with no tolerance: a near-white pixel in clear.png has to stay
                // fully opaque.
                const bool see_through = source.pixel(x, y) == surround;
                QCOMPARE(qAlpha(shown.pixel(x, y)), see_through ? 0 : 255);
            }
        }
        // The loop looks at alpha alone; this makes sure an opaque pixel also keeps its colour.
        QCOMPARE(shown.pixel(opaque), source.pixel(opaque));
    }

    void buildButtonIconCells() {
        // The two modes must come from the two cells of build.png: (5,13) is red in the normal
        // one, and grey in the disabled one, taken from (21,13) in the picture. The purple at
        // (0,15) must be transparent in both.
        const QIcon icon = BuildButtonIcon();
        const QImage normal = icon.pixmap({16, 16}, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap({16, 16}, QIcon::Disabled).toImage();
        // The fixed coordinates below fit the picture's cells only if the pixmap comes back
        // unscaled.
        QCOMPARE(normal.size(), QSize(16, 16));
        QCOMPARE(normal.pixel(5, 13), kRed);
        QCOMPARE(disabled.pixel(5, 13), kDisabledGrey);
        QCOMPARE(qAlpha(normal.pixel(0, 15)), 0);
        QCOMPARE(qAlpha(disabled.pixel(0, 15)), 0);
    }
};

// Supplies main() with a Qt application object, which the pixmaps and icons above need. The moc
// include after it is required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
