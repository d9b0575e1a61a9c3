// SPDX-License-Identifier: GPL-3.0-or-later
// "Исследование функции" on the window: the study of the selected curve, its copy as text, the
// dialog following the list, the ways to open it and when they are off.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/find_control.h"
#include "tests/ui/window_fixture.h"
#include "ui/fonts.h"
#include "ui/main_window.h"
#include "ui/points_finder.h"
#include "ui/cas_client.h"
#include "ui/study_dialog.h"

namespace {

const QString kChooseCurve = QStringLiteral("Выберите график в списке.");

// The parabola y = x² - 2x - 1 as "Копировать" puts it, under '.'.
const QString kParabolaText = QStringLiteral(
    "y=x²-2x-1\n"
    "Область определения: x ∈ (-∞; +∞)\n"
    "Область значений: y ∈ [-2; +∞)\n"
    "Чётность: ни чётная, ни нечётная\n"
    "Периодичность: нет\n"
    "Нули: x = 1 ± √2 (≈ -0.414; 2.414)\n"
    "Пересечение с осью Oy: (0; -1)\n"
    "Знакопостоянство: y > 0 при x ∈ (-∞; 1 - √2) ∪ (1 + √2; +∞); y < 0 при x ∈ (1 - √2; 1 + "
    "√2)\n"
    "Производная: y′ = 2x - 2\n"
    "Монотонность: убывает на (-∞; 1]; возрастает на [1; +∞)\n"
    "Экстремумы: минимум y = -2 при x = 1\n"
    "Выпуклость: вниз на (-∞; +∞)\n"
    "Точки перегиба: нет\n"
    "Асимптоты: нет\n");

}  // namespace

class StudyDialogTest : public WindowFixture {
    Q_OBJECT

  private:
    QListView* List() const { return Control<QListView>("CurveList"); }
    QAction* StudyAction() const { return Control<QAction>("StudyAction"); }
    // Types the coefficients on a family page and presses its build button.
    void Build(int page, const QStringList& texts) {
        static const char* const kButtons[] = {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5"};
        static const std::vector<QStringList> kEdits = {
            {"Edit1", "Edit2"}, {"Edit3", "Edit4", "Edit5"}, {"Edit6"}, {"Edit8"}};
        Open(page);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            Control<QLineEdit>(kEdits[std::size_t(page)][i])->setText(texts[i]);
        }
        Click(kButtons[page]);
    }
    void BuildExpression(const QString& text) {
        Open(7);
        Control<QLineEdit>("Edit11")->setText(text);
        Click("ExpressionBuildButton");
    }
    void SelectRow(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }

    // The one dialog there is; none fails the test.
    StudyDialog* Dialog() const {
        const QList<StudyDialog*> dialogs = form_->findChildren<StudyDialog*>();
        if (dialogs.size() != 1) {
            qFatal("%d study dialogs", int(dialogs.size()));
        }
        return dialogs.front();
    }
    QString Formula() const { return FindControl<QLabel>(Dialog(), "StudyFormula")->text(); }
    QFormLayout* Form() const {
        return qobject_cast<QFormLayout*>(FindControl<QWidget>(Dialog(), "StudyLines")->layout());
    }
    QLabel* Cell(int row, QFormLayout::ItemRole role) const {
        return qobject_cast<QLabel*>(Form()->itemAt(row, role)->widget());
    }
    // "Label: value", a row each.
    QStringList Lines() const {
        QStringList lines;
        for (int row = 0; row < Form()->rowCount(); ++row) {
            lines << Cell(row, QFormLayout::LabelRole)->text() + ": " +
                         Cell(row, QFormLayout::FieldRole)->text();
        }
        return lines;
    }

  private slots:
    void init() {
        ForgetSession();
        OpenWindow();
    }
    void cleanup() { CloseWindow(); }

