// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "files/graphs_file.h"
#include "tests/support/family_curve.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/points_finder.h"

// The trace on the window's plot: a click near a curve or "Трассировка" puts the point on it, the
// keys walk it while the plot has the focus, and what it says reaches a screen reader.
class TraceWindowTest : public WindowFixture {
    Q_OBJECT

  private:
    // The line y = -5 (row 300) and the parabola y = x² - 2x - 1, both red, in this order.
    void BuildLineAndParabola() {
        SetText("Edit1", "0");
        SetText("Edit2", "-5");
        Click("BitBtn1");
        Open(1);
        SetText("Edit4", "-2");
        SetText("Edit5", "-1");
        Click("BitBtn3");
    }
    QWidget* Plot() const { return Control("Image1"); }
    QString Heard() const { return Plot()->accessibleDescription(); }
    // What a screen reader hears of the plot of the two curves with no trace on it.
    static QString PlotHeard() {
        return "Прямая y=-5, постоянна, нулей нет, пересекает ось Oy в точке (0; -5). Парабола "
               "y=x²-2x-1, ветви вверх, вершина (1; -2), нули x = 1 ± √2.";
    }
    int SelectedRow() const { return Control<QListView>("CurveList")->currentIndex().row(); }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Plot(), key, modifiers);
    }
    void Trace() { form_->findChild<QAction*>("TraceAction")->trigger(); }
    // More curves than are studied at once: 40 lines y = kx + 1 that all meet at (0; 1), opened
    // from a file, with k from 0.25 to 10.
    void OpenFortyLines() {
        std::vector<Curve> lines;
        for (int k = 1; k <= 40; ++k) {
            lines.push_back(FamilyCurve(Family::Line, {double(k) / 4, 1}));
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lines.krivella"));
        QVERIFY(!WriteGraphsFile(path, lines));
        QVERIFY(form_->OpenGraphsFile(path));
    }

  private slots:
    void init() {
        OpenWindow(',');
        BuildLineAndParabola();
    }
    void cleanup() { CloseWindow(); }

    // Within 3 pixels of a curve a click puts the point on it and selects it; further away
    // nothing happens but the plot taking the focus, as it always has.
    void clickNearCurve_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("heard");
        QTest::newRow("on the line") << QPoint(300, 300) << 0 << "y=-5, (5; -5)";
        QTest::newRow("3 pixels below the line") << QPoint(300, 303) << 0 << "y=-5, (5; -5)";
        QTest::newRow("4 pixels below the line") << QPoint(300, 304) << 1 << PlotHeard();
        // x = 3, y = 2: the parabola.
        QTest::newRow("on the parabola") << QPoint(260, 160) << 1 << "y=x^2-2x-1, (3; 2)";
        QTest::newRow("far from both") << QPoint(50, 50) << 1 << PlotHeard();
    }
    void clickNearCurve() {
        QFETCH(QPoint, at);
        QFETCH(int, row);
        QFETCH(QString, heard);
        QTest::mouseClick(Plot(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(Heard(), heard);
        QCOMPARE(SelectedRow(), row);
    }

    // Each key of the trace from x = 0 on the parabola, where it stops on the crossing with Oy.
    void keysWalkTheCurve_data() {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("heard");
        QTest::newRow("start") << QList<QKeyCombination>{}
                               << "y=x^2-2x-1, пересечение с Oy (0; -1)";
        QTest::newRow("right") << QList<QKeyCombination>{Qt::Key_Right}
                               << "y=x^2-2x-1, (0,05; -1,0975)";
        QTest::newRow("left") << QList<QKeyCombination>{Qt::Key_Left}
                              << "y=x^2-2x-1, (-0,05; -0,8975)";
        QTest::newRow("shift right") << QList<QKeyCombination>{Qt::Key_Right | Qt::ShiftModifier}
                                     << "y=x^2-2x-1, вершина (1; -2)";
        QTest::newRow("home") << QList<QKeyCombination>{Qt::Key_Home} << "y=x^2-2x-1, (-10; 119)";
        QTest::newRow("end") << QList<QKeyCombination>{Qt::Key_End} << "y=x^2-2x-1, (10; 79)";
        QTest::newRow("up to the line")
            << QList<QKeyCombination>{Qt::Key_Up} << "y=-5, пересечение с Oy (0; -5)";
        QTest::newRow("up and down again") << QList<QKeyCombination>{Qt::Key_Up, Qt::Key_Down}
                                           << "y=x^2-2x-1, пересечение с Oy (0; -1)";
        QTest::newRow("down past the last curve")
            << QList<QKeyCombination>{Qt::Key_Down} << "y=x^2-2x-1, пересечение с Oy (0; -1)";
        QTest::newRow("escape ends it") << QList<QKeyCombination>{Qt::Key_Escape} << PlotHeard();
    }
    void keysWalkTheCurve() {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, heard);
        Trace();
        QVERIFY(Plot()->hasFocus());
        for (const QKeyCombination key : keys) {
            Press(key.key(), key.keyboardModifiers());
        }
        QCOMPARE(Heard(), heard);
        if (heard != PlotHeard()) {
            QCOMPARE(SelectedRow(), heard.startsWith("y=-5") ? 0 : 1);
        }
    }

    // A change of the separator writes what a screen reader hears of the point again, from the
    // points found before; a change of the curves finds them again.
    void separatorChangeWritesThePointAgain() {
        int finds = 0;
        form_->findChild<PointsFinder*>()->SetSearch(
            [&finds](const std::vector<Curve>& curves, std::stop_token stop) {
                ++finds;
                return FoundPoints(curves, std::move(stop));
            });
        Trace();
        QCOMPARE(finds, 1);
        for (int i = 0; i < 3; ++i) {
            Press(Qt::Key_Right, Qt::ShiftModifier);
        }
        QCOMPARE(Heard(), QString("y=x^2-2x-1, нуль x = 1 + √2, приблизительно 2,414"));
        ChangeSeparator('.');
        QCOMPARE(Heard(), QString("y=x^2-2x-1, нуль x = 1 + √2, приблизительно 2.414"));
        Press(Qt::Key_Up);
        QCOMPARE(Heard(), QString("y=-5, (2.4142; -5)"));
        QCOMPARE(finds, 1);
        form_->CurveVisibilityClick(0, false);
        QCOMPARE(finds, 2);
    }

    // After Esc, Enter on the plot starts again on the selected curve; so does T.
    void enterAndTStart() {
        Trace();
        Press(Qt::Key_Escape);
        QCOMPARE(Heard(), PlotHeard());
        Press(Qt::Key_Return);
        QCOMPARE(Heard(), QString("y=x^2-2x-1, пересечение с Oy (0; -1)"));
        Press(Qt::Key_Escape);
        QTest::keyClick(Control("CurveList"), Qt::Key_T);
        QCOMPARE(Heard(), QString("y=x^2-2x-1, пересечение с Oy (0; -1)"));
        // A T typed into a field is a letter, no trace.
        Press(Qt::Key_Escape);
        Open(7);
        QTest::keyClick(Control("Edit11"), Qt::Key_T);
        QVERIFY(Control<QLineEdit>("Edit11")->text().endsWith('t'));
        QCOMPARE(Heard(), PlotHeard());
    }

    // Where the curve is not defined the label says so and no point is drawn.
    void undefinedX() {
        Click("SpeedButton1");
        Open(5);  // y = ln(x)
        Click("BitBtn7");
        const QImage untraced = Grab("Image1");
        Trace();
        QCOMPARE(Heard(), QString("y=ln(x), (0,05; -2,9957)"));
        // The point is drawn around (201, 260); none is when it leaves the curve.
        const QRect point(197, 256, 9, 9);
        QVERIFY(Grab("Image1").copy(point) != untraced.copy(point));
        Press(Qt::Key_Left);
        QCOMPARE(Heard(), QString("y=ln(x), не определена при x = 0"));
        QCOMPARE(Grab("Image1").copy(point), untraced.copy(point));
    }

    // A curve picked in the list takes the point; the point follows its curve through changes of
    // the list, and ends with it.
    void followsTheList() {
        Trace();
        Control<QListView>("CurveList")
            ->setCurrentIndex(Control<QListView>("CurveList")->model()->index(0, 0));
        QCOMPARE(Heard(), QString("y=-5, пересечение с Oy (0; -5)"));
        Press(Qt::Key_Down);
        Press(Qt::Key_Right);
        // The line deleted: the parabola moves up the list, the point stays on it.
        form_->CurveVisibilityClick(0, false);
        QCOMPARE(Heard(), QString("y=x^2-2x-1, (0,05; -1,0975)"));
        form_->UndoClick();
        QCOMPARE(Heard(), QString("y=x^2-2x-1, (0,05; -1,0975)"));
        form_->CurveVisibilityClick(1, false);
        QCOMPARE(Heard(),
                 QString("Прямая y=-5, постоянна, нулей нет, пересекает ось Oy в точке (0; -5)."));
    }

    // With more curves than are studied at once the trace starts when their points are found,
    // and the dots come then too.
    void aLongList() {
        OpenFortyLines();
        Trace();
        QTRY_COMPARE(Heard(), QString("y=10x+1, пересечение с Oy (0; 1)"));
        Press(Qt::Key_Escape);
        form_->findChild<QAction*>("PointsAction")->trigger();
        // The dot at (0; 1), where they all meet, is the pixel (200, 180).
        QTRY_COMPARE(Grab("Image1").pixel(200, 180), qRgb(32, 32, 96));
        form_->findChild<QAction*>("PointsAction")->trigger();
    }

    // Points still being found when the separator changes are written in the new one.
    void separatorChangedWhileFinding() {
        OpenFortyLines();
        Trace();
        ChangeSeparator('.');
        QTRY_COMPARE(Heard(), QString("y=10x+1, пересечение с Oy (0; 1)"));
        Press(Qt::Key_Up);
        QCOMPARE(Heard(), QString("y=9.75x+1, пересечение с Oy (0; 1)"));
    }

    // The label keeps clear of the axes' end values over the plot: beside x = 6 on y = 0,2 it
    // would run under the right end's "10".
    void labelClearOfTheEndValues() {
        Click("SpeedButton1");
        Open(0);
        SetText("Edit1", "0");
        SetText("Edit2", "0,2");
        Click("BitBtn1");
        const QRect end_value(368, 189, 33, 17);
        const QImage untraced = Grab("Image1");
        Trace();
        for (int i = 0; i < 6; ++i) {
            Press(Qt::Key_Right, Qt::ShiftModifier);
        }
        QCOMPARE(Heard(), QString("y=0,2, (6; 0,2)"));
        const QImage traced = Grab("Image1");
        QCOMPARE(traced.copy(end_value), untraced.copy(end_value));
        QVERIFY(traced.copy(QRect(250, 150, 150, 100)) != untraced.copy(QRect(250, 150, 150, 100)));
    }

    // The point is the curve's colour with a dark rim, over the layer, which stays as it was; the
    // pictures never have it.
    void drawnOverTheLayerOnly() {
        const QImage layer = Grab("Image1");
        const std::vector<Rgb> ink(form_->PlotState().layer.Bits(),
                                   form_->PlotState().layer.Bits() + 400 * 400);
        QApplication::clipboard()->clear();
        form_->CopyPictureClick();
        const QImage picture = QApplication::clipboard()->image();
        Trace();
        const QImage traced = Grab("Image1");
        // (0; -1) is the pixel (200, 220).
        QCOMPARE(traced.pixel(200, 220), qRgb(255, 0, 0));
        int rim = 255;
        for (int column = 195; column < 200; ++column) {
            rim = std::min(rim, qGray(traced.pixel(column, 220)));
        }
        QVERIFY(rim < 96);
        QCOMPARE(std::vector<Rgb>(form_->PlotState().layer.Bits(),
                                  form_->PlotState().layer.Bits() + 400 * 400),
                 ink);
        form_->CopyPictureClick();
        QCOMPARE(QApplication::clipboard()->image(), picture);
        Press(Qt::Key_Escape);
        QCOMPARE(Grab("Image1"), layer);
    }
};

QTEST_MAIN(TraceWindowTest)
#include "trace_window_test.moc"
