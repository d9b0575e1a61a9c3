// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/expression_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <utility>

#include "calc/expression.h"
#include "calc/reading_notes.h"
#include "plot/curve_formula.h"
#include "ui/control_placement.h"
#include "ui/curve_editing.h"
#include "ui/decimal_separator_source.h"
#include "ui/main_window_layout.h"
#include "ui/page_controls.h"
#include "ui/plot_document.h"
#include "ui/reading_note_label.h"
#include "ui/steps_dialog.h"
#include "ui/value_table_dialog.h"
#include "ui/widgets/colour_box.h"
#include "ui/wiring.h"

// Turns the expression and argument typed on the page into a value, a working, a table or a curve
// in the document. Build() has to make the fields before the tools, which connect to Edit11 and
// Edit12. Each action reads the edits afresh when it runs and takes the separator from
// calculator_, which follows the window's. One button both adds a curve and changes the one being
// edited, and CurveEditing tells which applies. A new reading note calls replace_, so that the
// owner lays out the room below the pages again.
ExpressionPage::ExpressionPage(PlotDocument& document, const DecimalSeparatorSource& separator,
                               CurveEditing& editing, const Wiring& wire, FileDialogs& files,
                               QWidget* page, QWidget* client, QIcon build_icon,
                               std::function<void()> replace, QObject* parent)
    : QObject(parent),
      document_(document),
      calculator_(separator.Value()),
      editing_(editing),
      wire_(wire),
      files_(&files),
      page_(page),
      client_(client),
      build_icon_(std::move(build_icon)),
      replace_(std::move(replace)) {
    connect(&separator, &DecimalSeparatorSource::Changed, this,
            [this](char value) { calculator_.DecimalSeparator = value; });
}

void ExpressionPage::Build() {
    BuildFields();
    BuildTools();
}

void ExpressionPage::BuildFields() {
    const CalculationPageLayout& layout = kCalculationPage;
    std::vector<QLabel*> captions;
    for (const LabelSpec& label : layout.labels) {
        captions.push_back(MakeLabel(page_, label));
    }
    for (std::size_t i = 0; i < layout.edits.size(); ++i) {
        const EditSpec& edit = layout.edits[i];
        // Captions and edits pair by position: label i becomes the buddy of edit i. The layout
        // needs at least as many labels as edits, or at() throws.
        captions.at(i)->setBuddy(MakeEdit(page_, edit.name, edit.box, edit.text));
    }
    // The members are found by object name once the loop has made the edits, so the layout's names
    // must match these.
    Edit11 = Find<QLineEdit>(page_, "Edit11");
    Edit12 = Find<QLineEdit>(page_, "Edit12");
    Edit13 = Find<QLineEdit>(page_, "Edit13");

    auto* button = new QPushButton(Text(layout.button_caption), page_);
    // A click then leaves the focus in the edit where the user was typing.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    Place(button, layout.button, layout.button_box);
    wire_(button, &QPushButton::clicked, this, [this] { Calculate(); });

    auto* memo = new QPlainTextEdit(Text(layout.memo_text), page_);
    memo->setAccessibleName(Text(layout.memo_name));
    memo->setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next control instead of being typed into the memo.
    memo->setTabChangesFocus(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // With both scroll bars off the wrapped text has to fit the memo's box; nothing would show
    // that there is more of it.
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->document()->setDocumentMargin(1);
    QPalette window_ground = memo->palette();
    // Base is the ground an edit paints behind its text; in the window's colour the memo looks
    // like plain text on the page.
    window_ground.setColor(QPalette::Base, window_ground.color(QPalette::Window));
    memo->setPalette(window_ground);
    Place(memo, layout.memo, layout.memo_box);
}

// The steps button sits on page_ and so appears and vanishes with it. The other tools sit on
// client_, outside the page, and need PlaceTools to show and hide them.
void ExpressionPage::BuildTools() {
    const ExpressionToolsLayout& layout = kExpressionTools;
    auto* steps = Place(new QPushButton(Text(layout.steps_caption), page_), "StepsButton",
                        layout.steps_button);
    steps->setAutoDefault(false);
    // Like the button beside it it stays out of the page's tab order; F5 reaches it.
    steps->setFocusPolicy(Qt::NoFocus);
    wire_(steps, &QPushButton::clicked, this, [this] { Steps(); });
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), page_);
    // F5 works only while the focus is on the page or one of its children, not from the rest of
    // the window.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    wire_(f5, &QShortcut::activated, this, [this] { Steps(); });
    // Enter in the expression or the argument works the value out, as the button does.
    wire_(Edit11, &QLineEdit::returnPressed, this, [this] { Calculate(); });
    wire_(Edit12, &QLineEdit::returnPressed, this, [this] { Calculate(); });

    colours_ = Place(new ColourBox(client_), "ExpressionColorBox", layout.colour_box);
    build_ = Place(new QPushButton(build_icon_, Text(layout.build_caption), client_),
                   "ExpressionBuildButton", layout.build_button);
    build_->setIconSize(kBuildGlyphCell);
    build_->setAutoDefault(false);
    wire_(build_, &QPushButton::clicked, this, [this] { BuildGraph(); });
    // build_ stands for this page in the calls to editing_, here as in BuildGraph.
    wire_(colours_, &QComboBox::currentIndexChanged, this,
          [this] { editing_.ColourPicked(build_, ResolveColour(colours_->SelectedColour())); });
    clear_ = Place(new QCheckBox(Text(layout.clear_caption), client_), "ExpressionClearBox",
                   layout.clear_box);
    auto* table = Place(new QPushButton(Text(layout.table_caption), client_), "ValueTableButton",
                        layout.table_button);
    table->setAutoDefault(false);
    wire_(table, &QPushButton::clicked, this, [this] { ValueTable(); });
    // The note is left out of this list, because PlaceTools shows it on a condition of its own: it
    // must also have text.
    tools_ = {colours_, build_, clear_, table};
    reading_note_ = MakeReadingNoteLabel(client_);
    connect(Edit11, &QLineEdit::textChanged, this, [this] { ShowReadingNote(); });
    // The text the layout put into Edit11 came before the connection above, so its note is worked
    // out by hand. The label must exist by now, as ShowReadingNote uses it unchecked.
    ShowReadingNote();
}

