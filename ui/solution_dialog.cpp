// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/solution_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "plot/curve_formula.h"
#include "study/exact_relation.h"
#include "study/interval_method.h"
#include "study/relation_answer.h"
#include "ui/fonts.h"
#include "ui/number_line_view.h"

namespace {

// Shows a relation, its number line and its written working, with buttons to copy the working and
// to close. The constructor only builds the widgets; ShowCurve refills them all on each call, so
// it can be called again for another curve. Copying reads the text back from the working's field,
// so the clipboard gets what is on display.
constexpr QSize kStartSize{600, 420};
constexpr FontSpec kWorkingFont{kFormulaFont.family, true, 15};

}  // namespace

SolutionDialog::SolutionDialog(QWidget* parent)
    : QDialog(parent),
      relation_(new QLabel(this)),
      line_(new NumberLineView(this)),
      working_(new QPlainTextEdit(this)),
      copy_(new QPushButton(QStringLiteral("Копировать"), this)) {
    setObjectName("SolutionDialog");
    setWindowTitle(QStringLiteral("Решение"));
    setSizeGripEnabled(true);
    resize(kStartSize);
    relation_->setObjectName("SolutionRelation");
    relation_->setTextFormat(Qt::PlainText);
    line_->setObjectName("SolutionNumberLine");
    working_->setObjectName("SolutionWorking");
    working_->setAccessibleName(QStringLiteral("Решение методом интервалов"));
    working_->setReadOnly(true);
    working_->setFont(MakeFont(kWorkingFont));
    copy_->setObjectName("SolutionCopy");
    // Named in Russian whatever language Qt's own buttons speak.
    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes the box emit rejected, connected below to close; the copy button's
    // action role does not, so copying leaves the dialog open.
    buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole)
        ->setObjectName("Close");
    buttons->addButton(copy_, QDialogButtonBox::ActionRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(relation_);
    layout->addWidget(line_);
    // The stretch of 1 gives the working the extra height when the dialog grows.
    layout->addWidget(working_, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(copy_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(WorkingText()); });
}

void SolutionDialog::ShowCurve(const Curve* curve, char separator) {
    QStringList lines;
    // Emptied first, so that neither a missing relation nor a failed solution below leaves the
    // previous curve's points on show.
    line_->Show({}, separator);
    if (!curve || curve->source.family != Family::Relation) {
        relation_->setText(QStringLiteral("Выберите в списке уравнение или неравенство."));
    } else {
        relation_->setText(QString::fromStdString(CurveFormula(*curve, separator)));
        for (const std::string& line : RelationWorking(*curve, separator)) {
            lines << QString::fromStdString(line);
        }
        // Solved as written in the list, its parameters' values in.
        try {
            // The formula is written with a point here because it is read back: the label may show
            // 0,5 while this reads 0.5. The separator chosen by the caller only affects how the
            // line is drawn. A relation that throws invalid_argument leaves the line empty and
            // keeps its working.
            line_->Show(SolveExactly(ReadRelation(CurveFormula(*curve, '.'), ReadSchoolSide),
                                     kDefaultParameterValues),
                        separator);
        } catch (const std::invalid_argument&) {
        }
    }
    // Visibility follows the working's lines, not whether the exact solution succeeded.
    line_->setVisible(!lines.isEmpty());
    working_->setPlainText(lines.join(QLatin1Char('\n')));
    copy_->setEnabled(!lines.isEmpty());
}

QString SolutionDialog::WorkingText() const {
    return working_->toPlainText();
}
