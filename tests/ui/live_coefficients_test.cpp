// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <functional>
#include <vector>

#include "files/graphs_file.h"
#include "plot/families.h"
#include "tests/ui/window_fixture.h"
#include "ui/coefficient_strip.h"
#include "ui/main_window.h"
#include "ui/widgets/colour_box.h"

// The coefficients of the selected curve turned live from the strip below the list, the play that
// sweeps one, and a page opened on a curve that changes it in place.
class LiveCoefficientsTest : public WindowFixture {
    Q_OBJECT

  private:
    CoefficientStrip* Strip() const { return Control<CoefficientStrip>("CoefficientStrip"); }
    QSlider* Slider(const char* letter) const {
        return Control<QSlider>(QStringLiteral("CoefficientSlider_") + letter);
    }
    QLineEdit* Field(const char* letter) const {
        return Control<QLineEdit>(QStringLiteral("CoefficientField_") + letter);
    }
    // Reads the text the list shows rather than the stored curve, so the number format is checked
    // too. Row 0 is the curve built in init.
    QString Formula(int row = 0) const {
        const QAbstractItemModel* model = Control<QListView>("CurveList")->model();
        return model->index(row, 0).data().toString();
    }
    int Rows() const { return Control<QListView>("CurveList")->model()->rowCount(); }
    void Undo() { Control<QAction>("UndoAction")->trigger(); }
    // The layer is what retracing the list gives, as after any other change.
    void VerifyRetraced() const {
        // A new plot gets only the curves and is traced from nothing, so pixels left behind by a
        // live change show up as a difference. The window must still have the range MakePlot
        // starts with.
        Plot plot = MakePlot();
        plot.curves = form_->PlotState().curves;
        Retrace(plot);
        const Rgb* shown = form_->PlotState().layer.Bits();
        QVERIFY(std::equal(shown, shown + 400 * 400, plot.layer.Bits()));
    }
    void Wheel(QWidget* over, int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        // Wheel deltas count eighths of a degree: 120 is one notch of an ordinary wheel, -240 two
        // notches down.
        QWheelEvent wheel(at, over->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &wheel);
    }

  private slots:
    void init() {
        ForgetSession();
        // The comma chosen here is why the expected texts read 1,1 and why 2,5 is what gets typed.
        OpenWindow(',');
        Click("BitBtn1");  // y = x: k = 1, b = 0
    }
    void cleanup() { CloseWindow(); }

    void stripOfTheSelectedCurve() {
        QCOMPARE(Strip()->Rows(), 2);
        QCOMPARE(Field("k")->text(), QString("1"));
        QCOMPARE(Field("b")->text(), QString("0"));
        // The slider counts tenths: -100 to 100 stands for -10 to 10, and 10 for k = 1.
        QCOMPARE(Slider("k")->minimum(), -100);
        QCOMPARE(Slider("k")->maximum(), 100);
        QCOMPARE(Slider("k")->value(), 10);
        Control<QListView>("CurveList")->setCurrentIndex({});
        QVERIFY(!Strip()->isVisible());
    }

    // Every control of the strip has a name a listener understands and is reached with Tab.
    void namedAndReachedByTab() {
        QStringList names;
        QWidget* at = Control<QListView>("CurveList");
        at->setFocus();
        // Sixty presses may pass the strip more than once. removeDuplicates keeps the first of
        // each name, so the order of the first visit is what gets compared.
        for (int presses = 0; presses < 60; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            at = QApplication::focusWidget();
            if (at && at->parentWidget() == Strip()) {
                names << at->accessibleName();
            }
        }
        names.removeDuplicates();
        QCOMPARE(names, (QStringList{"Коэффициент k", "Значение k", "Анимация k", "Коэффициент b",
                                     "Значение b", "Анимация b"}));
    }

