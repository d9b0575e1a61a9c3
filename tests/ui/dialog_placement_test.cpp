// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <memory>

#include "ui/dialog_placement.h"

// Where the window's non-modal dialogs open: the geometry beside the window, and a dialog kept
// where the user moved it.
class DialogPlacementTest : public QObject {
    Q_OBJECT

  private:
    // A window of the offscreen screen with its plot near its left edge, as the program's.
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its child, so cleanup() frees it together with the window; the pointer
    // is stale from then until the next init().
    QWidget* plot_ = nullptr;

    // The dialog has two possible owners, the returned pointer and its parent window_. A test's
    // local pointer goes first, at the end of the test, and the destroyed dialog takes itself off
    // the window's children, so cleanup() does not delete it twice.
    std::unique_ptr<QDialog> NewDialog() const {
        auto dialog = std::make_unique<QDialog>(window_.get());
        dialog->resize(200, 100);
        return dialog;
    }
    // Where the placement puts a dialog to the window's right, past its frame and a gap.
    QPoint Beside() const {
        // QRect::right() is the last column inside the frame, not the one past it, so 9 here is
        // one column plus a gap of 8.
        return {window_->frameGeometry().right() + 9, window_->frameGeometry().top()};
    }

  private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(300, 200);
        window_->move(0, 0);
        plot_ = new QWidget(window_.get());
        plot_->setGeometry(10, 10, 100, 100);
        window_->show();
        // Beside() reads the frame's geometry, so the window has to be really on the screen before
        // a test asks for it.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() { window_.reset(); }

