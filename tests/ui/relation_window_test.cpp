// SPDX-License-Identifier: GPL-3.0-or-later
// Relations on the window: typed in the "y =" line, refused with the reading's message, shown in
// the list with their answer, solved by "Решение…" with the working copied, and followed through
// a change of the relation in place.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "tests/ui/relation_window_fixture.h"
#include "ui/study_dialog.h"

class RelationWindowTest : public RelationWindowFixture {
    Q_OBJECT

  private:
    QAction* SolutionAction() const { return Control<QAction>("SolutionAction"); }

  private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // A text with a relation sign is a relation, shown with its answer; one without stays a
    // function.
    void theLineTakesRelations_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Family>("family");
        QTest::addColumn<QString>("row");
        QTest::newRow("inequality")
            << "x^2 - 4 > 0" << Family::Relation << "x² − 4 > 0:   x ∈ (-∞; -2) ∪ (2; +∞)";
        QTest::newRow("equation") << "x^2 = x + 2" << Family::Relation
                                  << "x² = x + 2:   x = -1; x = 2";
        QTest::newRow("domain") << "ln x < 1" << Family::Relation << "ln x < 1:   x ∈ (0; ≈ 2.718)";
        QTest::newRow("region") << "y <= 2x + 1" << Family::Relation
                                << "y ≤ 2x + 1:   точки плоскости ниже графика y = 2x + 1, "
                                   "граница входит";
        QTest::newRow("function") << "x^2 - 4" << Family::Function << "y = x² − 4";
    }
    void theLineTakesRelations() {
        QFETCH(QString, typed);
        QFETCH(Family, family);
        QFETCH(QString, row);
        Type(typed);
        const auto& curves = form_->PlotState().curves;
        QCOMPARE(curves.size(), std::size_t(1));
        QCOMPARE(curves[0].source.family, family);
        QCOMPARE(Row(0), row);
        QVERIFY(dialogs_->errors.empty());
    }

    // Nothing is built; the message says why, below the line.
    void refusesWhatCannotBeRead_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("two signs") << "1 < x < 3"
                                   << "В записи должен быть один знак отношения, а их 2";
        QTest::newRow("no side") << "x^2 >"
                                 << "У знака > нет левой или правой части";
        QTest::newRow("unknown name") << "sinn x > 0"
                                      << "Неизвестное имя «sinn»";
    }
    void refusesWhatCannotBeRead() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Type(typed);
        QVERIFY(form_->PlotState().curves.empty());
        QCOMPARE(Control<QLabel>("SchoolNote")->text(), message);
    }

    void solvesTheSelectedRelation() {
        QVERIFY(!SolutionAction()->isEnabled());
        Type("x^2 - 4");
        SelectRow(0);
        QVERIFY(!SolutionAction()->isEnabled());  // a function has nothing to solve
        Type("(x - 1)/(x + 2) >= 0");
        SelectRow(1);
        QVERIFY(SolutionAction()->isEnabled());
        SolutionAction()->trigger();
        QVERIFY(Dialog() && Dialog()->isVisible());
        // In Russian whatever language Qt's own buttons speak.
        QCOMPARE(FindControl<QPushButton>(Dialog(), "Close")->text(), QString("Закрыть"));
        const QString working =
            "(x − 1)/(x + 2) ≥ 0\n"
            "f(x) ≥ 0, где f(x) = (x − 1)/(x + 2)\n"
            "Область определения: x ∈ (-∞; -2) ∪ (-2; +∞)\n"
            "Нули f(x): x = 1\n"
            "f(x) не определена при: x = -2\n"
            "Знаки f(x): + ○ -2 − ● 1 +\n"
            "Ответ: x ∈ (-∞; -2) ∪ [1; +∞)";
        QCOMPARE(Working(), working);
        QTest::mouseClick(FindControl<QAbstractButton>(Dialog(), "SolutionCopy"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), working);
        // Another relation selected is solved in its place.
        Type("x > 1");
        SelectRow(2);
        QVERIFY(Working().endsWith("Ответ: x ∈ (1; +∞)"));
        QVERIFY(dialogs_->messages.empty());
    }

    // A relation is studied as it is solved, and has no derivative or tangent: those commands
    // are off while it is selected, and on again for a function.
    void aRelationIsStudiedAsItIsSolved() {
        Type("x^2 > 4x");
        Type("x^2 - 4");
        const QStringList commands{"DerivativeAction", "SecondDerivativeAction", "TangentAction"};
        SelectRow(0);
        for (const QString& name : commands) {
            QVERIFY2(!Control<QAction>(name)->isEnabled(), qPrintable(name));
        }
        Control<QAction>("StudyAction")->trigger();
        auto* study = form_->findChild<StudyDialog*>();
        QVERIFY(study && study->isVisible());
        QCOMPARE(FindControl<QLabel>(study, "StudyFormula")->text(), QString("x² > 4x"));
        auto* lines =
            qobject_cast<QFormLayout*>(FindControl<QWidget>(study, "StudyLines")->layout());
        QStringList shown;
        for (int row = 0; row < lines->rowCount(); ++row) {
            shown << qobject_cast<QLabel*>(lines->itemAt(row, QFormLayout::FieldRole)->widget())
                         ->text();
        }
        QVERIFY2(shown.contains("x ∈ (-∞; 0) ∪ (4; +∞)"), qPrintable(shown.join('\n')));
        QVERIFY(!FindControl<QPushButton>(study, "StudyDerivative")->isVisible());
        SelectRow(1);
        for (const QString& name : commands) {
            QVERIFY2(Control<QAction>(name)->isEnabled(), qPrintable(name));
        }
        QVERIFY(FindControl<QPushButton>(study, "StudyDerivative")->isVisible());
    }
};

QTEST_MAIN(RelationWindowTest)
#include "relation_window_test.moc"
