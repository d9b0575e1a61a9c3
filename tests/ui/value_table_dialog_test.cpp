// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/support/recording_dialogs.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/ui/find_control.h"
#include "ui/file_dialogs.h"
#include "ui/value_table_dialog.h"

namespace {

// Drives ValueTableDialog through its named controls and checks the rows, problem texts, clipboard
// and CSV it produces. Open builds a dialog for one expression and waits for the table it fills by
// itself; Calculate types a range and a step, clicks and waits again; Rows reads the table's model
// back as text. The dialog computes while the event loop runs, so a check of the finished rows has
// to come after WaitDone.
constexpr char kNoBreakSpace[] = "\u00A0";

}  // namespace

// QtTest calls the private slots: init() before and cleanup() after each test or data row, and a
// slot ending in _data supplies the rows for the slot of the same name.
class ValueTableDialogTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<RecordingDialogs> dialogs_;
    // Handed to the dialog in Open. A test sets save_name here before it clicks Save and reads the
    // filters back afterwards.
    ScriptedFileDialogs files_;
    std::unique_ptr<ValueTableDialog> dialog_;

    template <typename Widget = QWidget>
    Widget* Control(const QString& name) const {
        return FindControl<Widget>(dialog_.get(), name);
    }
    QTableView* Table() const { return Control<QTableView>("Table"); }
    QLabel* Problem() const { return Control<QLabel>("Problem"); }

    // With ',' as the decimal separator unless the test says otherwise.
    void Open(const QString& expression, char separator = ',') {
        dialog_ = std::make_unique<ValueTableDialog>(expression, separator, files_);
        WaitDone();
    }
    // A hidden progress bar is the sign that the calculation is over. The macro runs the event
    // loop while it polls, which lets the calculation go on.
    void WaitDone() const {
        // Generous: under valgrind a table takes half a minute; natively the wait ends in
        // milliseconds.
        QTRY_VERIFY_WITH_TIMEOUT(Control<QProgressBar>("Progress")->isHidden(), 120000);
    }
    // The texts are typed as they stand, so numbers must use the separator given to Open: "0,1"
    // with the default.
    void Calculate(const QString& from, const QString& to, const QString& step) const {
        Control<QLineEdit>("From")->setText(from);
        Control<QLineEdit>("To")->setText(to);
        Control<QLineEdit>("Step")->setText(step);
        Control<QAbstractButton>("Calculate")->click();
        WaitDone();
    }
    // Each row as "x<tab>y", as the table shows it.
    QStringList Rows() const {
        // A row whose calculation failed has its message in the second column, so it is compared
        // here like a value.
        const QAbstractItemModel* model = Table()->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            rows << model->index(row, 0).data().toString() + '\t' +
                        model->index(row, 1).data().toString();
        }
        return rows;
    }

  private slots:
    void init() {
        dialogs_ = std::make_unique<RecordingDialogs>();
        // Without this a save name or filter from one data row would reach the next, and savesCsv
        // expects exactly one filter.
        files_ = {};
    }
    void cleanup() {
        // The dialog goes first, while the recorder that takes its message boxes still stands.
        dialog_.reset();
        dialogs_.reset();
    }

    void opensFromMinusTenToTen() {
        Open("x");
        QCOMPARE(Control<QLineEdit>("From")->text(), "-10");
        QCOMPARE(Control<QLineEdit>("To")->text(), "10");
        QCOMPARE(Control<QLineEdit>("Step")->text(), "1");
        // From -10 to 10 by 1 with both ends counted: 20 steps, 21 rows.
        QCOMPARE(Table()->model()->rowCount(), 21);
        QCOMPARE(Table()->model()->headerData(0, Qt::Horizontal).toString(), "x");
        QCOMPARE(Table()->model()->headerData(1, Qt::Horizontal).toString(), "y");
        QVERIFY(Problem()->isHidden());
    }

    void rows_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("polynomial")
            << "2*x^2+3*x+4"
            << "-2"
            << "2"
            << "1" << QStringList{"-2\t6", "-1\t3", "0\t4", "1\t9", "2\t18"};
        // 0,3 / 0,1 is a little below 3
        QTest::newRow("end through rounding")
            << "x"
            << "0"
            << "0,3"
            << "0,1" << QStringList{"0\t0", "0,1\t0,1", "0,2\t0,2", "0,3\t0,3"};
        // In doubles 3 * 0,1 comes out a little above 0,3, so -0,3 plus three steps leaves a tiny
        // remainder. The row must still read 0, in both columns.
        QTest::newRow("zero through rounding")
            << "x"
            << "-0,3"
            << "0,3"
            << "0,1" << QStringList{"-0,3\t-0,3", "-0,2\t-0,2", "-0,1\t-0,1", "0\t0",
                                    "0,1\t0,1",   "0,2\t0,2",   "0,3\t0,3"};
        // The next step, 1,2, would pass the end, so the table stops at 0,8 and the end itself
        // gets no row.
        QTest::newRow("end between steps") << "x"
                                           << "0"
                                           << "1"
                                           << "0,4" << QStringList{"0\t0", "0,4\t0,4", "0,8\t0,8"};
        // A failure at one x takes only that row's y; the rows after it are still computed and the
        // problem label stays hidden.
        QTest::newRow("division by zero")
            << "1/x"
            << "-1"
            << "1"
            << "1" << QStringList{"-1\t-1", "0\tFloating point division by zero.", "1\t1"};
        QTest::newRow("root of negatives")
            << "@x"
            << "-2"
            << "1"
            << "1"
            << QStringList{"-2\tInvalid floating point operation.",
                           "-1\tInvalid floating point operation.", "0\t0", "1\t1"};
    }
    void rows() {
        QFETCH(QString, expression);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, step);
        QFETCH(QStringList, rows);
        Open(expression);
        // Open has already filled the default 21 rows; this replaces them.
        Calculate(from, to, step);
        QCOMPARE(Rows(), rows);
        QVERIFY(Problem()->isHidden());
    }

    void problems_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("problem");
        // 100000 steps of 1 from 0 make 100001 rows, one above the limit. The message groups its
        // digits with no-break spaces.
        QTest::newRow("too many rows")
            << "0"
            << "100000"
            << "1"
            << QString("Получается 100") + kNoBreakSpace + "001 строка, а можно не больше 100" +
                   kNoBreakSpace + "000.";
        QTest::newRow("zero step") << "0"
                                   << "1"
                                   << "0"
                                   << "Шаг должен быть больше нуля.";
        QTest::newRow("negative step") << "0"
                                       << "1"
                                       << "-1"
                                       << "Шаг должен быть больше нуля.";
        QTest::newRow("backwards") << "1"
                                   << "0"
                                   << "1"
                                   << "Значение «до» должно быть не меньше значения «от».";
        // Open uses ',' here, so a number written with '.' is refused, and the message names the
        // field it came from.
        QTest::newRow("step no number") << "0"
                                        << "1"
                                        << "0.5"
                                        << "«шаг»: '0.5' is not a valid floating point value.";
        // The largest double is about 1,8E308, so the text has the form of a number but does not
        // fit.
        QTest::newRow("from beyond double") << "1E400"
                                            << "1"
                                            << "1"
                                            << "«от»: Floating point overflow.";
    }
    void problems() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, step);
        QFETCH(QString, problem);
        Open("x");
        Calculate(from, to, step);
        QCOMPARE(Problem()->text(), problem);
        QVERIFY(!Problem()->isHidden());
        // The dialog opened with 21 rows of "x"; a refused range must clear them and leave nothing
        // to save.
        QCOMPARE(Table()->model()->rowCount(), 0);
        QVERIFY(!Control<QAbstractButton>("Save")->isEnabled());
    }

    void unpairedBracketsShowTheMessageInTheDialog() {
        Open("(x");
        QCOMPARE(Problem()->text(), "Неверное количество скобок.");
        // The table is filled all the same. The message shows the value put in the place of x:
        // "(x" at -10 is read as "(-10".
        QCOMPARE(Rows().first(), "-10\t'(-10' is not a valid floating point value.");
        QCOMPARE(dialogs_->shown.size(), 0u);
    }

    void computesInSlicesAndRestarts() {
        Open("2*x^2+3*x+4");
        // From -50000 to 49999 makes exactly 100000 rows, the most the dialog allows.
        Control<QLineEdit>("From")->setText("-50000");
        Control<QLineEdit>("To")->setText("49999");
        Control<QAbstractButton>("Calculate")->click();
        // The click returns before the table is complete; the rows arrive as the event loop runs.
        QVERIFY(Table()->model()->rowCount() < 100000);
        QTRY_VERIFY(Table()->model()->rowCount() > 0);
        WaitDone();
        QCOMPARE(Table()->model()->rowCount(), 100000);
        // 2 * 49999^2 is 4999800002, and 3 * 49999 + 4 adds 150001.
        QCOMPARE(Rows().last(), "49999\t4999950003");

        // pressed again while it works, the table starts over
        Control<QAbstractButton>("Calculate")->click();
        QTRY_VERIFY(Table()->model()->rowCount() > 0);
        // Asked for without waiting for the long table first. Exactly three rows may remain, so
        // nothing of the earlier calculation may be added to the new one.
        Calculate("0", "2", "1");
        QCOMPARE(Rows(), (QStringList{"0\t4", "1\t9", "2\t18"}));
    }

    void copiesSelectedRowsAsTabs() {
        Open("1/x");
        Calculate("-1", "1", "1");
        QItemSelectionModel* selection = Table()->selectionModel();
        const auto select = [&](int row) {
            // The index names one cell; the Rows flag widens the selection to its whole row.
            selection->select(Table()->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        };
        // Selected from the bottom up, yet the copy must come out in the table's order, x = 0
        // before x = 1.
        select(2);
        select(1);
        // Emptied so that text left by something else cannot pass for the copy.
        QApplication::clipboard()->clear();
        QTest::keySequence(Table(), QKeySequence::Copy);
        QCOMPARE(QApplication::clipboard()->text(), "0\tFloating point division by zero.\n1\t1\n");
    }

    // The field separator depends on the decimal one: ';' beside a decimal ',' and ',' beside a
    // decimal '.', so -0,5 needs no quotes.
    void savesCsv_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("comma") << ',' << "x/2" << QByteArray("x;y\n-1;-0,5\n0;0\n");
        QTest::newRow("point") << '.' << "x/2" << QByteArray("x,y\n-1,-0.5\n0,0\n");
        QTest::newRow("failure") << ',' << "1/x"
                                 << QByteArray("x;y\n-1;-1\n0;Floating point division by zero.\n");
        // The expression's own ';' gets into the message, where it would split the field, so the
        // field is quoted.
        QTest::newRow("separator in a message")
            << ',' << "x;1"
            << QByteArray(
                   "x;y\n"
                   "-1;\"'-1;1' is not a valid floating point value.\"\n"
                   "0;\"'0;1' is not a valid floating point value.\"\n");
        // A quote inside a field is doubled and the field quoted: '-1"' is written as '-1""'.
        QTest::newRow("quote in a message")
            << '.' << "x\""
            << QByteArray(
                   "x,y\n"
                   "-1,\"'-1\"\"' is not a valid floating point value.\"\n"
                   "0,\"'0\"\"' is not a valid floating point value.\"\n");
    }
    void savesCsv() {
        QFETCH(char, separator);
        QFETCH(QString, expression);
        QFETCH(QByteArray, csv);
        QTemporaryDir directory;
        files_.save_name = directory.filePath("таблица.csv");
        Open(expression, separator);
        Calculate("-1", "0", "1");
        Control<QAbstractButton>("Save")->click();
        // One entry shows that the dialog asked for a file name once, with the CSV filter.
        QCOMPARE(files_.filters, QStringList{"CSV (*.csv)"});
        QFile file(files_.save_name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), csv);
        QVERIFY(Problem()->isHidden());
    }

    void saveFailureShowsInTheDialog() {
        QTemporaryDir directory;
        // The folder in this path is never created, so the file cannot be opened for writing.
        files_.save_name = directory.filePath("нет/таблица.csv");
        Open("x");
        Control<QAbstractButton>("Save")->click();
        QVERIFY(!Problem()->isHidden());
        QVERIFY2(Problem()->text().startsWith("Не удалось сохранить таблицу в «"),
                 qPrintable(Problem()->text()));
        QVERIFY(!QFile::exists(files_.save_name));
    }
};

// Supplies main() with a QApplication, which widgets and the clipboard need. The .moc is included
// below because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(ValueTableDialogTest)
#include "value_table_dialog_test.moc"
