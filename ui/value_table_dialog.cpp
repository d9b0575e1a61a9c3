// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/value_table_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "calc/brackets.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/table_range.h"
#include "files/value_table_csv.h"
#include "ui/file_dialogs.h"
#include "ui/qt_dialogs.h"
#include "ui/value_table_model.h"

namespace {

// Long enough to get on with the table, short enough that typing and scrolling do not stall.
constexpr std::chrono::milliseconds kSlice{10};

// The start value is written with the same separator that Calculate later reads it with, so an
// untouched field parses. The object name lets the field be found by name.
QLineEdit* Field(const char* name, double start, char separator, QWidget* parent) {
    auto* edit = new QLineEdit(QString::fromStdString(NumberToText(start, separator)), parent);
    edit->setObjectName(name);
    return edit;
}

// A tab or a line break inside a cell would move the rest of the row.
QString TabField(QString text) {
    text.replace(u'\t', u' ');
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

}  // namespace

// The null function marks a table of an expression; Calculate chooses the model's source by it.
ValueTableDialog::ValueTableDialog(const QString& expression, char separator,
                                   FileDialogs& file_dialogs, QWidget* parent)
    : ValueTableDialog(expression.toStdString(), nullptr, separator, file_dialogs, parent) {}

// The expression stays empty because the function supplies the values. The title is set after the
// shared constructor, which would otherwise leave its general one.
ValueTableDialog::ValueTableDialog(const QString& formula, ValueTable::ValueOf value,
                                   char separator, FileDialogs& file_dialogs, QWidget* parent)
    : ValueTableDialog(std::string(), std::move(value), separator, file_dialogs, parent) {
    setWindowTitle(QStringLiteral("Таблица значений: %1").arg(formula));
}

// Both public constructors end here, with either an expression or a function. It builds the
// widgets, connects them and starts the first calculation.
ValueTableDialog::ValueTableDialog(std::string expression, ValueTable::ValueOf value,
                                   char separator, FileDialogs& file_dialogs, QWidget* parent)
    : QDialog(parent),
      expression_(std::move(expression)),
      value_(std::move(value)),
      separator_(separator),
      file_dialogs_(file_dialogs),
      from_(Field("From", -10, separator, this)),
      to_(Field("To", 10, separator, this)),
      step_(Field("Step", 1, separator, this)),
      problem_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      table_(new QTableView(this)),
      save_(new QPushButton(QStringLiteral("Сохранить…"), this)),
      model_(new ValueTableModel(separator, this)) {
    setWindowTitle(QStringLiteral("Таблица значений"));
    setSizeGripEnabled(true);

    auto* calculate = new QPushButton(QStringLiteral("Рассчитать"), this);
    calculate->setObjectName("Calculate");
    calculate->setDefault(true);  // Enter in a field calculates
    connect(calculate, &QPushButton::clicked, this, &ValueTableDialog::Calculate);

    auto* fields = new QHBoxLayout;
    const auto add_field = [&](const char* caption, QLineEdit* edit) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        // The buddy makes the caption's mnemonic, the letter after '&', move the focus to this
        // field.
        label->setBuddy(edit);
        fields->addWidget(label);
        fields->addWidget(edit, 1);
    };
    add_field("&от", from_);
    add_field("&до", to_);
    add_field("&шаг", step_);
    fields->addWidget(calculate);

    problem_->setObjectName("Problem");
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    problem_->hide();

    progress_->setObjectName("Progress");
    progress_->hide();

    table_->setObjectName("Table");
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    // One height for every row, so that 100,000 rows are never measured one by one.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->installEventFilter(this);

    save_->setObjectName("Save");
    save_->setEnabled(false);
    // Buttons in a dialog are auto-default, so one that has the focus would take Enter over from
    // the calculate button; this and the close button opt out.
    save_->setAutoDefault(false);
    connect(save_, &QPushButton::clicked, this, &ValueTableDialog::Save);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(save_, QDialogButtonBox::ActionRole);
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName("Close");
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(problem_);
    layout->addWidget(progress_);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(480, 520);

    slices_.setInterval(0);  // a slice whenever the window has nothing else to do
    connect(&slices_, &QTimer::timeout, this, &ValueTableDialog::ComputeSlice);
    // Comes last, since it uses the fields, the model and the timer set up above.
    Calculate();
}

