// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <memory>
#include <optional>
#include <string>

#include "tests/support/recording_dialogs.h"
#include "tests/ui/find_control.h"
#include "ui/steps_dialog.h"

// Drives the step-by-step dialog through its widgets: a test builds a StepsDialog from an
// expression, an argument and the shared calculator state, then reads back the text edit named
// Steps. The helpers see that text as plain lines, as the marked part of each block, or as
// coloured blocks; one step is one block, so their indexes agree. Expected values travel through
// the data tables as optional strings, hence the metatype declared here, and an empty optional
// stands for a calculation that gave no value.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

QPlainTextEdit* Text(const StepsDialog& dialog) {
    return FindControl<QPlainTextEdit>(&dialog, "Steps");
}

QStringList Lines(const StepsDialog& dialog) {
    return Text(dialog)->toPlainText().split(u'\n');
}

// Per line, the text written bold on the marking background.
QStringList Marked(const StepsDialog& dialog) {
    QStringList marked;
    for (QTextBlock block = Text(dialog)->document()->begin(); block.isValid();
         block = block.next()) {
        QString text;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Both properties are required: bold alone or a background alone does not count as a
            // mark.
            if (format.fontWeight() == QFont::Bold &&
                format.hasProperty(QTextFormat::BackgroundBrush)) {
                // Separate marked runs on one line are joined with nothing between them.
                text += fragment.fragment().text();
            }
        }
        // Appended for unmarked lines too, so entry n belongs to line n.
        marked << text;
    }
    return marked;
}

