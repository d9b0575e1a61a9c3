// SPDX-License-Identifier: GPL-3.0-or-later
// "Производная" and "Вторая производная" on the window: a row of its own in step with its source
// through a slider, an edit, undo and the source's deletion, and kept in a graphs file.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include "files/graphs_file.h"
#include "plot/curve_formula.h"
#include "plot/curve_function.h"
#include "plot/derivative_rows.h"
#include "tests/ui/find_control.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/plot_document.h"
#include "ui/study_dialog.h"

namespace {

constexpr Rgb kOrange = MakeRgb(230, 120, 0);

// The derivative's text, as the row keeps it.
std::string Text(const PlotDocument& document, std::size_t row) {
    return document.Curves()[row].source.expression;
}

// A parabola x² − 2x − 1 and its derivative.
void ParabolaAndDerivative(PlotDocument& document) {
    QVERIFY(!document.BuildFamily(Family::Parabola, {"1", "-2", "-1"}, '.', false, kWhite));
    QVERIFY(document.AddDerivative(0, 1, kOrange));
}

}  // namespace

class DerivativeRowsTest : public WindowFixture {
    Q_OBJECT

  private:
    QListView* List() const { return Control<QListView>("CurveList"); }
    void SelectRow(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
    const std::vector<Curve>& Curves() const { return form_->PlotState().curves; }
    std::string Formula(int row) const {
        return List()->model()->index(row, 0).data().toString().toStdString();
    }
    void BuildParabola() {
        Open(1);
        SetText("Edit3", "1");
        SetText("Edit4", "-2");
        SetText("Edit5", "-1");
        Click("BitBtn3");
    }

  private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void addsTheDerivativeAsARow() {
        BuildParabola();
        SelectRow(0);
        Control<QAction>("DerivativeAction")->trigger();
        QCOMPARE(Curves().size(), std::size_t(2));
        QCOMPARE(Formula(1), std::string("y = (x² − 2x − 1)′ = 2x − 2"));
        SelectRow(0);
        Control<QAction>("SecondDerivativeAction")->trigger();
        QCOMPARE(Formula(2), std::string("y = (x² − 2x − 1)″ = 2"));
        QVERIFY(dialogs_->messages.empty());
    }

    // The study dialog's button asks for the same row.
    void fromTheStudyDialog() {
        BuildParabola();
        SelectRow(0);
        Control<QAction>("StudyAction")->trigger();
        auto* dialog = form_->findChild<StudyDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QTest::mouseClick(FindControl<QAbstractButton>(dialog, "StudyDerivative"), Qt::LeftButton);
        QCOMPARE(Curves().size(), std::size_t(2));
        QCOMPARE(Curves()[1].source.derivative_of, Curves()[0].source.id);
    }

    // A slider's step, an edit in place and undo of the source redraw the derivative.
    void followsItsSource() {
        PlotDocument document;
        ParabolaAndDerivative(document);
        QCOMPARE(Text(document, 1), std::string("2x − 2"));
        Curve dragged = document.Curves()[0];
        dragged.source.coefficients[0] = 3;
        document.ChangeCurve(0, dragged, false);
        QCOMPARE(Text(document, 1), std::string("6x − 2"));
        QVERIFY(!document.ReplaceWithFamily(0, Family::Sine, {"2"}, '.', kWhite));  // edited
        QCOMPARE(QString::fromStdString(Text(document, 1)), QStringLiteral("2cos 2x"));
        QVERIFY(document.Undo());
        QCOMPARE(Text(document, 1), std::string("6x − 2"));
        QVERIFY(document.Undo());
        QVERIFY(document.Undo());
        QCOMPARE(document.Curves().size(), std::size_t(1));
        QVERIFY(document.Redo());
        QCOMPARE(Text(document, 1), std::string("2x − 2"));
    }

    // Hiding the source leaves it; deleting it turns it into an ordinary school function.
    void outlivesItsSource() {
        PlotDocument document;
        ParabolaAndDerivative(document);
        document.SetVisible(0, false);
        QCOMPARE(document.Curves()[1].source.derivative_of, document.Curves()[0].source.id);
        document.Delete(0);
        QCOMPARE(document.Curves().size(), std::size_t(1));
        const CurveSource& left = document.Curves()[0].source;
        QCOMPARE(left.family, Family::Function);
        QCOMPARE(left.derivative_of, 0u);
        QCOMPARE(left.expression, std::string("2x − 2"));
        QCOMPARE(CurveFormula(document.Curves()[0], '.'), std::string("y = 2x − 2"));
        // The list says what it was.
        QCOMPARE(LostSourceNote(left),
                 std::string("производная графика y = x² − 2x − 1, которого больше нет"));
        QVERIFY(document.Undo());
        QCOMPARE(document.Curves()[1].source.derivative_of, document.Curves()[0].source.id);
    }

    // Where f′ does not exist the row has a gap, and it keeps to f's domain.
    void hasGapsWhereThereIsNoDerivative() {
        PlotDocument document;
        document.BuildFamily(Family::Logarithm, {"1"}, '.', false, kWhite);
        QVERIFY(document.AddDerivative(0, 1, kOrange));
        const CurveFunction derivative(document.Curves()[1].source);
        QCOMPARE(*derivative.At(2), 0.5);
        QVERIFY(!derivative.At(-2));
    }

    void keptInAGraphsFile() {
        PlotDocument document;
        ParabolaAndDerivative(document);
        QTemporaryDir folder;
        const QString path = folder.filePath("производная.krivella");
        QVERIFY(!WriteGraphsFile(path, document.Curves()));
        const GraphsReading reading = ReadGraphsFile(path);
        QVERIFY2(reading.message.isEmpty(), qPrintable(reading.message));
        QCOMPARE(reading.curves.size(), std::size_t(2));
        QCOMPARE(reading.curves[1].source.derivative_of, reading.curves[0].source.id);
        QCOMPARE(reading.curves[1].source.derivative_order, 1);
    }

    // A reference that points nowhere refuses the file whole, naming the curve.
    void refusesAFileWhoseReferencePointsNowhere() {
        QTemporaryDir folder;
        QFile file(folder.filePath("f.krivella"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "{\"format\": \"krivella\", \"version\": 1, \"curves\": [\n"
            "  {\"family\": \"line\", \"k\": 1, \"b\": 0, \"id\": 1, \"colour\": \"#ff0000\"},\n"
            "  {\"family\": \"function\", \"text\": \"1\", \"of\": 7, \"order\": 1, "
            "\"colour\": \"#ff0000\"}]}\n");
        file.close();
        const GraphsReading reading = ReadGraphsFile(file.fileName());
        QVERIFY(reading.curves.empty());
        QVERIFY2(reading.message.contains("график 2: производная графика 7, которого нет в файле"),
                 qPrintable(reading.message));
    }
};

QTEST_MAIN(DerivativeRowsTest)
#include "derivative_rows_test.moc"
