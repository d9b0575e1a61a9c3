// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tangent_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "calc/errors.h"
#include "expr/derivative.h"
#include "expr/point_reading.h"
#include "plot/curve_tree.h"
#include "study/study.h"
#include "ui/fonts.h"

namespace {

// Works out the tangent to one curve at a typed point and shows the working or the reason there is
// none. ShowCurve stores the curve and separator, and WorkOut does the rest, run by ShowCurve, the
// find button or Enter in the field. Its result stays in tangent_, which decides which buttons are
// enabled and supplies the coefficients sent out by AddLine. The dialog itself never touches the
// plot.
constexpr QSize kStartSize{560, 320};
// The formula's typeface at the size of ordinary text, as the study's values.
constexpr FontSpec kWorkingFont{kFormulaFont.family, true, 15};

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TangentDialog::TangentDialog(QWidget* parent)
    : QDialog(parent),
      formula_(new QLabel(this)),
      point_(new QLineEdit(this)),
      working_(new QPlainTextEdit(this)),
      copy_(new QPushButton(QStringLiteral("Копировать"), this)),
      add_(new QPushButton(QStringLiteral("Добавить на график"), this)) {
    setObjectName("TangentDialog");
    setWindowTitle(QStringLiteral("Касательная в точке"));
    setSizeGripEnabled(true);
    resize(kStartSize);
    formula_->setObjectName("TangentFormula");
    // A formula may contain '<', which automatic format detection could take for markup.
    formula_->setTextFormat(Qt::PlainText);
    point_->setObjectName("TangentPoint");
    point_->setAccessibleName(QStringLiteral("Точка касания x₀"));
    point_->setPlaceholderText(QStringLiteral("например 1, -0,5, π/4, 1/3, √2"));
    working_->setObjectName("TangentWorking");
    working_->setAccessibleName(QStringLiteral("Уравнение касательной"));
    working_->setReadOnly(true);
    working_->setFont(MakeFont(kWorkingFont));
    copy_->setObjectName("TangentCopy");
    add_->setObjectName("TangentAdd");
    auto* work = new QPushButton(QStringLiteral("Найти"), this);
    work->setObjectName("TangentWorkOut");
    work->setDefault(true);

    auto* form = new QFormLayout;
    auto* row = new QHBoxLayout;
    row->addWidget(point_, 1);
    row->addWidget(work);
    form->addRow(QStringLiteral("x₀ ="), row);
    // Named in Russian whatever language Qt's own buttons speak.
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole)
        ->setObjectName("Close");
    // The action role leaves the dialog open after a click, so copying and adding can follow one
    // another.
    buttons->addButton(copy_, QDialogButtonBox::ActionRole);
    buttons->addButton(add_, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formula_);
    layout->addLayout(form);
    layout->addWidget(working_, 1);
    layout->addWidget(buttons);

    connect(work, &QPushButton::clicked, this, &TangentDialog::WorkOut);
    connect(point_, &QLineEdit::returnPressed, this, &TangentDialog::WorkOut);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(WorkingText()); });
    connect(add_, &QPushButton::clicked, this, [this] {
        // k and b are read only for a tangent of the Line kind, the same condition that enables
        // the button.
        if (tangent_ && tangent_->kind == TangentKind::Line) {
            emit AddLine(tangent_->k, tangent_->b);
        }
    });
    copy_->setEnabled(false);
    add_->setEnabled(false);
}

void TangentDialog::ShowCurve(const Curve* curve, char separator) {
    separator_ = separator;
    if (curve) {
        // A copy, so that WorkOut can run later from the field or the button whatever has become
        // of the caller's curve.
        curve_ = *curve;
        formula_->setText(Text(StudyFormula(*curve, separator)));
    } else {
        curve_.reset();
        formula_->setText(QStringLiteral("Выберите график в списке."));
    }
    // Comes last, as WorkOut reads both the curve and the separator; the typed point stays and is
    // used for the new curve.
    WorkOut();
}

QString TangentDialog::WorkingText() const {
    return working_->toPlainText();
}

// Drops the old tangent first, so that every path without a new one ends with both buttons off.
// With no curve, or with nothing typed for a function, the working is simply left empty.
void TangentDialog::WorkOut() {
    tangent_.reset();
    const std::string typed = point_->text().trimmed().toStdString();
    QString text;
    if (curve_ && curve_->source.family == Family::Relation) {
        // Followed onto a relation from a function's tangent.
        text = QStringLiteral("У уравнения и неравенства нет касательной: выберите функцию.");
    } else if (curve_ && !typed.empty()) {
        const auto exact = ReadPointText(typed, separator_);
        // NAN stands for every failure: text that cannot be read, a ProgramError while it is
        // evaluated, and, through the isfinite check, an infinite value all end in the same
        // message.
        double x0 = NAN;
        try {
            x0 = exact ? double(TermValue(**exact, 0, {})) : NAN;
        } catch (const ProgramError&) {
        }
        if (!std::isfinite(x0)) {
            text = QStringLiteral("x₀ «%1»: нужно число или точное значение, например π/4, 1/3, √2")
                       .arg(point_->text().trimmed());
        } else if (auto tangent = TangentAt(curve_->source, {x0, exact}, separator_)) {
            tangent_ = std::move(tangent);
            for (const std::string& line : tangent_->working) {
                text += Text(line) + u'\n';
            }
            // Each line was added with a line break after it, so "a\nb\n" becomes "a\nb" and the
            // copied text has no empty last line.
            text.chop(1);
        } else {
            // No tangent at a usable point: the text shown is the refusal given by the curve's
            // derivative.
            text = Text(Derivative(CurveTree(curve_->source)).refusal);
        }
    }
    working_->setPlainText(text);
    // A message is never offered for copying, only a working; a tangent of another kind than Line
    // can be copied but not added.
    copy_->setEnabled(tangent_.has_value());
    add_->setEnabled(tangent_ && tangent_->kind == TangentKind::Line);
}