    void studyOfTheSelectedCurve_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("line");
        QTest::newRow("parabola") << '.' << 1 << QStringList{"1", "-2", "-1"} << "y=x²-2x-1"
                                  << "Нули: x = 1 ± √2 (≈ -0.414; 2.414)";
        QTest::newRow("parabola with commas")
            << ',' << 1 << QStringList{"1", "-2", "-1"} << "y=x²-2x-1"
            << "Нули: x = 1 ± √2 (≈ -0,414; 2,414)";
        QTest::newRow("line") << ',' << 0 << QStringList{"2", "-3"} << "y=2x-3"
                              << "Нули: x = 1,5";
        QTest::newRow("sine") << '.' << 3 << QStringList{"2"} << "y=sin(2x)"
                              << "Периодичность: T = π";
    }
    void studyOfTheSelectedCurve() {
        QFETCH(char, separator);
        QFETCH(int, page);
        QFETCH(QStringList, texts);
        QFETCH(QString, formula);
        QFETCH(QString, line);
        ChangeSeparator(separator);
        Build(page, texts);
        StudyAction()->trigger();

        QVERIFY(Dialog()->isVisible());
        QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Исследование функции"));
        QCOMPARE(Formula(), formula);
        QVERIFY(!FindControl<QLabel>(Dialog(), "StudyNote")->isVisible());
        QCOMPARE(Form()->rowCount(), 13);
        QVERIFY2(Lines().contains(line), qPrintable(Lines().join('\n')));
        QCOMPARE(Lines().front(), QStringLiteral("Область определения: x ∈ (-∞; +∞)"));
        const QString formula_family = MakeFont(kFormulaFont).family();
        for (int row = 0; row < Form()->rowCount(); ++row) {
            QVERIFY(Cell(row, QFormLayout::LabelRole)->font().bold());
            QCOMPARE(Cell(row, QFormLayout::FieldRole)->font().family(), formula_family);
        }
    }

    // A typed function says under its formula that it was studied numerically, and, the first
    // time, that the algebra worker is missing.
    void noteUnderTheFormula() {
        form_->SetAlgebraWorker(QStringLiteral("/nonexistent/krivella-cas"), 3000);
        ChangeSeparator('.');
        BuildExpression("x^2/4-3");
        StudyAction()->trigger();
        QCOMPARE(Formula(), QStringLiteral("y=x^2/4-3"));
        auto* note = FindControl<QLabel>(Dialog(), "StudyNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QStringLiteral("На отрезке [-10; 10], приближённо.\n") +
                                   QString::fromUtf8(kWorkerMissingNote));
        QVERIFY(Lines().contains(QStringLiteral("Нули: x ≈ -3.464; x ≈ 3.464")));
        // Said once: another typed function's study does not say it again.
        BuildExpression("x^3-x");
        SelectRow(List()->model()->rowCount() - 1);
        QCOMPARE(Formula(), QStringLiteral("y=x^3-x"));
        QCOMPARE(note->text(), QStringLiteral("На отрезке [-10; 10], приближённо."));
    }

    // A change of the separator writes the study shown again, without studying its curve anew;
    // another curve is studied.
    void separatorChangeWritesTheSameStudyAgain() {
        ChangeSeparator('.');
        BuildExpression("x^2/4-3");
        Build(0, {"2", "-3"});
        SelectRow(0);
        StudyAction()->trigger();
        int studies = 0;
        Dialog()->SetStudy([&studies](const Curve& curve) {
            ++studies;
            return StudyValuesOf(curve);
        });
        ChangeSeparator(',');
        QVERIFY2(Lines().contains(QStringLiteral("Нули: x ≈ -3,464; x ≈ 3,464")),
                 qPrintable(Lines().join('\n')));
        QCOMPARE(studies, 0);
        SelectRow(1);
        QVERIFY(Lines().contains(QStringLiteral("Нули: x = 1,5")));
        QCOMPARE(studies, 1);
    }

    // A value too long for its line is parted after the ';' between its clauses, and an interval
    // is never split, neither at a space nor after a minus; where the line has room it stays
    // whole. The copy keeps it whole.
    void longValuesPartedAtTheirClauses_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("shown");
        const QString whole =
            QStringLiteral("y > 0 при x ∈ (πn; π/2 + πn); y < 0 при x ∈ (-π/2 + πn; πn), n ∈ ℤ");
        QTest::newRow("wide") << 1400 << whole;
        QTest::newRow("narrow") << 480
                                << QStringLiteral(
                                       "y > 0 при x ∈ (πn;\u00A0π/2\u00A0+\u00A0πn);\n"
                                       "y < 0 при x ∈ (-\u2060π/2\u00A0+\u00A0πn;\u00A0πn), n ∈ ℤ");
    }
    void longValuesPartedAtTheirClauses() {
        QFETCH(int, width);
        QFETCH(QString, shown);
        Build(3, {"2"});
        StudyAction()->trigger();
        Dialog()->resize(width, Dialog()->height());
        QApplication::processEvents();
        QCOMPARE(Cell(6, QFormLayout::LabelRole)->text(), QStringLiteral("Знакопостоянство"));
        QCOMPARE(Cell(6, QFormLayout::FieldRole)->text(), shown);
    }

    void copyPutsThePlainTextOnTheClipboard() {
        ChangeSeparator('.');
        Build(1, {"1", "-2", "-1"});
        StudyAction()->trigger();
        QApplication::clipboard()->clear();
        QTest::mouseClick(FindControl<QAbstractButton>(Dialog(), "Copy"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), kParabolaText);
    }

    // The pupil's text is shown as typed: no label reads it as markup. A window refuses to build
    // such a curve, but a graphs file may hold it, so long as its letters are x's.
    void markupInAnExpressionStaysText() {
        QTemporaryDir folder;
        const QString path = folder.filePath("markup.krivella");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "{\"format\": \"krivella\", \"version\": 1, \"curves\": [\n"
            "  {\"family\": \"expression\", \"text\": \"<x>x</x>+<x>1\", "
            "\"colour\": \"#ff0000\"}]}\n");
        file.close();
        QVERIFY(form_->OpenGraphsFile(path));
        StudyAction()->trigger();
        QCOMPARE(Formula(), QStringLiteral("y=<x>x</x>+<x>1"));
        const QList<QLabel*> labels = Dialog()->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }

    void followsTheSelectionAndTheList() {
        ChangeSeparator(',');
        Build(0, {"2", "-3"});
        Build(3, {"2"});
        StudyAction()->trigger();
        QCOMPARE(Formula(), QStringLiteral("y=sin(2x)"));  // the newest curve is selected

        SelectRow(0);
        QCOMPARE(Formula(), QStringLiteral("y=2x-3"));
        QVERIFY(Lines().contains(QStringLiteral("Нули: x = 1,5")));

        Click("DeleteCurveButton");  // the sine moves up into the selected row
        QCOMPARE(Formula(), QStringLiteral("y=sin(2x)"));

        Click("SpeedButton1");
        QCOMPARE(Formula(), kChooseCurve);
        QCOMPARE(Form()->rowCount(), 0);
        QVERIFY(!FindControl<QAbstractButton>(Dialog(), "Copy")->isEnabled());

        Control<QAction>("UndoAction")->trigger();
        QCOMPARE(Formula(), QStringLiteral("y=sin(2x)"));
        QCOMPARE(Form()->rowCount(), 13);
        QVERIFY(FindControl<QAbstractButton>(Dialog(), "Copy")->isEnabled());

        List()->setCurrentIndex({});
        QCOMPARE(Formula(), kChooseCurve);
    }

    // While the plot shows its special points, the study lists those on its curve by their
    // letters, and says how many of the plot's points are not marked.
    void lettersOfThePlotPoints() {
        Build(1, {"1", "-2", "-1"});
        StudyAction()->trigger();
        QVERIFY(!Lines().join('\n').contains(QStringLiteral("Точки на графике")));
        Control<QAction>("PointsAction")->trigger();
        QVERIFY2(Lines().contains(QStringLiteral("Точки на графике: A: нуль x = 1 - √2 (≈ -0.414)\n"
                                                 "B: пересечение с Oy (0; -1)\n"
                                                 "C: вершина (1; -2)\n"
                                                 "D: нуль x = 1 + √2 (≈ 2.414)")),
                 qPrintable(Lines().join('\n')));
        Build(0, {"0", "-1"});  // meets the parabola at B and C
        SelectRow(0);
        QVERIFY2(Lines().contains(QStringLiteral("Точки на графике: A: нуль x = 1 - √2 (≈ -0.414)\n"
                                                 "B: пересечение с Oy (0; -1)\n"
                                                 "B: пересечение с y=-1: (0; -1)\n"
                                                 "C: вершина (1; -2)\n"
                                                 "E: пересечение с y=-1: (2; -1)\n"
                                                 "D: нуль x = 1 + √2 (≈ 2.414)")),
                 qPrintable(Lines().join('\n')));
        QVERIFY(!Lines().join('\n').contains(QStringLiteral("Не отмечено")));
        Build(3, {"20"});  // y = sin(20x): more zeros and extrema than are marked
        QVERIFY2(Lines().last().startsWith(QStringLiteral("Не отмечено точек: ")) &&
                     Lines().last().endsWith(QStringLiteral(" (отмечаются первые 200)")),
                 qPrintable(Lines().last()));
        Control<QAction>("PointsAction")->trigger();
        QVERIFY(!Lines().join('\n').contains(QStringLiteral("Точки на графике")));
    }

    // A change of the separator writes the lettered points again without finding them anew.
    void separatorChangeWritesTheLetteredPointsAgain() {
        int finds = 0;
        form_->findChild<PointsFinder*>()->SetSearch(
            [&finds](const std::vector<Curve>& curves, std::stop_token stop) {
                ++finds;
                return FoundPoints(curves, std::move(stop));
            });
        Build(1, {"1", "-2", "-1"});
        Build(0, {"0.5", "0.5"});
        SelectRow(0);
        StudyAction()->trigger();
        Control<QAction>("PointsAction")->trigger();
        const int found = finds;
        ChangeSeparator(',');
        QVERIFY2(Lines().contains(
                     QStringLiteral("Точки на графике: G: пересечение с y=0,5x+0,5: (-0,5; 0,25)\n"
                                    "A: нуль x = 1 - √2 (≈ -0,414)\n"
                                    "B: пересечение с Oy (0; -1)\n"
                                    "C: вершина (1; -2)\n"
                                    "D: нуль x = 1 + √2 (≈ 2,414)\n"
                                    "H: пересечение с y=0,5x+0,5: (3; 2)")),
                 qPrintable(Lines().join('\n')));
        QCOMPARE(finds, found);
    }

    // Opening again brings the one dialog back; once closed it no longer follows the list.
    void oneDialogAtATime() {
        Build(0, {"2", "-3"});
        Build(3, {"2"});
        StudyAction()->trigger();
        Click("StudyButton");
        QCOMPARE(form_->findChildren<StudyDialog*>().size(), 1);
        QTest::mouseClick(FindControl<QAbstractButton>(Dialog(), "Close"), Qt::LeftButton);
        QVERIFY(!Dialog()->isVisible());
        SelectRow(0);
        QCOMPARE(Formula(), QStringLiteral("y=sin(2x)"));
        Click("StudyButton");
        QVERIFY(Dialog()->isVisible());
        QCOMPARE(Formula(), QStringLiteral("y=2x-3"));
    }

    // Nothing selected: the menu item and the button are off, and F6 opens nothing.
    void offWithoutASelection() {
        QVERIFY(!StudyAction()->isEnabled());
        QVERIFY(!Control("StudyButton")->isVisible());
        QTest::keyClick(form_.get(), Qt::Key_F6);
        QVERIFY(form_->findChildren<StudyDialog*>().isEmpty());

        Build(0, {"2", "-3"});
        QVERIFY(StudyAction()->isEnabled());
        QVERIFY(Control("StudyButton")->isVisible());
        QVERIFY(Control("StudyButton")->isEnabled());
        List()->setCurrentIndex({});
        QVERIFY(!StudyAction()->isEnabled());
        QVERIFY(!Control("StudyButton")->isEnabled());
        QTest::keyClick(form_.get(), Qt::Key_F6);
        QVERIFY(form_->findChildren<StudyDialog*>().isEmpty());

        SelectRow(0);
        QTest::keyClick(form_.get(), Qt::Key_F6);
        QCOMPARE(Formula(), QStringLiteral("y=2x-3"));
    }

    // "Исследование…" stands left of "Удалить", on its row and as tall.
    void buttonBesideDelete() {
        Build(0, {"2", "-3"});
        const QRect study = Control("StudyButton")->geometry();
        const QRect remove = Control("DeleteCurveButton")->geometry();
        QCOMPARE(study.top(), remove.top());
        QCOMPARE(study.height(), remove.height());
        QVERIFY(study.right() < remove.left());
        QVERIFY(study.left() >= List()->geometry().left());
        QCOMPARE(Control<QAbstractButton>("StudyButton")->text(), QStringLiteral("Исследование…"));
    }

    void menuItem() {
        QCOMPARE(StudyAction()->text(), QStringLiteral("Исследование функции…"));
        QCOMPARE(StudyAction()->shortcut(), QKeySequence(Qt::Key_F6));
        auto* menu = qobject_cast<QMenu*>(StudyAction()->parent());
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("График"));
        // After "Правка", before "Вид" and "О программе".
        QStringList titles;
        for (const QAction* action : form_->menuBar()->actions()) {
            titles << action->text();
        }
        QCOMPARE(titles.mid(titles.size() - 4),
                 (QStringList{"Правка", "График", "Вид", "О программе"}));
    }

    // A right click on a row selects it and offers the study of its curve and its values.
    void contextMenuOfARow() {
        Build(0, {"2", "-3"});
        Build(3, {"2"});
        const QPoint row = List()->visualRect(List()->model()->index(0, 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, row,
                                List()->viewport()->mapToGlobal(row));
        QApplication::sendEvent(List()->viewport(), &event);
        QCOMPARE(List()->currentIndex().row(), 0);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->actions(),
                 (QList<QAction*>{StudyAction(), Control<QAction>("ValueTableAction")}));
        menu->actions().front()->trigger();
        menu->close();
        QCOMPARE(Formula(), QStringLiteral("y=2x-3"));
    }
};

QTEST_MAIN(StudyDialogTest)
#include "study_dialog_test.moc"