    // Every way of turning k, each one undo step back to y = x.
    void waysOfTurning_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("formula");
        // From k = 1 a notch or an arrow key moves by 0.1, with Shift by 1 and with Ctrl by 0.01.
        // Two notches down thus give 1 - 0.2 = 0.8.
        QTest::newRow("drag") << "drag"
                              << "y=3x";
        QTest::newRow("wheel") << "wheel"
                               << "y=1,1x";
        QTest::newRow("wheel two notches down") << "wheel -240"
                                                << "y=0,8x";
        QTest::newRow("wheel with Shift") << "wheel shift"
                                          << "y=2x";
        QTest::newRow("wheel with Ctrl") << "wheel ctrl"
                                         << "y=1,01x";
        QTest::newRow("wheel over the field") << "field wheel"
                                              << "y=1,1x";
        QTest::newRow("Up") << "up"
                            << "y=1,1x";
        QTest::newRow("Down") << "down"
                              << "y=0,9x";
        QTest::newRow("Shift+Up") << "shift up"
                                  << "y=2x";
        QTest::newRow("typed") << "typed 2,5"
                               << "y=2,5x";
        QTest::newRow("typed beyond the slider") << "typed -15"
                                                 << "y=-15x";
    }
    void waysOfTurning() {
        QFETCH(QString, way);
        QFETCH(QString, formula);
        if (way == "drag") {
            // The slider is held while it passes 1.5 and 2.2 and is let go at 3. One Undo must
            // later bring back y=x, so the moves in between have to merge into one step.
            Slider("k")->setSliderDown(true);
            for (const int tenths : {15, 22, 30}) {
                Slider("k")->setValue(tenths);
            }
            Slider("k")->setSliderDown(false);
        } else if (way.startsWith("wheel")) {
            const Qt::KeyboardModifiers modifiers = way.endsWith("shift")  ? Qt::ShiftModifier
                                                    : way.endsWith("ctrl") ? Qt::ControlModifier
                                                                           : Qt::NoModifier;
            Wheel(Slider("k"), way.endsWith("-240") ? -240 : 120, modifiers);
        } else if (way == "field wheel") {
            Wheel(Field("k"), 120, Qt::NoModifier);
        } else if (way.startsWith("typed")) {
            Field("k")->setFocus();
            Field("k")->selectAll();
            QTest::keyClicks(Field("k"), way.section(' ', 1));
            QTest::keyClick(Field("k"), Qt::Key_Return);
        } else {
            QTest::keyClick(Field("k"), way.endsWith("up") ? Qt::Key_Up : Qt::Key_Down,
                            way.startsWith("shift") ? Qt::ShiftModifier : Qt::NoModifier);
        }
        QCOMPARE(Formula(), formula);
        // With b = 0 the formula is "y=", the number and "x", so cutting two characters in front
        // and one behind leaves the field's text: y=1,1x gives 1,1.
        QCOMPARE(Field("k")->text(), formula.mid(2).chopped(1));
        QCOMPARE(Rows(), 1);
        VerifyRetraced();
        // A typed value beyond the slider's end widens that side only: -15 moves the minimum to
        // -150, while the maximum stays at 100.
        if (way == "typed -15") {
            QCOMPARE(Slider("k")->minimum(), -150);
            QCOMPARE(Slider("k")->value(), -150);
        }
        QCOMPARE(Slider("k")->maximum(), 100);
        Undo();
        QCOMPARE(Formula(), QString("y=x"));
        QCOMPARE(Field("k")->text(), QString("1"));
        VerifyRetraced();
        // This undo takes back the build from init. The list being empty afterwards proves that
        // the turning added exactly one step.
        Undo();
        QCOMPARE(Rows(), 0);
    }

    // A value beyond the slider's widest range puts it at its end, never round to the other.
    void sliderForAValueBeyondIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("at_the_right");
        QTest::newRow("the largest") << "1E308" << 1e308 << true;
        QTest::newRow("the most negative") << "-1E308" << -1e308 << false;
        QTest::newRow("within the widest range") << "100" << 100.0 << true;
    }
    void sliderForAValueBeyondIt() {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(bool, at_the_right);
        Field("k")->setFocus();
        Field("k")->selectAll();
        QTest::keyClicks(Field("k"), typed);
        QTest::keyClick(Field("k"), Qt::Key_Return);
        QCOMPARE(form_->PlotState().curves[0].source.coefficients[0], value);
        QSlider* slider = Slider("k");
        QCOMPARE(slider->value(), at_the_right ? slider->maximum() : slider->minimum());
        QCOMPARE(at_the_right ? slider->minimum() : slider->maximum(), at_the_right ? -100 : 100);
        // The shown value is no turn of the pupil's.
        QCOMPARE(form_->PlotState().curves[0].source.coefficients[0], value);
        Undo();
        QCOMPARE(Formula(), QString("y=x"));
    }

    // A logarithm's k stays above 0 whichever way it is turned; a typed value that is not is
    // refused with the logarithm page's message and the curve stays as it was.
    void logarithmsKAboveZero_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("0") << "0";
        QTest::newRow("negative") << "-1";
        QTest::newRow("rounds to 0") << "1E-400";
    }
    void logarithmsKAboveZero() {
        QFETCH(QString, typed);
        Click("BitBtn7");  // y = ln(x)
        const auto k = [&] { return form_->PlotState().curves[1].source.coefficients[0]; };
        QCOMPARE(Slider("k")->minimum(), 1);
        Field("k")->setFocus();
        Field("k")->selectAll();
        QTest::keyClicks(Field("k"), typed);
        QTest::keyClick(Field("k"), Qt::Key_Return);
        QCOMPARE(dialogs_->shown,
                 std::vector<std::string>{"message: Коэффициент k должен быть положительным"});
        QCOMPARE(k(), 1.0);
        QCOMPARE(Field("k")->text(), QString("1"));
        QCOMPARE(Rows(), 2);

        // Steps down stop at the slider's start, and a finer one goes below it still above 0.
        Wheel(Slider("k"), -120 * 15, Qt::NoModifier);
        QCOMPARE(k(), 0.1);
        QTest::keyClick(Field("k"), Qt::Key_Down);
        QCOMPARE(k(), 0.1);
        QTest::keyClick(Field("k"), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(k(), 0.09);
        QCOMPARE(Slider("k")->minimum(), 1);
        QCOMPARE(Slider("k")->value(), 1);
        Slider("k")->setValue(-50);
        QVERIFY(k() > 0);
        QCOMPARE(dialogs_->shown.size(), std::size_t(1));

        // A play sweeps it down to the slider's start and no further.
        double now = 0;
        Strip()->SetClock([&now] { return now; });
        Control<QToolButton>("CoefficientPlay_k")->click();
        for (; now < 12; now += 0.25) {
            Strip()->NextFrame();
            QVERIFY(k() >= 0.1);
        }
    }

    void typedTextThatIsNoNumber() {
        Field("k")->setFocus();
        Field("k")->selectAll();
        QTest::keyClicks(Field("k"), "abc");
        QTest::keyClick(Field("k"), Qt::Key_Return);
        // Return makes a QLineEdit emit both returnPressed and editingFinished, so the count of
        // one also rules out reporting the same text twice.
        QCOMPARE(dialogs_->shown.size(), std::size_t(1));
        QCOMPARE(Formula(), QString("y=x"));
    }

    // The play sweeps k up to the slider's end and back, read from a clock of the test's; the
    // whole play is one undo step, and pressing again or another change stops it.
    void play() {
        double now = 0;
        Strip()->SetClock([&now] { return now; });
        auto* play = Control<QToolButton>("CoefficientPlay_k");
        play->click();
        QVERIFY(Strip()->Playing());
        // k moves 4 units a second. From 1 it is at 5 after 1 s and at the end, 10, after 2.25 s;
        // 0.75 s later it is back at 7. The last frame covers 5 s, or 20 units: 17 down to -10,
        // then 3 up to -7. A long frame must therefore turn round at the end, not stop there.
        for (const auto& [at, formula] : std::vector<std::pair<double, QString>>{
                 {1, "y=5x"}, {2.25, "y=10x"}, {3, "y=7x"}, {8, "y=-7x"}}) {
            now = at;
            Strip()->NextFrame();
            QCOMPARE(Formula(), formula);
        }
        play->click();
        QVERIFY(!Strip()->Playing());
        Undo();
        QCOMPARE(Formula(), QString("y=x"));

        // Another change of the plot stops it: a build, a change from the page opened on the
        // curve, another curve selected.
        const std::vector<std::function<void()>> changes = {
            [&] { Click("BitBtn1"); },
            [&] {
                form_->CurveDoubleClick(1);
                SetText("Edit1", "3");
                Click("BitBtn1");
            },
            [&] {
                Control<QListView>("CurveList")
                    ->setCurrentIndex(Control<QListView>("CurveList")->model()->index(0, 0));
            }};
        // The changes share one window and depend on their order: the first adds a second curve,
        // the second edits it as row 1, and the third moves the selection to row 0.
        for (const std::function<void()>& change : changes) {
            play->click();
            now += 1;
            Strip()->NextFrame();
            // Checked before the change, so that the stop seen after it can only come from the
            // change.
            QVERIFY(Strip()->Playing());
            change();
            QVERIFY(!Strip()->Playing());
            QVERIFY(!play->isChecked());
        }
    }

    // A double click opens the curve's page, whose button then changes that curve; the page
    // follows the strip, its colour list colours the curve, and another page ends it all.
    void editingInPlace() {
        auto* build = Control<QPushButton>("BitBtn1");
        const QString caption = build->text();
        form_->CurveDoubleClick(0);
        QCOMPARE(build->text(), QString("Изменить"));
        SetText("Edit1", "3");
        Click("BitBtn1");
        QCOMPARE(Rows(), 1);
        QCOMPARE(Formula(), QString("y=3x"));
        QTest::keyClick(Field("b"), Qt::Key_Up);
        QCOMPARE(Control<QLineEdit>("Edit2")->text(), QString("0,1"));
        auto* colours = Control<ColourBox>("ColorBox1");
        colours->setCurrentIndex(colours->currentIndex() == 0 ? 1 : 0);
        QVERIFY(form_->PlotState().curves[0].style.colour != MakeRgb(255, 0, 0));
        Undo();  // the colour
        QCOMPARE(build->text(), caption);
        Undo();  // b
        Undo();  // the change from the page, as one step
        QCOMPARE(Formula(), QString("y=x"));
        QCOMPARE(Rows(), 1);

        // A colour the list has no entry for stays the curve's.
        Curve odd = form_->PlotState().curves[0];
        odd.style.colour = MakeRgb(18, 52, 86);
        QTemporaryDir folder;
        const QString path = folder.filePath("odd.krivella");
        QVERIFY(!WriteGraphsFile(path, {odd}));
        QVERIFY(form_->OpenGraphsFile(path));
        form_->CurveDoubleClick(0);
        SetText("Edit1", "-2");
        Click("BitBtn1");
        QCOMPARE(Formula(), QString("y=-2x"));
        QCOMPARE(form_->PlotState().curves[0].style.colour, MakeRgb(18, 52, 86));

        form_->CurveDoubleClick(0);
        Open(1);
        QCOMPARE(build->text(), caption);
        Open(0);
        Click("BitBtn1");
        QCOMPARE(Rows(), 2);
    }

    // A typed function of four letters leaves the list room for four rows, on its own page too,
    // where the strip takes two columns; every control of the strip shows whole, none over
    // another, and the selected row shows.
    void roomForFourRows_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("the function value page") << 7 << "a*x^3+b*x^2+c*x+k";
        QTest::newRow("with a note below its tools") << 7 << "-2^2+a*x^3+b*x^2+c*x+k";
        QTest::newRow("a family's page") << 0 << "a*x^3+b*x^2+c*x+k";
    }
    void roomForFourRows() {
        QFETCH(int, page);
        QFETCH(QString, text);
        for (int i = 0; i < 8; ++i) {
            Click("BitBtn1");
        }
        Open(7);
        SetText("Edit11", text);
        Click("ExpressionBuildButton");
        Open(page == 0 ? 7 : 0);  // the room changes and the selected row stays in sight
        Open(page);
        QCOMPARE(Strip()->Rows(), 4);
        auto* list = Control<QListView>("CurveList");
        QVERIFY(list->viewport()->height() >= 4 * list->sizeHintForRow(0));
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        QVERIFY(list->geometry().bottom() < Strip()->geometry().top());
        QVERIFY(Strip()->geometry().bottom() < Control("DeleteCurveButton")->geometry().top());
        QList<QRect> shown;
        for (const QWidget* control : Strip()->findChildren<QWidget*>()) {
            if (control->isHidden()) {
                continue;  // the rows of the curve before, on their way out
            }
            QVERIFY(Strip()->rect().contains(control->geometry()));
            for (const QRect& other : shown) {
                QVERIFY(!other.intersects(control->geometry()));
            }
            shown << control->geometry();
        }
        QCOMPARE(shown.size(), 4 * 4);
    }

    // A typed function's letters get a row each.
    void parametersOfATypedFunction() {
        Open(7);
        SetText("Edit11", "a*(x-b)^2+c");
        Click("ExpressionBuildButton");
        QCOMPARE(Strip()->Rows(), 3);
        QTest::keyClick(Field("b"), Qt::Key_Up, Qt::ShiftModifier);
        QTest::keyClick(Field("a"), Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(Field("a"), Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Formula(1), QString("y=-(x-1)^2"));
        VerifyRetraced();
        QCOMPARE(form_->PlotState().curves[1].source.expression, std::string("a*(x-b)^2+c"));
    }
};

// The macro supplies main with a QApplication. The moc include after it is needed because a
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LiveCoefficientsTest)
#include "live_coefficients_test.moc"
