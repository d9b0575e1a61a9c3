// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/family_pages.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "calc/number_text.h"
#include "ui/control_placement.h"
#include "ui/curve_editing.h"
#include "ui/decimal_separator_source.h"
#include "ui/dialogs.h"
#include "ui/main_window_layout.h"
#include "ui/page_controls.h"
#include "ui/plot_document.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/colour_box.h"
#include "ui/widgets/hidden_from_readers.h"
#include "ui/widgets/page_control.h"
#include "ui/widgets/shape.h"
#include "ui/wiring.h"

// Makes a page of controls for each family it is given and carries coefficients between those
// pages and the document. Fill() makes the controls, keeps them in families_ and wires them.
// Build() finds its entry by page number and sends the typed texts to the document, as a new curve
// or in place of the edited one. Show() goes the other way: it finds the entry by the curve's
// family and writes the coefficients into the edits. Both directions use separator_, which follows
// the window's.
FamilyPages::FamilyPages(PlotDocument& document, const DecimalSeparatorSource& separator,
                         Dialogs& dialogs, CurveEditing& editing, const Wiring& wire,
                         PageControl* pages, QIcon build_icon, QObject* parent)
    : QObject(parent),
      document_(document),
      separator_(separator.Value()),
      dialogs_(dialogs),
      editing_(editing),
      wire_(wire),
      pages_(pages),
      build_icon_(std::move(build_icon)) {
    connect(&separator, &DecimalSeparatorSource::Changed, this,
            [this](char value) { separator_ = value; });
}

void FamilyPages::Fill(const FamilyPageSpec& entry) {
    const Controls& controls = families_.emplace_back(MakePage(entry));
    // The lambdas copy the page number or the widget pointers rather than refer to `controls`, a
    // local reference into a container that grows with each Fill.
    const auto build = [this, page = entry.page] { Build(page); };
    wire_(controls.build, &QPushButton::clicked, this, build);
    wire_(controls.colours, &QComboBox::currentIndexChanged, this,
          [this, colours = controls.colours, button = controls.build] {
              editing_.ColourPicked(button, ResolveColour(colours->SelectedColour()));
          });
    // Enter in a coefficient builds, as the button does (QLineEdit takes the keypad's Enter too).
    for (QLineEdit* coefficient : controls.coefficients) {
        wire_(coefficient, &QLineEdit::returnPressed, this, build);
    }
}

