// SPDX-License-Identifier: GPL-3.0-or-later
// The "y =" line above the curve list: typed with the keyboard, refused with the place marked,
// changed in place, and its help.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "files/graphs_file.h"
#include "plot/curve_kinds.h"
#include "tests/ui/window_fixture.h"
#include "ui/handbook_pages.h"
#include "ui/handbook_window.h"
#include "ui/value_table_dialog.h"

class SchoolLineTest : public WindowFixture {
    Q_OBJECT

    QLineEdit* Field() const { return Control<QLineEdit>("SchoolField"); }
    QListView* List() const { return Control<QListView>("CurveList"); }
    QLabel* Note() const { return Control<QLabel>("SchoolNote"); }
    const std::vector<Curve>& Curves() const { return form_->PlotState().curves; }
    QStringList Rows() const {
        QStringList rows;
        for (int row = 0; row < List()->model()->rowCount(); ++row) {
            rows << List()->model()->index(row, 0).data().toString();
        }
        return rows;
    }
    // Put into the field (the test's keys are ASCII only), then Enter.
    void Type(const QString& text) {
        Field()->setFocus();
        Field()->setText(text);
        QTest::keyClick(Field(), Qt::Key_Return);
    }
    void DoubleClickRow(int row) {
        const QRect rect = List()->visualRect(List()->model()->index(row, 0));
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
    }

  private slots:
    void init() { OpenWindow(','); }
    void cleanup() { CloseWindow(); }

    void enterBuildsTheFunctionAsAPupilWritesIt() {
        Type("2sin(x-pi/3)+1");
        Type("|x-2|-1");
        Type("log_0,5 x");
        QCOMPARE(Rows(),
                 (QStringList{"y = 2sin(x − π/3) + 1", "y = |x − 2| − 1", "y = log_0,5 x"}));
        QCOMPARE(Curves().back().source.family, Family::Function);
        // Kept with '.', whatever the locale.
        QCOMPARE(Curves().back().source.expression, std::string("log_0.5 x"));
        QVERIFY(dialogs_->shown.empty());
    }

    // Each new curve takes the colour the swatch shows, then the swatch shows the next one.
    void eachCurveTakesTheNextColour() {
        const QString first = Control<QToolButton>("SchoolColourButton")->accessibleName();
        Type("x");
        Type("x^2");
        QVERIFY(Curves()[0].style.colour != Curves()[1].style.colour);
        QVERIFY(Control<QToolButton>("SchoolColourButton")->accessibleName() != first);
        // A click on the swatch takes the one after it for the next curve.
        const QString shown = Control<QToolButton>("SchoolColourButton")->accessibleName();
        Click("SchoolColourButton");
        QVERIFY(Control<QToolButton>("SchoolColourButton")->accessibleName() != shown);
    }

    void refusalMarksThePlaceAndBuildsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("marked");
        QTest::newRow("unknown name") << "2sinn x"
                                      << "Неизвестное имя «sinn»"
                                      << "sinn";
        QTest::newRow("a letter") << "π·y"
                                  << "Буква «y» в формуле: можно x, a, b, c, k"
                                  << "y";
        QTest::newRow("bracket") << "√(x + 3"
                                 << "Не хватает закрывающей скобки"
                                 << "(";
        QTest::newRow("after a sign") << "x −"
                                      << "После «−» нужно число, x или скобка"
                                      << "−";
    }
    void refusalMarksThePlaceAndBuildsNothing() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, marked);
        Type("x");
        const QImage before = Grab("Image1");
        Type(text);
        QCOMPARE(Curves().size(), std::size_t(1));
        QCOMPARE(Grab("Image1"), before);
        QCOMPARE(Note()->text(), message);
        QVERIFY(Note()->isVisible());
        QCOMPARE(Field()->selectedText(), marked);
        QCOMPARE(QApplication::focusWidget(), Field());
        // The list moves down, clear of the message.
        QVERIFY(List()->geometry().top() >= Note()->geometry().bottom());
        // Typing again takes the message away.
        QTest::keyClick(Field(), Qt::Key_End);
        QTest::keyClick(Field(), Qt::Key_Backspace);
        QVERIFY(Note()->text() != message);
    }

    // The plot's description says the function as the list writes it.
    void describedOnThePlot() {
        Type("x^2-4");
        QTRY_VERIFY(Control("Image1")->accessibleDescription().contains("Функция y = x² − 4"));
    }

    // One past what is drawn: refused whole, nothing on the list.
    void tooLongATextIsRefused() {
        QString text = "x";
        for (int i = 0; i < 1000; ++i) {
            text += "+x";
        }
        Type(text);
        QVERIFY(Curves().empty());
        QCOMPARE(Note()->text(),
                 QString("Формула длиннее 2000 знаков: график такой формулы не строится"));
        QVERIFY(dialogs_->shown.empty());
    }

    void noteSaysHowAQuotientIsRead() {
        QTest::keyClicks(Field(), "1/2x");
        QCOMPARE(Note()->text(), QString("1/2x читается как (1/2)·x; для 1/(2x) поставьте скобки"));
        QVERIFY(Note()->isVisible());
        // Brackets round the divisor, as the note says.
        Field()->setText("1/(2x)");
        QVERIFY(Note()->text().isEmpty());
        QVERIFY(!Note()->isVisible());
    }

    // A double click puts the text back; the build button then changes the curve in place, one
    // undo step, its colour and the parameters' values kept.
    void doubleClickChangesTheCurveInPlace() {
        Type("a sin x");
        Type("x");
        const Rgb colour = Curves()[0].style.colour;
        DoubleClickRow(0);
        QCOMPARE(Field()->text(), QString("a sin x"));
        QCOMPARE(QApplication::focusWidget(), Field());
        QCOMPARE(Control<QPushButton>("SchoolBuildButton")->text(), QString("Изменить"));
        Type("a cos x");
        QCOMPARE(Rows(), (QStringList{"y = cos x", "y = x"}));
        QCOMPARE(Curves()[0].style.colour, colour);
        // It goes on changing that curve, as the family pages do, until another change.
        QCOMPARE(Control<QPushButton>("SchoolBuildButton")->text(), QString("Изменить"));
        Control<QAction>("UndoAction")->trigger();
        QCOMPARE(Rows(), (QStringList{"y = sin x", "y = x"}));
    }

    void helpFromTheButtonAndTheHandbookFromF1() {
        Click("SchoolHelpButton");
        QCOMPARE(dialogs_->messages.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(dialogs_->messages[0]).contains("log_2 x"));
        // With the window's separator in its examples.
        QVERIFY(QString::fromStdString(dialogs_->messages[0]).contains("0,5x"));
        // F1 in the field opens the handbook on its page of the notation, rather than the
        // window's F1, which opens it on its first page.
        Field()->setFocus();
        QTest::keyClick(Field(), Qt::Key_F1);
        QCOMPARE(dialogs_->messages.size(), std::size_t(1));
        HandbookWindow* handbook = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<HandbookWindow*>(widget)) {
                handbook = found;
            }
        }
        QVERIFY(handbook != nullptr);
        QCOMPARE(handbook->PageShown(), QString::fromLatin1(kHandbookNotation));
        QVERIFY(handbook->isVisible());
    }

    // Any curve's values are tabled from its one function of x; a gap is a row that says why.
    void valueTableOfARow() {
        Type("sqrt(x+3)");
        QVERIFY(Control<QAction>("ValueTableAction")->isEnabled());
        Control<QAction>("ValueTableAction")->trigger();
        const QList<ValueTableDialog*> tables = form_->findChildren<ValueTableDialog*>();
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0]->windowTitle(), QString("Таблица значений: y = √(x + 3)"));
        QTRY_VERIFY(FindControl<QProgressBar>(tables[0], "Progress")->isHidden());
        const QAbstractItemModel* rows = FindControl<QTableView>(tables[0], "Table")->model();
        QCOMPARE(rows->rowCount(), 21);
        const auto y = [rows](int row) { return rows->index(row, 1).data().toString(); };
        QCOMPARE(y(11), QString("2"));
        QCOMPARE(y(7), QString("0"));
        QCOMPARE(y(12), QString("2,23606797749979"));
        QCOMPARE(y(0), QString("Invalid floating point operation."));
        tables[0]->close();
    }

    void controlsHaveRussianNames() {
        for (const char* name :
             {"SchoolField", "SchoolColourButton", "SchoolBuildButton", "SchoolHelpButton"}) {
            const QString said = Control(name)->accessibleName();
            QVERIFY2(!said.isEmpty(), name);
            QVERIFY2(said.contains(QRegularExpression("[а-яА-Я]")), name);
        }
    }

    // The line is no part of the function value page's room, which has its own tools.
    void hiddenOnTheFunctionValuePage() {
        Open(7);
        QVERIFY(!Field()->isVisible());
        Open(0);
        QVERIFY(Field()->isVisible());
    }

    // A graphs file keeps the function with its text and its parameters, and opens it again.
    void keptInAGraphsFile() {
        Type("a(x - 1)^2 + c");
        Curve curve = Curves().back();
        curve.source.parameters = {-2, 0, 1.5, 1};
        QTemporaryDir dir;
        const QString path = dir.filePath("school.krivella");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(FormatGraphs({curve}));
        file.close();
        QVERIFY(form_->OpenGraphsFile(path));
        QCOMPARE(Rows(), (QStringList{"y = −2(x − 1)² + 1,5"}));
        QCOMPARE(Curves().back().source.family, Family::Function);
    }
};

QTEST_MAIN(SchoolLineTest)
#include "school_line_test.moc"
