// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/study_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "study/derivative_study.h"
#include "study/relation_answer.h"
#include "study/study_writer.h"
#include "ui/fonts.h"

namespace {

// The formula's typeface at the size of ordinary text, so that a long value still fits a line.
constexpr FontSpec kValueFont{kFormulaFont.family, true, 15};
constexpr QSize kStartSize{600, 470};  // its height fits the study once it is open
// Between the window and the dialog put beside it, and the least width it is narrowed to there.
constexpr int kGap = 8;
constexpr int kNarrowest = 440;

// Every text here may hold the pupil's expression: it is shown as it is, never read as markup.
QLabel* PlainLabel(QWidget* parent, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A value too long for its line, such as "y > 0 при x ∈ (1.5; +∞); y < 0 при x ∈ (-∞; 1.5)",
// reads as lines of a clause each when it has a few: each but the last ends in the ';' outside
// brackets that parted them. A longer list, such as many zeros, wraps as one paragraph. Either
// way an interval or a point is never split: inside brackets a space does not break, nor does
// the line after a minus, which the toolkit would otherwise take for a hyphen.
QString PartLines(const QString& value) {
    constexpr int kMostParts = 4;
    constexpr QChar kWordJoiner(0x2060);
    QString lines;
    QList<qsizetype> breaks;
    int depth = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        depth += (c == u'(' || c == u'[') - (c == u')' || c == u']');
        if (c == u' ' && depth > 0) {
            lines += QChar::Nbsp;
            continue;
        }
        if (c == u' ' && i > 0 && value[i - 1] == u';') {
            breaks.append(lines.size());
        }
        lines += c;
        if (c == u'-' && depth > 0) {
            lines += kWordJoiner;
        }
    }
    if (breaks.size() < kMostParts) {
        for (const qsizetype i : breaks) {
            lines[i] = u'\n';
        }
    }
    return lines;
}

}  // namespace

StudyDialog::StudyDialog(QWidget* parent)
    : QDialog(parent),
      formula_(PlainLabel(this)),
      note_(PlainLabel(this)),
      scroll_(new QScrollArea(this)),
      lines_(new QFormLayout),
      copy_(new QPushButton(QStringLiteral("Копировать"), this)) {
    setObjectName("StudyDialog");
    setWindowTitle(QStringLiteral("Исследование функции"));
    setSizeGripEnabled(true);

    formula_->setObjectName("StudyFormula");
    formula_->setWordWrap(true);
    formula_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    note_->setObjectName("StudyNote");
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    QPalette grey = note_->palette();
    grey.setColor(QPalette::WindowText, QColor(0x5F, 0x5F, 0x5F));
    note_->setPalette(grey);

    auto* sheet = new QWidget;
    sheet->setObjectName("StudyLines");
    sheet->setLayout(lines_);
    lines_->setContentsMargins(0, 0, 0, 0);
    lines_->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
    lines_->setRowWrapPolicy(QFormLayout::DontWrapRows);
    lines_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    lines_->setHorizontalSpacing(16);
    lines_->setVerticalSpacing(6);
    scroll_->setWidget(sheet);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* buttons = new QDialogButtonBox(this);
    copy_->setObjectName("Copy");
    buttons->addButton(copy_, QDialogButtonBox::ActionRole);
    // The derivative of the curve studied, as a row of its own.
    derivative_ = new QPushButton(QStringLiteral("Производная"), this);
    derivative_->setObjectName("StudyDerivative");
    buttons->addButton(derivative_, QDialogButtonBox::ActionRole);
    connect(derivative_, &QPushButton::clicked, this, &StudyDialog::DerivativeAsked);
    QPushButton* close =
        buttons->addButton(QStringLiteral("Закрыть"), QDialogButtonBox::RejectRole);
    close->setObjectName("Close");
    close->setDefault(true);
    connect(copy_, &QPushButton::clicked, this, &StudyDialog::CopyText);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(formula_);
    layout->addWidget(note_);
    layout->addSpacing(6);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttons);
    resize(kStartSize);
    ShowStudy();
}

