// SPDX-License-Identifier: GPL-3.0-or-later
// The tangent on the window. "Касательная в точке…": the working for the selected curve at a
// typed x₀, its copy, the line added to the plot, the dialog following the list, and x₀ that
// cannot be read. "Касательная" while tracing: the tangent at the trace point, following it, and
// "Оставить касательную".
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "tests/ui/find_control.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/tangent_dialog.h"
#include "ui/trace_and_points.h"

class TangentWindowTest : public WindowFixture {
    Q_OBJECT

  private:
    QListView* List() const { return Control<QListView>("CurveList"); }
    QAction* TangentAction() const { return Control<QAction>("TangentAction"); }
    void BuildParabola() {
        Open(1);
        SetText("Edit3", "1");
        SetText("Edit4", "-2");
        SetText("Edit5", "-1");
        Click("BitBtn3");
    }
    void BuildSine() {
        Open(3);
        SetText("Edit8", "1");
        Click("BitBtn5");
    }
    void SelectRow(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
    TangentDialog* Dialog() const { return form_->findChild<TangentDialog*>(); }
    void AskAt(const QString& point) {
        auto* edit = FindControl<QLineEdit>(Dialog(), "TangentPoint");
        edit->setText(point);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString Working() const {
        return FindControl<QPlainTextEdit>(Dialog(), "TangentWorking")->toPlainText();
    }

  private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void offWhileNoCurveIsSelected() {
        QVERIFY(!TangentAction()->isEnabled());
        BuildParabola();
        SelectRow(0);
        QVERIFY(TangentAction()->isEnabled());
        TangentAction()->trigger();
        // In Russian whatever language Qt's own buttons speak.
        QCOMPARE(FindControl<QPushButton>(Dialog(), "Close")->text(), QString("Закрыть"));
    }

    void worksTheTangentOut_data() {
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("working");
        QTest::newRow("whole") << "2"
                               << "f(x₀) = f(2) = −1\nf′(x) = 2x − 2\nf′(2) = 2\n"
                                  "y = f(x₀) + f′(x₀)(x − x₀) = −1 + 2·(x − 2)\ny = 2x − 5";
        QTest::newRow("root") << "√2"
                              << "f(x₀) = f(√2) = 1 − 2√2\nf′(x) = 2x − 2\nf′(√2) = 2√2 − 2\n"
                                 "y = f(x₀) + f′(x₀)(x − x₀) = 1 − 2√2 + (2√2 − 2)·(x − √2)\n"
                                 "y = (2√2 − 2)x − 3";
        QTest::newRow("not a point")
            << "два"
            << "x₀ «два»: нужно число или точное значение, например π/4, 1/3, √2";
    }
    void worksTheTangentOut() {
        QFETCH(QString, point);
        QFETCH(QString, working);
        BuildParabola();
        SelectRow(0);
        TangentAction()->trigger();
        QVERIFY(Dialog() && Dialog()->isVisible());
        AskAt(point);
        QCOMPARE(Working(), working);
        auto* copy = FindControl<QAbstractButton>(Dialog(), "TangentCopy");
        QCOMPARE(copy->isEnabled(), !working.startsWith("x₀"));
        if (copy->isEnabled()) {
            QTest::mouseClick(copy, Qt::LeftButton);
            QCOMPARE(QApplication::clipboard()->text(), working);
        }
        QVERIFY(dialogs_->messages.empty());
    }

    // The line joins the list; the dialog stays with the curve it touches.
    void addsTheLineToThePlot() {
        BuildParabola();
        SelectRow(0);
        TangentAction()->trigger();
        AskAt("2");
        QTest::mouseClick(FindControl<QAbstractButton>(Dialog(), "TangentAdd"), Qt::LeftButton);
        const auto& curves = form_->PlotState().curves;
        QCOMPARE(curves.size(), std::size_t(2));
        QCOMPARE(curves[1].source.family, Family::Line);
        QCOMPARE(curves[1].source.coefficients[0], 2.0);
        QCOMPARE(curves[1].source.coefficients[1], -5.0);
        QCOMPARE(FindControl<QLabel>(Dialog(), "TangentFormula")->text(),
                 QStringLiteral("y=x²-2x-1"));
        QVERIFY(Working().endsWith("y = 2x − 5"));
    }

    // Another selected curve is worked out at the same x₀.
    void followsTheList() {
        BuildParabola();
        BuildSine();
        SelectRow(0);
        TangentAction()->trigger();
        AskAt("π/2");
        SelectRow(1);
        QVERIFY(Working().startsWith("f(x₀) = f(π/2) = 1\nf′(x) = cos x\n"));
        QVERIFY(Working().endsWith("y = 1"));
        // A relation has no tangent, and the dialog says so rather than nothing.
        SetText("SchoolField", "x^2 > 4x");
        Click("SchoolBuildButton");
        SelectRow(2);
        QVERIFY(!TangentAction()->isEnabled());
        QCOMPARE(Working(),
                 QString("У уравнения и неравенства нет касательной: выберите функцию."));
    }

    // A coefficient turned on the strip is worked out again at the same x₀.
    void followsTheCurveChangedInPlace() {
        Click("BitBtn1");  // y = x: k = 1, b = 0
        SelectRow(0);
        TangentAction()->trigger();
        AskAt("2");
        QVERIFY(Working().endsWith("y = x"));
        Control<QSlider>("CoefficientSlider_k")->setValue(20);
        QVERIFY(Working().endsWith("y = 2x"));
        QCOMPARE(FindControl<QLabel>(Dialog(), "TangentFormula")->text(), QStringLiteral("y=2x"));
    }

    void followsTheTracePoint() {
        BuildParabola();
        SelectRow(0);
        Control<QAction>("TraceAction")->trigger();
        auto* trace = form_->findChild<TraceAndPoints*>();
        QVERIFY(!trace->TracedTangent());
        Control<QAction>("TraceTangentAction")->trigger();
        QCOMPARE(trace->TracedTangent()->equation, std::string("y = −2x − 1"));
        QTest::keyClick(Control<QWidget>("Image1"), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(trace->TracedTangent()->equation, std::string("y = −2"));
        Control<QAction>("TraceTangentAction")->trigger();
        QVERIFY(!trace->TracedTangent());
    }

    // Stopped on a special point whose x is exact, the tangent is exact there: at the zero
    // 1 + √2 of x² − 2x − 1, not its decimal.
    void isExactOnASpecialPoint() {
        BuildParabola();
        SelectRow(0);
        Control<QAction>("PointsAction")->trigger();
        Control<QAction>("TraceAction")->trigger();
        Control<QAction>("TraceTangentAction")->trigger();
        auto* trace = form_->findChild<TraceAndPoints*>();
        QWidget* plot = Control<QWidget>("Image1");
        QTest::keyClick(plot, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(plot, Qt::Key_Right, Qt::ShiftModifier);
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(plot, Qt::Key_Right);
        }
        QVERIFY(plot->accessibleDescription().contains("нуль x = 1 + √2"));
        QCOMPARE(trace->TracedTangent()->equation, std::string("y = 2√2·x − 2√2 − 4"));
    }

    // The line kept joins the list; the trace stays on its curve.
    void keepsTheTangent() {
        BuildParabola();
        SelectRow(0);
        Control<QAction>("TraceAction")->trigger();
        Control<QAction>("TraceTangentAction")->trigger();
        Control<QAction>("KeepTangentAction")->trigger();
        const auto& curves = form_->PlotState().curves;
        QCOMPARE(curves.size(), std::size_t(2));
        QCOMPARE(curves[1].source.family, Family::Line);
        QCOMPARE(curves[1].source.coefficients[0], -2.0);
        QCOMPARE(curves[1].source.coefficients[1], -1.0);
        QCOMPARE(List()->currentIndex().row(), 0);
        auto* trace = form_->findChild<TraceAndPoints*>();
        QCOMPARE(trace->TracedTangent()->equation, std::string("y = −2x − 1"));
    }
};

QTEST_MAIN(TangentWindowTest)
#include "tangent_window_test.moc"