// Whether every character of the line has its own text colour.
bool Coloured(const QTextBlock& block) {
    // Stops at the first run without a foreground brush. A block with no text has no runs and
    // gives true.
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (!fragment.fragment().charFormat().hasProperty(QTextFormat::ForegroundBrush)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class StepsDialogTest : public QObject {
    Q_OBJECT

  private:
    // Renewed before each test, so boxes recorded by one are not counted in the next.
    std::unique_ptr<RecordingDialogs> dialogs_;
    // The comma is the decimal separator: "1,5" reads as a number, "1.5" is refused.
    CalculatorState state_{','};

  private slots:
    void init() { dialogs_ = std::make_unique<RecordingDialogs>(); }
    void cleanup() { dialogs_.reset(); }

    void lines_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<std::optional<std::string>>("value");
        // One operation per line after the substitution: 3^2 = 9, 2*9 = 18, 3*3 = 9, 18+9 = 27,
        // 27+4 = 31, so five operations give six lines.
        QTest::newRow("polynomial")
            << "2*x^2+3*x+4"
            << "3" << QStringList{"2*3^2+3*3+4", "2*9+3*3+4", "18+3*3+4", "18+9+4", "27+4", "31"}
            << std::optional<std::string>("31");
        // Brackets go with the step that leaves a single number in them: (3+3) becomes 6, not (6).
        QTest::newRow("groups") << "(1+2+3)*(4-1)"
                                << "0"
                                << QStringList{"(1+2+3)*(4-1)", "(3+3)*(4-1)", "6*(4-1)", "6*3",
                                               "18"}
                                << std::optional<std::string>("18");
        // No operation is left to do, yet the value is written differently from the input, so it
        // gets a line of its own.
        QTest::newRow("value written otherwise")
            << "1,50"
            << "0" << QStringList{"1,50", "1,5"} << std::optional<std::string>("1,5");
        // The step that cannot be worked stays visible as 1/0, with the failure on the line below.
        QTest::newRow("division by zero")
            << "1/(x-2)"
            << "2" << QStringList{"1/(2-2)", "1/0", "Floating point division by zero."}
            << std::optional<std::string>();
        // The argument is put in even though the brackets do not pair, and two messages follow.
        QTest::newRow("unpaired brackets")
            << "((x"
            << "3"
            << QStringList{"((3", "Неверное количество скобок.",
                           "'((3' is not a valid floating point value."}
            << std::optional<std::string>();
        // The argument is refused before it is put in, so no line shows the expression.
        QTest::newRow("argument no number")
            << "x+1"
            << "1.5" << QStringList{"'1.5' is not a valid floating point value."}
            << std::optional<std::string>();
        // the pupil's text is never read as markup
        QTest::newRow("markup") << "2*x-<b>1"
                                << "1"
                                << QStringList{"2*1-<b>1", "2-<b>1",
                                               "'' is not a valid floating point value."}
                                << std::optional<std::string>();
    }
    void lines() {
        QFETCH(QString, expression);
        QFETCH(QString, argument);
        QFETCH(QStringList, lines);
        QFETCH(std::optional<std::string>, value);
        StepsDialog dialog(expression, argument, state_);
        QCOMPARE(Lines(dialog), lines);
        QCOMPARE(dialog.ValueText(), value);
        // no box popped up
        QCOMPARE(dialogs_->shown.size(), 0u);
    }

    void marksWhatEachStepChanged() {
        StepsDialog dialog("2*x^2+3*x+4", "3", state_);
        // The first entry is empty because no step precedes the starting text. From "18+3*3+4" to
        // "18+9+4" only the 9 is marked.
        QCOMPARE(Marked(dialog), (QStringList{"", "9", "18", "9", "27", "31"}));
    }

    // A number an operation put in is marked whole, not only the digits that changed.
    void marksWholeNumbers_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QStringList>("marked");
        // The 1 of 13 also stood in 14, yet it is marked.
        QTest::newRow("difference") << "14-1" << QStringList{"", "13"};
        QTest::newRow("sum in the middle") << "2*11+1" << QStringList{"", "22", "23"};
        // The unchanged ",25" belongs to the new number, so it is marked with the 2.
        QTest::newRow("fraction") << "1,25+1" << QStringList{"", "2,25"};
    }
    void marksWholeNumbers() {
        QFETCH(QString, expression);
        QFETCH(QStringList, marked);
        StepsDialog dialog(expression, "0", state_);
        QCOMPARE(Marked(dialog), marked);
    }

    // Where the calculator reads otherwise than school, the line says so above the steps; the
    // first step shows how the text is worked.
    void readingNoteAboveTheSteps_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("first");
        QTest::newRow("signed base") << "-2^2"
                                     << "Знак относится к числу: -2^2 = (-2)^2 = 4. Чтобы "
                                        "получить -(2^2), напишите 0-2^2."
                                     << "-2^2";
        // Here the minus applies to the power, as at school: no note is due, and the brackets in
        // the first step show the order.
        QTest::newRow("minus x squared") << "-x^2" << QString() << "-(3^2)";
    }
    void readingNoteAboveTheSteps() {
        QFETCH(QString, expression);
        QFETCH(QString, note);
        QFETCH(QString, first);
        StepsDialog dialog(expression, "3", state_);
        auto* line = dialog.findChild<QLabel*>("ReadingNote");
        // With nothing to note, the label must be absent altogether, not merely empty.
        QCOMPARE(line != nullptr, !note.isEmpty());
        if (line) {
            QCOMPARE(line->text(), note);
            QCOMPARE(line->textFormat(), Qt::PlainText);
        }
        QCOMPARE(Lines(dialog).first(), first);
    }

    void failuresStandApart() {
        StepsDialog dialog("((x", "3", state_);
        const QTextDocument* document = Text(dialog)->document();
        // Block 0 is the expression "((3"; blocks 1 and 2 are the two failure messages.
        QVERIFY(!Coloured(document->findBlockByNumber(0)));
        QVERIFY(Coloured(document->findBlockByNumber(1)));
        QVERIFY(Coloured(document->findBlockByNumber(2)));
    }

    void keepsTheFirstTwoThousandSteps() {
        // 2002 additions: the starting text and a step for each, three past the limit
        QString expression = "1";
        for (int k = 0; k < 2002; ++k) {
            expression += "+1";
        }
        StepsDialog dialog(expression, "0", state_);
        const QStringList lines = Lines(dialog);
        QCOMPARE(lines.size(), 2001);
        QCOMPARE(lines.first(), expression);
        // Index 1999 is the text after 1999 additions: the sum so far is 2000, with three more
        // still to add.
        QVERIFY(lines[1999].startsWith("2000+1"));
        QCOMPARE(lines.last(), "… и ещё 3 шага");
        // The limit cuts only the lines shown; the value still comes from all 2002 additions.
        QCOMPARE(dialog.ValueText(), std::optional<std::string>("2003"));
    }

    void copiesTheWholeText() {
        StepsDialog dialog("1/(x-2)", "2", state_);
        // Emptied first, so text left from earlier cannot satisfy the comparison.
        QApplication::clipboard()->clear();
        FindControl<QAbstractButton>(&dialog, "Copy")->click();
        QCOMPARE(QApplication::clipboard()->text(),
                 "1/(2-2)\n1/0\nFloating point division by zero.");
    }

    void closesOnEscape() {
        StepsDialog dialog("1+1", "0", state_);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(Text(dialog), Qt::Key_Escape);  // from the text, where the focus is
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(StepsDialogTest)
#include "steps_dialog_test.moc"