int ExpressionPage::PlaceTools(bool shown) {
    for (QWidget* tool : tools_) {
        tool->setVisible(shown);
    }
    // Without a note the list starts at one of two fixed heights, by whether the tools are shown.
    int top = shown ? kCurveList.top_below_expression : kCurveList.list.y;
    // The note is made with the page, which a curve may come before.
    const bool noted = shown && reading_note_ && !reading_note_->text().isEmpty();
    if (noted) {
        const Box& note = kExpressionTools.note;
        // The note's width is fixed and its height follows from the wrapped text: a note at y =
        // 100 that needs 30 puts the list at 100 + 30 + 4 = 134.
        const int height = reading_note_->heightForWidth(note.width);
        reading_note_->setGeometry(note.x, note.y, note.width, height);
        top = note.y + height + 4;
    }
    if (reading_note_) {
        reading_note_->setVisible(noted);
    }
    return top;
}

void ExpressionPage::ShowReadingNote() {
    const QString note = QString::fromStdString(
        ReadingNote(Edit11->text().toStdString(), calculator_.DecimalSeparator));
    // Typing that leaves the note as it was costs no new layout. The text is set before replace_
    // runs, because PlaceTools reads it from the label.
    if (note != reading_note_->text()) {
        reading_note_->setText(note);
        replace_();
    }
}

void ExpressionPage::Calculate() {
    Edit13->setText(QString::fromStdString(CalculateValueText(
        calculator_, Edit11->text().toStdString(), Edit12->text().toStdString())));
}

void ExpressionPage::Steps() {
    // exec() returns only when the dialog is closed, so it can live on the stack and still be
    // asked for its value afterwards.
    StepsDialog dialog(Edit11->text(), Edit12->text(), calculator_, page_->window());
    dialog.exec();
    // The value goes where "Рассчет значения" puts it.
    if (const std::optional<std::string> value = dialog.ValueText()) {
        Edit13->setText(QString::fromStdString(*value));
    }
}

void ExpressionPage::ValueTable() {
    // files_ is read at each opening, so a change through SetFileDialogs counts from the next
    // table on.
    ValueTableDialog dialog(Edit11->text(), calculator_.DecimalSeparator, *files_, page_->window());
    dialog.exec();
}

void ExpressionPage::BuildGraph() {
    const char separator = calculator_.DecimalSeparator;
    const Rgb colour = editing_.ColourFor(build_, ResolveColour(colours_->SelectedColour()));
    // A replacement goes to the edited row and leaves the clear box unread; that box counts only
    // for a new graph.
    if (editing_.By(build_)) {
        document_.ReplaceWithExpression(editing_.Row(), Edit11->text().toStdString(), separator,
                                        colour);
        return;
    }
    document_.BuildExpression(Edit11->text().toStdString(), separator, clear_->isChecked(), colour);
}

std::optional<PageOfCurve> ExpressionPage::Show(const Curve& curve) {
    // Edit11 is null until Build() has run, and without it there is nothing to fill in.
    if (curve.source.family != Family::Expression || !Edit11) {
        return std::nullopt;
    }
    // A changed text emits textChanged, so the reading note follows the curve's expression without
    // a call here.
    Edit11->setText(QString::fromStdString(TypedExpression(curve, calculator_.DecimalSeparator)));
    SelectCurveColour(*colours_, curve.style.colour);
    return PageOfCurve{kCalculationPage.page, Edit11, build_};
}
