#include "ui/study_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include "calc/number_text.h"
#include "ui/fonts.h"

namespace {

// The formula's typeface at the size of ordinary text, so that a long value still fits a line.
constexpr FontSpec kValueFont{kFormulaFont.family, true, 15};

// Every text here may hold the pupil's expression: it is shown as it is, never read as markup.
QLabel* PlainLabel(QWidget* parent, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

StudyDialog::StudyDialog(QWidget* parent)
    : QDialog(parent),
      formula_(PlainLabel(this)),
      note_(PlainLabel(this)),
      scroll_(new QScrollArea(this)),
      lines_(new QFormLayout),
      copy_(nullptr) {
    setObjectName("StudyDialog");
    setWindowTitle(QStringLiteral("Исследование функции"));
    setSizeGripEnabled(true);

    formula_->setObjectName("StudyFormula");
    formula_->setWordWrap(true);
    formula_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setObjectName("StudyNote");
    note_->setWordWrap(true);
    QPalette grey = note_->palette();
    grey.setColor(QPalette::WindowText, QColor(0x5F, 0x5F, 0x5F));
    note_->setPalette(grey);

    auto* sheet = new QWidget;
    sheet->setObjectName("StudyLines");
    sheet->setLayout(lines_);
    lines_->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    lines_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    lines_->setHorizontalSpacing(16);
    lines_->setVerticalSpacing(8);
    scroll_->setWidget(sheet);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QDialogButtonBox(this);
    copy_ = buttons->addButton(QStringLiteral("Копировать"), QDialogButtonBox::ActionRole);
    copy_->setObjectName("Copy");
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName("Close");
    close->setDefault(true);
    connect(copy_, &QPushButton::clicked, this, &StudyDialog::CopyText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formula_);
    layout->addWidget(note_);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttons);
    resize(640, 460);
    ShowStudy();
}

void StudyDialog::ShowCurve(const Curve* curve) {
    curve_.reset();
    study_.reset();
    if (curve) {
        curve_ = *curve;
        study_ = StudyCurve(*curve, DecimalSeparator());
    }
    ShowStudy();
}

void StudyDialog::ShowStudy() {
    while (lines_->rowCount() > 0) {
        lines_->removeRow(0);
    }
    copy_->setEnabled(study_.has_value());
    if (!study_) {
        formula_->setText(QStringLiteral("Выберите график в списке."));
        formula_->setFont(font());
        note_->hide();
        return;
    }
    formula_->setText(QString::fromStdString(study_->formula));
    formula_->setFont(MakeFont(kFormulaFont));
    note_->setText(QString::fromStdString(study_->note));
    note_->setVisible(!study_->note.empty());
    QWidget* sheet = scroll_->widget();
    for (const StudyLine& line : study_->lines) {
        QLabel* value = PlainLabel(sheet, QString::fromStdString(line.value));
        value->setFont(MakeFont(kValueFont));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QLabel* label = PlainLabel(sheet, QString::fromStdString(line.label));
        label->setFont(Bold(font()));
        label->setBuddy(value);  // a screen reader names the value by its label
        lines_->addRow(label, value);
    }
}

// The separator is set from the new locale by the main window as the same event reaches it;
// studied again once every window has had it.
void StudyDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LocaleChange && curve_) {
        QTimer::singleShot(0, this, [this] {
            if (curve_) {
                const Curve curve = *curve_;
                ShowCurve(&curve);
            }
        });
    }
}

void StudyDialog::CopyText() const {
    if (study_) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(StudyText(*study_)));
    }
}