void StudyDialog::ShowCurve(const Curve* curve, char separator,
                            const std::vector<StudyLine>& more) {
    study_.reset();
    if (!curve) {
        found_.reset();
    } else if (curve->source.family == Family::Relation) {
        // An equation or an inequality is studied as it is solved; it has no derivative.
        found_.reset();
        study_ = RelationStudy(*curve, separator);
    } else {
        if (!found_ || found_->curve != *curve) {
            found_ = study_curve_(*curve);
        }
        study_ = WriteStudy(*found_, separator);
        AddDerivativeLines(*study_, *curve, separator);
        study_->lines.insert(study_->lines.end(), more.begin(), more.end());
    }
    derivative_->setVisible(!curve || curve->source.family != Family::Relation);
    ShowStudy();
}

void StudyDialog::AddNote(const QString& text) {
    const QString note = note_->text();
    note_->setText(note.isEmpty() ? text : note + QLatin1Char('\n') + text);
    note_->show();
}

void StudyDialog::PlaceBeside(const QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    const QRect beside = window.frameGeometry();
    const int right_room = screen.right() - beside.right() - kGap;
    const int left_room = beside.left() - screen.left() - kGap;
    const bool right = right_room >= kNarrowest;
    const bool left = !right && left_room >= kNarrowest;
    if (right || left) {
        resize(std::min(kStartSize.width(), right ? right_room : left_room), height());
    }
    FitHeight(true);
    const int top = std::max(screen.top(), std::min(beside.top(), screen.bottom() - height()));
    if (right) {
        move(beside.right() + kGap, top);
    } else if (left) {
        move(beside.left() - kGap - width(), top);
    }
}

void StudyDialog::ShowStudy() {
    while (lines_->rowCount() > 0) {
        lines_->removeRow(0);
    }
    values_.clear();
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
    const QFont value_font = MakeFont(kValueFont);
    QFont label_font = font();
    label_font.setBold(true);
    for (const StudyLine& line : study_->lines) {
        QLabel* value = PlainLabel(sheet);
        value->setFont(value_font);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        values_.push_back({value, QString::fromStdString(line.value)});
        QLabel* label = PlainLabel(sheet, QString::fromStdString(line.label));
        label->setFont(label_font);
        // As tall as the value's first line and centred on it.
        label->setMinimumHeight(QFontMetrics(value_font).height());
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setBuddy(value);  // a screen reader names the value by its label
        lines_->addRow(label, value);
        // At once, not when the layout gets round to it, so that the height fits them.
        label->show();
        value->show();
    }
    BreakValues();
    // Grown to a longer study, never shrunk, so that following the list does not make it jump.
    FitHeight(false);
}

int StudyDialog::SheetWidth() {
    layout()->activate();
    return scroll_->width() - scroll_->verticalScrollBar()->sizeHint().width();
}

void StudyDialog::BreakValues() {
    int labels = 0;
    for (int row = 0; row < lines_->rowCount(); ++row) {
        labels = std::max(labels, lines_->itemAt(row, QFormLayout::LabelRole)->sizeHint().width());
    }
    const int room = SheetWidth() - labels - lines_->horizontalSpacing();
    for (const auto& [label, value] : values_) {
        const QStringList lines = value.split(u'\n');
        const bool fits = std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
            return label->fontMetrics().horizontalAdvance(line) <= room;
        });
        label->setText(fits ? value : PartLines(value));
    }
}

void StudyDialog::FitHeight(bool shrink) {
    const int screen = window()->screen()->availableGeometry().height();
    const int needed = height() - scroll_->height() + lines_->totalHeightForWidth(SheetWidth());
    const int fitted = std::clamp(needed, kStartSize.height() / 2, screen * 4 / 5);
    if (fitted > height() || shrink) {
        resize(width(), fitted);
    }
}

void StudyDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    BreakValues();
}

void StudyDialog::CopyText() const {
    if (study_) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(StudyText(*study_)));
    }
}
