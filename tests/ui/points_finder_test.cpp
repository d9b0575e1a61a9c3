// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <vector>

#include "tests/support/family_curve.h"
#include "ui/points_finder.h"

Q_DECLARE_METATYPE(std::shared_ptr<const PlotPoints>)

namespace {

// The lines y = k·x + 1 for k = 1 … n: each meets every other at (0; 1).
std::vector<Curve> Lines(int n) {
    std::vector<Curve> lines;
    for (int k = 1; k <= n; ++k) {
        lines.push_back(FamilyCurve(Family::Line, {double(k), 1}));
    }
    return lines;
}

std::shared_ptr<const PlotPoints> Arrived(const QSignalSpy& spy) {
    return spy.last().front().value<std::shared_ptr<const PlotPoints>>();
}

}  // namespace

// The window's points come at once for a few curves and a little later for many, only ever for
// the latest curves it was asked about.
class PointsFinderTest : public QObject {
    Q_OBJECT

  private slots:
    void fewAtOnce() {
        PointsFinder finder;
        QSignalSpy found(&finder, &PointsFinder::Found);
        std::vector<Curve> curves = Lines(int(PointsFinder::kAtOnce));
        // Hidden curves cost nothing, so they do not count.
        curves.push_back(FamilyCurve(Family::Sine, {1}));
        curves.back().style.visible = false;
        const std::shared_ptr<const PlotPoints> points = finder.Find(curves, '.');
        QVERIFY(points);
        QCOMPARE(points->curves(), curves);
        QTest::qWait(20);
        QCOMPARE(found.count(), 0);
    }

    void manyLater() {
        PointsFinder finder;
        QSignalSpy found(&finder, &PointsFinder::Found);
        const std::vector<Curve> curves = Lines(int(PointsFinder::kAtOnce) + 1);
        QVERIFY(!finder.Find(curves, ','));
        QTRY_COMPARE(found.count(), 1);
        QCOMPARE(Arrived(found)->curves(), curves);
        QCOMPARE(Arrived(found)->separator(), ',');
    }

    // A search asked for again, or stopped, never delivers its points.
    void onlyTheLatest() {
        PointsFinder finder;
        QSignalSpy found(&finder, &PointsFinder::Found);
        QVERIFY(!finder.Find(Lines(200), '.'));
        const std::vector<Curve> latest = Lines(40);
        QVERIFY(!finder.Find(latest, '.'));
        QTRY_COMPARE(found.count(), 1);
        QCOMPARE(Arrived(found)->curves(), latest);
        QVERIFY(!finder.Find(Lines(40), '.'));
        finder.Stop();
        QTest::qWait(200);
        QCOMPARE(found.count(), 1);
    }

    // Thousands of curves, whose pairs would take minutes, are given up when the window no
    // longer wants them: the end does not wait for the search.
    void givenUpAtTheEnd() {
        PointsFinder finder;
        QVERIFY(!finder.Find(Lines(5000), '.'));
        QTest::qWait(50);
    }
};

QTEST_MAIN(PointsFinderTest)
#include "points_finder_test.moc"