bool ValueTableDialog::eventFilter(QObject* watched, QEvent* event) {
    // The view itself would copy the current cell alone; the whole rows are wanted.
    if (watched == table_ &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            // Accepting the ShortcutOverride makes Qt deliver the combination to the table as a
            // KeyPress instead of firing a shortcut. The copy is made only on that KeyPress, so
            // one stroke does not copy twice.
            key->accept();
            if (event->type() == QEvent::KeyPress) {
                CopySelectedRows();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Can be called while a table is still being worked out. The timer stops first, so an early return
// on bad input leaves no slices running, and saving stays off until a new table is finished.
void ValueTableDialog::Calculate() {
    slices_.stop();
    problem_->hide();
    progress_->hide();
    save_->setEnabled(false);

    TableRange range{};
    const struct {
        QLineEdit* edit;
        const char* name;
        double* value;
    } fields[] = {{from_, "от", &range.from}, {to_, "до", &range.to}, {step_, "шаг", &range.step}};
    // The fields are read in order and the first bad one ends the run: with a bad «до», «шаг» is
    // not read. The old rows are cleared so that they do not stand beside fields they do not
    // match, and the focus goes to the field to correct.
    for (const auto& [edit, name, value] : fields) {
        try {
            *value = TextToNumber(edit->text().toStdString(), separator_);
        } catch (const ProgramError& error) {
            model_->Clear();
            ShowProblem(QStringLiteral("«%1»: %2")
                            .arg(QString::fromUtf8(name), ErrorReportText(error.what())));
            edit->setFocus();
            return;
        }
    }
    const RowPlan plan = PlanRows(range);
    // Each field may be a number and the three together still give no table; that problem belongs
    // to no single field, so the focus stays where it is.
    if (!plan.problem.empty()) {
        model_->Clear();
        ShowProblem(QString::fromStdString(plan.problem));
        return;
    }
    if (value_) {
        model_->Start(value_, range, plan.rows);
    } else {
        model_->Start(expression_, range, plan.rows);
    }
    // Said once for the table; every row then names the text that is no number.
    if (!value_ && !BracketsPair(expression_)) {
        ShowProblem(QString::fromUtf8(kBracketMessage));
    }
    // The maximum is the planned number of rows, so ComputeSlice can pass the row count as it is:
    // 250 rows of 1000 show as 25 %.
    progress_->setRange(0, int(plan.rows));
    progress_->setValue(0);
    progress_->show();
    slices_.start();
}

// Runs on each timeout until the model is done. The deadline is taken anew each time, so a slice
// gets its full 10 ms however long the window was busy in between.
void ValueTableDialog::ComputeSlice() {
    model_->ComputeUntil(std::chrono::steady_clock::now() + kSlice);
    progress_->setValue(model_->rowCount());
    if (model_->Done()) {
        slices_.stop();
        progress_->hide();
        // Saving opens only here, after the last row, so the file is not written from a
        // half-finished table; a table without rows cannot be saved.
        save_->setEnabled(model_->rowCount() > 0);
    }
}

void ValueTableDialog::CopySelectedRows() const {
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return;
    }
    // The selection lists rows in no promised order; sorting puts rows picked as 5, then 2 on the
    // clipboard as 2, 5.
    std::sort(rows.begin(), rows.end());
    QString text;
    for (const QModelIndex& index : rows) {
        // Each row becomes x, a tab, y and a line break, which spreadsheets split into cells. A
        // failed y is copied as its message.
        text += TabField(model_->CellText(index.row(), 0)) + u'\t' +
                TabField(model_->CellText(index.row(), 1)) + u'\n';
    }
    QGuiApplication::clipboard()->setText(text);
}

void ValueTableDialog::Save() {
    const QString name =
        file_dialogs_.SaveName(this, QStringLiteral("Сохранить таблицу"),
                               QStringLiteral("CSV (*.csv)"), QStringLiteral("таблица.csv"));
    // An empty name means that no file was chosen, which is not a problem to report.
    if (name.isEmpty()) {
        return;
    }
    std::vector<ShownRow> rows;
    rows.reserve(std::size_t(model_->rowCount()));
    for (int row = 0; row < model_->rowCount(); ++row) {
        // The file gets the texts the table shows, error messages included, not the raw numbers.
        rows.push_back({model_->CellText(row, 0), model_->CellText(row, 1)});
    }
    const QByteArray csv = ValueTableCsv(rows, separator_);
    QSaveFile file(name);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // open or a short write leaves an existing file as it was. The checks run in this order and
    // stop at the first failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.commit()) {
        ShowProblem(QStringLiteral("Не удалось сохранить таблицу в «%1»: %2")
                        .arg(QDir::toNativeSeparators(name), file.errorString()));
    }
}

// The message stays until the next Calculate hides it.
void ValueTableDialog::ShowProblem(const QString& text) {
    problem_->setText(text);
    problem_->show();
}
