// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/steps_dialog.h"

#include <QClipboard>
#include <QColor>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <vector>

#include "calc/count_text.h"
#include "calc/errors.h"
#include "calc/expression.h"
#include "calc/reading_notes.h"
#include "calc/step_list.h"
#include "calc/working.h"
#include "ui/fonts.h"
#include "ui/qt_dialogs.h"
#include "ui/reading_note_label.h"

namespace {

// Enough to follow any working a pupil types; past it a long expression's steps would take
// gigabytes.
constexpr std::size_t kShownSteps = 2000;
// The formula font at the size of ordinary text, so that long steps still fit.
constexpr FontSpec kStepsFont{kFormulaFont.family, true, 15};

struct Working {
    StepList steps{kShownSteps};
    std::optional<std::string> value;
    // The message dialog's texts and the error report's, in the order they came.
    QStringList failures;
};

Working Run(const std::string& expression, const std::string& argument, CalculatorState& state) {
    Working working;
    try {
        const StepObserver observer = [&](const std::string& step) { working.steps.Add(step); };
        working.value = WorkThrough(state, expression, argument, observer);
    } catch (const ProgramError& error) {
        if (!error.Notice().empty()) {
            working.failures << QString::fromStdString(error.Notice());
        }
        working.failures << ErrorReportText(error.what());
    }
    return working;
}

// The part of a line that differs from the line before: what lies between their common start
// and their common end.
struct Span {
    qsizetype begin;
    qsizetype end;
};

Span ChangedSpan(QStringView before, QStringView after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    // A character outside the basic plane is marked whole or not at all.
    if (prefix > 0 && after[prefix - 1].isHighSurrogate()) {
        --prefix;
    }
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate()) {
        --suffix;
    }
    Span span{prefix, after.size() - suffix};
    // A number an operation put in is marked whole: "14-1" to "13" marks "13", not the "3".
    if (span.begin < span.end) {
        const auto in_number = [](QChar c) { return c.isDigit() || c == u',' || c == u'.'; };
        while (span.begin > 0 && in_number(after[span.begin - 1]) && in_number(after[span.begin])) {
            --span.begin;
        }
        while (span.end < after.size() && in_number(after[span.end]) &&
               in_number(after[span.end - 1])) {
            ++span.end;
        }
    }
    return span;
}

// Writes the working into the document as plain text: formats are set on the cursor, so nothing
// in the pupil's expression is read as markup.
void Write(QTextCursor& cursor, const Working& working) {
    QTextCharFormat plain;
    QTextCharFormat changed;
    changed.setFontWeight(QFont::Bold);
    changed.setBackground(QColor(0xFF, 0xF1, 0x9C));
    QTextCharFormat failure;
    failure.setForeground(QColor(0xC0, 0x00, 0x00));

    bool first_line = true;
    const auto new_line = [&] {
        if (!first_line) {
            cursor.insertBlock();
        }
        first_line = false;
    };
    std::optional<QString> before;
    const auto write_step = [&](const std::string& step) {
        const QString line = QString::fromStdString(step);
        new_line();
        const Span span = before ? ChangedSpan(*before, line) : Span{0, 0};
        cursor.insertText(line.first(span.begin), plain);
        cursor.insertText(line.sliced(span.begin, span.end - span.begin), changed);
        cursor.insertText(line.sliced(span.end), plain);
        before = line;
    };

    const std::vector<std::string>& steps = working.steps.Kept();
    for (const std::string& step : steps) {
        write_step(step);
    }
    if (working.steps.Dropped() > 0) {
        new_line();
        cursor.insertText(QStringLiteral("… и ещё ") +
                              QString::fromStdString(CountText(working.steps.Dropped(), kStepNoun)),
                          plain);
    }
    for (const QString& message : working.failures) {
        new_line();
        cursor.insertText(message, failure);
    }
}

}  // namespace

StepsDialog::StepsDialog(const QString& expression, const QString& argument, CalculatorState& state,
                         QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)) {
    setWindowTitle(QStringLiteral("Ход вычисления"));
    setSizeGripEnabled(true);

    text_->setObjectName("Steps");
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);  // one step a line, the steps aligned
    text_->setFont(MakeFont(kStepsFont));
    text_->document()->setUndoRedoEnabled(false);

    const Working working = Run(expression.toStdString(), argument.toStdString(), state);
    value_ = working.value;
    QTextCursor cursor(text_->document());
    cursor.beginEditBlock();
    Write(cursor, working);
    cursor.endEditBlock();
    text_->moveCursor(QTextCursor::Start);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* copy =
        buttons->addButton(QStringLiteral("Копировать"), QDialogButtonBox::ActionRole);
    copy->setObjectName("Copy");
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName("Close");
    close->setDefault(true);
    connect(copy, &QPushButton::clicked, this, &StepsDialog::CopyAll);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    const QString note =
        QString::fromStdString(ReadingNote(expression.toStdString(), state.DecimalSeparator));
    if (!note.isEmpty()) {
        QLabel* line = MakeReadingNoteLabel(this);
        line->setText(note);
        layout->addWidget(line);
    }
    layout->addWidget(text_);
    layout->addWidget(buttons);
    resize(600, 400);
    text_->setFocus();
}

void StepsDialog::CopyAll() const {
    QGuiApplication::clipboard()->setText(text_->toPlainText());
}