// Lays out one page from its spec on the column shared by the families: the spec gives names,
// texts, row tops and the bevel's height, the column the remaining places. It only creates the
// widgets; Fill wires them.
FamilyPages::Controls FamilyPages::MakePage(const FamilyPageSpec& entry) {
    QWidget* page = pages_->Page(entry.page);
    const FamilyColumnLayout& column = kFamilyColumn;
    // Sibling widgets stack in the order they are made, so the bevel comes first and the shapes
    // and labels lie over it.
    Place(new Bevel(page), entry.bevel,
          {column.bevel.x, column.bevel.y, column.bevel.width, entry.bevel_height});
    for (const ShapeSpec& shape : entry.shapes) {
        Place(new Shape(Qt::white, page), shape.name, shape.box);
    }
    const std::vector<QLabel*> formula = MakeLabels(page, entry.formula);
    // The formula is drawn by several labels but spoken as one: the first carries the whole spoken
    // text and the others are hidden from screen readers. front() needs the spec to give at least
    // one label.
    formula.front()->setAccessibleName(Text(entry.spoken_formula));
    std::for_each(std::next(formula.begin()), formula.end(), HideFromReaders);
    const QString page_caption = Text(kPages.at(std::size_t(entry.page)).caption);
    Controls controls{entry.page, entry.family, {}, nullptr, nullptr, nullptr};
    // The captions are gathered before any label is made, because SharedFont takes the whole set
    // to give one font for all the rows.
    std::vector<LabelSpec> captions;
    for (const RowSpec& row : entry.rows) {
        captions.push_back(
            {row.label,
             {column.row_label.x, row.top, column.row_label.width, column.row_label.height},
             row.caption,
             kFormulaFont,
             Ground::kWhite});
    }
    const QFont caption_font = SharedFont(captions);
    for (std::size_t i = 0; i < entry.rows.size(); ++i) {
        const RowSpec& row = entry.rows[i];
        MakeLabel(page, captions[i], caption_font);
        QLineEdit* field = MakeEdit(
            page, row.edit,
            {column.row_edit.x, row.top, column.row_edit.width, column.row_edit.height}, row.text);
        // chopped(1) drops the caption's last character, so that "a=" would be spoken as "a"; a
        // caption must therefore not be empty.
        field->setAccessibleName(
            Text(kCoefficientName).arg(page_caption, Text(row.caption).chopped(1)));
        // Row order is the coefficients' order: Build sends the texts in it, and Show reads the
        // curve's coefficients by the same index.
        controls.coefficients.push_back(field);
    }
    QLabel* prompt =
        MakeLabel(page, {entry.prompt, column.prompt.box, column.prompt.text, column.prompt.font});
    QPalette blue = prompt->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    prompt->setPalette(blue);
    controls.colours = Place(new ColourBox(page), entry.colour_box, column.colour_box);
    // As the prompt's buddy the colour box gets the focus from the prompt's mnemonic, if its text
    // has one.
    prompt->setBuddy(controls.colours);
    auto* build = new QPushButton(build_icon_, Text(column.build_caption), page);
    build->setIconSize(kBuildGlyphCell);
    Place(build, entry.build_button, column.build_button);
    controls.build = build;
    controls.clear_before =
        Place(new QCheckBox(Text(column.clear_caption), page), entry.clear_box, column.clear_box);
    return controls;
}

void FamilyPages::Build(int page) {
    const auto found =
        std::find_if(families_.begin(), families_.end(),
                     [page](const Controls& controls) { return controls.page == page; });
    // A page that Fill was never given has no controls to read, so nothing is built.
    if (found == families_.end()) {
        return;
    }
    const Controls& controls = *found;
    std::vector<std::string> texts;
    for (const QLineEdit* edit : controls.coefficients) {
        // The texts go on as typed, empty ones too; nothing is parsed here, and a refusal comes
        // back from the document.
        texts.push_back(edit->text().toStdString());
    }
    const Rgb colour =
        editing_.ColourFor(controls.build, ResolveColour(controls.colours->SelectedColour()));
    // The clear box is read only for a new curve; a replacement goes to the row being edited.
    const BuildRefusal refusal =
        editing_.By(controls.build)
            ? document_.ReplaceWithFamily(editing_.Row(), controls.family, texts, separator_,
                                          colour)
            : document_.BuildFamily(controls.family, texts, separator_,
                                    controls.clear_before->isChecked(), colour);
    // A refusal holds a text only when the curve was not built or changed; an empty one means
    // success and shows no box.
    if (refusal) {
        dialogs_.ShowMessage(*refusal);
    }
}

// The first page of the curve's family is filled in, and its first coefficient is handed back with
// the page and its button.
std::optional<PageOfCurve> FamilyPages::Show(const Curve& curve) {
    for (const Controls& controls : families_) {
        if (controls.family == curve.source.family) {
            for (std::size_t i = 0; i < controls.coefficients.size(); ++i) {
                // Indexed by the page's edits, so the curve must hold at least as many
                // coefficients as its page has rows.
                controls.coefficients[i]->setText(
                    QString::fromStdString(NumberToText(curve.source.coefficients[i], separator_)));
            }
            SelectCurveColour(*controls.colours, curve.style.colour);
            return PageOfCurve{controls.page, controls.coefficients.front(), controls.build};
        }
    }
    // No page here belongs to the curve's family, and no edit has been touched.
    return std::nullopt;
}