    void PlacesBesideTheWindow_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("plot");
        QTest::addColumn<QPoint>("expected");
        const QRect wide(0, 0, 1920, 1080);
        const QRect small(0, 0, 1024, 768);
        // 100 + 800 + a gap of 8 gives x = 908, and 908 + 560 still fits in 1920; the top is the
        // window's own.
        QTest::newRow("room on the right") << QRect(100, 100, 800, 560) << QSize(560, 320) << wide
                                           << QRect(113, 190, 400, 400) << QPoint(908, 100);
        // On the right 1808 + 560 passes 1920, so the dialog ends 8 short of the window's left
        // edge: 1000 - 8 - 560 = 432.
        QTest::newRow("room only on the left")
            << QRect(1000, 100, 800, 560) << QSize(560, 320) << wide << QRect(1013, 190, 400, 400)
            << QPoint(432, 100);
        // The dialog is set against the screen's right edge, 1024 - 400 = 624, which clears the
        // plot's end at 513.
        QTest::newRow("no room: over the window, right of the plot")
            << QRect(100, 50, 800, 560) << QSize(400, 320) << small << QRect(113, 140, 400, 400)
            << QPoint(624, 50);
        // Against the right edge x is 324, inside the plot's columns, so y moves to 140 + 400 + 8
        // = 548.
        QTest::newRow("no room, too wide beside the plot: below it")
            << QRect(100, 50, 800, 560) << QSize(700, 300) << QRect(0, 0, 1024, 1080)
            << QRect(113, 140, 400, 400) << QPoint(324, 548);
        // Below would be 698 + 300, past 768; above gives 390 - 8 - 300 = 82.
        QTest::newRow("no room, too wide, no room below the plot: above it")
            << QRect(100, 300, 800, 460) << QSize(700, 300) << small << QRect(113, 390, 400, 300)
            << QPoint(324, 82);
        // At x = 464 the dialog covers 49 columns of the plot whatever its height. At the screen's
        // bottom, y = 768 - 320 = 448, it hides 92 rows; at the top it would hide 180 and level
        // with the window 230.
        QTest::newRow("no place off the plot: where least of it is covered")
            << QRect(100, 50, 800, 560) << QSize(560, 320) << small << QRect(113, 140, 400, 400)
            << QPoint(464, 448);
        QTest::newRow("taller than the screen: at its top")
            << QRect(0, 0, 800, 560) << QSize(560, 700) << QRect(0, 0, 1920, 600)
            << QRect(13, 90, 400, 400) << QPoint(808, 0);
        QTest::newRow("window low on the screen: the dialog kept above its bottom")
            << QRect(100, 900, 800, 560) << QSize(560, 320) << wide << QRect(113, 990, 400, 400)
            << QPoint(908, 760);
        QTest::newRow("window above the screen's top: the dialog kept below it")
            << QRect(100, -40, 800, 560) << QSize(560, 320) << wide << QRect(113, 50, 400, 400)
            << QPoint(908, 0);
        QTest::newRow("second screen, no room either side")
            << QRect(2000, 100, 800, 560) << QSize(560, 320) << QRect(1920, 0, 1280, 1024)
            << QRect(2013, 190, 400, 400) << QPoint(2640, 100);
        // Aligning to the right edge would give x = -100, so the left edge wins. At y = 300 the
        // dialog hides 190 rows of the plot, against 210 at y = 0.
        QTest::newRow("wider than the screen: at its left edge")
            << QRect(0, 0, 790, 580) << QSize(900, 300) << QRect(0, 0, 800, 600)
            << QRect(13, 90, 400, 400) << QPoint(0, 300);
    }
    void PlacesBesideTheWindow() {
        QFETCH(QRect, window);
        QFETCH(QSize, dialog);
        QFETCH(QRect, screen);
        QFETCH(QRect, plot);
        QFETCH(QPoint, expected);
        QCOMPARE(DialogBesideWindow(window, dialog, screen, plot), expected);
    }

    void OpensBesideTheWindowWhereverItHasMoved() {
        DialogPlacement placement(*window_, *plot_, nullptr);
        const auto dialog = NewDialog();
        placement.Show(*dialog);
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QCOMPARE(dialog->pos(), Beside());
        dialog->close();
        window_->move(40, 30);
        placement.Show(*dialog);
        QCOMPARE(dialog->pos(), Beside());
        // Beside() moves with the window, so this fixed number shows that the window itself did
        // move.
        QCOMPARE(dialog->pos().y(), 30);
    }

    void KeepsWhereTheUserMovedItForTheSession() {
        DialogPlacement placement(*window_, *plot_, nullptr);
        auto dialog = NewDialog();
        placement.Show(*dialog);
        dialog->move(420, 300);
        dialog->close();
        // With the window moved, the place beside it is no longer the old one, and a dialog at
        // (420, 300) can only come from the remembered position.
        window_->move(40, 30);
        placement.Show(*dialog);
        QCOMPARE(dialog->pos(), QPoint(420, 300));
        // A dialog of the kind made again opens there too.
        dialog->close();
        dialog = NewDialog();
        placement.Show(*dialog);
        QCOMPARE(dialog->pos(), QPoint(420, 300));
    }

    void ShownAgainWhileOpenStaysWhereItIs() {
        DialogPlacement placement(*window_, *plot_, nullptr);
        const auto dialog = NewDialog();
        placement.Show(*dialog);
        dialog->move(420, 300);
        placement.Show(*dialog);
        QCOMPARE(dialog->pos(), QPoint(420, 300));
    }

    void ASecondOneOpenStepsAsideFromTheFirst() {
        DialogPlacement placement(*window_, *plot_, nullptr);
        const auto first = NewDialog();
        const auto second = NewDialog();
        placement.Show(*first);
        placement.Show(*second);
        QCOMPARE(first->pos(), Beside());
        QCOMPARE(second->pos(), Beside() + QPoint(28, 28));
        // The first closed where it was put was not moved: the next opens beside the window.
        first->close();
        // The second dialog is still open at its offset place; with the first gone, the spot
        // beside the window is free and no step aside is needed.
        const auto third = NewDialog();
        placement.Show(*third);
        QCOMPARE(third->pos(), Beside());
    }
};

QTEST_MAIN(DialogPlacementTest)
#include "dialog_placement_test.moc"
