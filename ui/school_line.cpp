// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/school_line.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <limits>
#include <utility>

#include "calc/expression_separator.h"
#include "expr/relation_text.h"
#include "expr/school_reading.h"
#include "plot/curve_formula.h"
#include "plot/curve_function.h"
#include "plot/expression_curve.h"
#include "ui/curve_editing.h"
#include "ui/decimal_separator_source.h"
#include "ui/dialogs.h"
#include "ui/handbook_pages.h"
#include "ui/handbook_window.h"
#include "ui/plot_document.h"
#include "ui/reading_note_label.h"
#include "ui/wiring.h"

namespace {

// The line's controls in the curve list's room, 368 pixels wide from x = 416.
struct LineLayout {
    int x = 416;
    int width = 368;
    int height = 21;
    int caption_width = 26;
    int colour_width = 21;
    int build_width = 104;
    int help_width = 21;
    int gap = 4;    // between the controls
    int below = 2;  // under the line and under its note
};
constexpr LineLayout kLine;

// Colours far apart on the white plot, one new curve after another.
constexpr std::array<Rgb, 8> kPalette = {
    MakeRgb(255, 0, 0), MakeRgb(0, 0, 255),   MakeRgb(0, 128, 0),   MakeRgb(128, 0, 128),
    MakeRgb(128, 0, 0), MakeRgb(0, 128, 128), MakeRgb(128, 128, 0), MakeRgb(0, 0, 0),
};

// Matched to kPalette by index: a colour moved or replaced there needs its name changed here. The
// size is taken from the palette, so one name too many does not compile, while one too few would
// leave a null pointer.
constexpr std::array<const char*, kPalette.size()> kPaletteNames = {
    "красный", "синий", "зелёный", "фиолетовый", "бордовый", "бирюзовый", "оливковый", "чёрный",
};

QColor ToQColor(Rgb rgb) {
    return QColor::fromRgb(rgb);
}

// A position in the UTF-8 text as one in the field's text.
int FieldPosition(const std::string& text, std::size_t byte) {
    // Bytes and field positions part at any character outside ASCII. In "x − 1" the minus takes
    // three bytes, so byte 5, just after it, is position 3 in the field. A byte past the end
    // counts as the end.
    return int(QString::fromUtf8(text.data(), qsizetype(std::min(byte, text.size()))).size());
}

}  // namespace

SchoolLine::SchoolLine(PlotDocument& document, const DecimalSeparatorSource& separator,
                       Dialogs& dialogs, CurveEditing& editing, const Wiring& wire, QWidget* client,
                       std::function<void()> replace, QObject* parent)
    : QObject(parent),
      document_(document),
      separator_(separator),
      dialogs_(dialogs),
      editing_(editing),
      replace_(std::move(replace)) {
    caption_ = new QLabel(QStringLiteral("y ="), client);
    caption_->setObjectName("SchoolCaption");
    field_ = new QLineEdit(client);
    field_->setObjectName("SchoolField");
    // The line edit's own limit of 32767 characters would cut a pasted text silently.
    field_->setMaxLength(std::numeric_limits<int>::max());
    field_->setAccessibleName(QStringLiteral("Функция y от x"));
    field_->setPlaceholderText(QStringLiteral("например, 2sin(x − π/3) + 1"));
    caption_->setBuddy(field_);
    colour_ = new QToolButton(client);
    colour_->setObjectName("SchoolColourButton");
    colour_->setAccessibleDescription(QStringLiteral("Щелчок — следующий цвет"));
    build_ = new QPushButton(QStringLiteral("Построить"), client);
    build_->setObjectName("SchoolBuildButton");
    build_->setAccessibleName(QStringLiteral("Построить график функции"));
    build_->setAutoDefault(false);
    help_ = new QPushButton(QStringLiteral("?"), client);
    help_->setObjectName("SchoolHelpButton");
    help_->setAccessibleName(QStringLiteral("Как набирать функцию"));
    help_->setAccessibleDescription(
        QStringLiteral("Краткая справка; F1 в поле открывает страницу справки о записи функций"));
    help_->setAutoDefault(false);
    note_ = MakeReadingNoteLabel(client);
    note_->setObjectName("SchoolNote");
    note_->hide();
    // The caption is left out, as it takes no focus; its buddy is the field.
    controls_ = {field_, colour_, build_, help_};

    wire(build_, &QPushButton::clicked, this, [this] { Build(); });
    wire(field_, &QLineEdit::returnPressed, this, [this] { Build(); });
    wire(help_, &QPushButton::clicked, this, [this] { ShowHelp(); });
    field_->installEventFilter(this);
    wire(colour_, &QToolButton::clicked, this, [this] {
        // Steps through the palette and comes back to the first colour after the last. The swatch
        // is redrawn before the editing is told, and both use the new index.
        palette_index_ = (palette_index_ + 1) % kPalette.size();
        ShowColour();
        editing_.ColourPicked(build_, kPalette[palette_index_]);
    });
    connect(field_, &QLineEdit::textChanged, this, [this] {
        // Must be cleared before ShowNote, which returns at once while it is set. Any edit of the
        // text thus ends a refusal and brings the grey note back, or no note.
        refused_ = false;
        ShowNote();
    });
    ShowColour();
}

int SchoolLine::Place(int top, bool shown) {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{caption_, field_, colour_, build_, help_}) {
        widget->setVisible(shown);
    }
    // The note is not among the widgets hidden above, so it is hidden here. Nothing takes any
    // height then, and what follows goes at `top` itself.
    if (!shown) {
        note_->hide();
        return top;
    }
    int x = kLine.x;
    const auto put = [&](QWidget* widget, int width) {
        widget->setGeometry(x, top, width, kLine.height);
        x += width + kLine.gap;
    };
    // The field gets what the fixed controls and the four gaps leave: 368 − 26 − 21 − 104 − 21 −
    // 16 = 180. The five controls then start at 416, 446, 630, 655 and 763, and the last ends at
    // 784, the room's right edge. A wider control narrows the field.
    const int field_width = kLine.width - kLine.caption_width - kLine.colour_width -
                            kLine.build_width - kLine.help_width - 4 * kLine.gap;
    put(caption_, kLine.caption_width);
    put(field_, field_width);
    put(colour_, kLine.colour_width);
    put(build_, kLine.build_width);
    put(help_, kLine.help_width);
    int below = top + kLine.height + kLine.below;
    if (!note_->text().isEmpty()) {
        // The height is asked for the width the label is about to get, as a wrapped note grows
        // downwards. Without a note the result is top + 23; a note of height h makes it top + 23 +
        // h + 2.
        const int height = note_->heightForWidth(kLine.width);
        note_->setGeometry(kLine.x, below, kLine.width, height);
        below += height + kLine.below;
    }
    note_->setVisible(!note_->text().isEmpty());
    return below;
}

void SchoolLine::ShowColour() {
    QPixmap swatch(13, 13);
    swatch.fill(ToQColor(kPalette[palette_index_]));
    colour_->setIcon(QIcon(swatch));
    // The icon alone says nothing to a screen reader, so the colour's name goes with each change
    // of the swatch.
    colour_->setAccessibleName(
        QStringLiteral("Цвет графика: %1").arg(QString::fromUtf8(kPaletteNames[palette_index_])));
}

void SchoolLine::ShowNote() {
    // A refusal stays in view until the text is edited; a note must not replace it before that.
    if (refused_) {
        return;
    }
    // Only the note is used here. A refusal in the reading is passed over, so a half-typed formula
    // is not called wrong before Build.
    const SchoolReading reading = ReadSchoolText(field_->text().toStdString(), separator_.Value());
    const QString note = reading.note ? QString::fromStdString(reading.note->message) : QString();
    QPalette grey = note_->palette();
    grey.setColor(QPalette::WindowText, QColor(0x5F, 0x5F, 0x5F));
    note_->setPalette(grey);
    field_->setAccessibleDescription(note);
    // The layout is done again only when the message differs, not at each key. The palette is set
    // above in either case, so the dark red of a refusal goes even if the words stay the same.
    if (note != note_->text()) {
        note_->setText(note);
        replace_();
    }
}

void SchoolLine::Refuse(const QString& message, int start, int length) {
    // Set here and cleared by the field's textChanged. Nothing below changes the field's text,
    // only its focus, selection or cursor, so the refusal does not lift itself.
    refused_ = true;
    QPalette dark_red = note_->palette();
    dark_red.setColor(QPalette::WindowText, QColor(0xA0, 0x00, 0x00));
    note_->setPalette(dark_red);
    note_->setText(message);
    field_->setAccessibleDescription(message);
    replace_();
    field_->setFocus();
    // A place without length has nothing to select, so the cursor alone marks it.
    if (length > 0) {
        field_->setSelection(start, length);
    } else {
        field_->setCursorPosition(start);
    }
}

void SchoolLine::Build() {
    const std::string typed = field_->text().toStdString();
    // So long a text is not drawn at all: nothing is built of it.
    if (typed.size() > ExpressionCurve::kMaxTextLength) {
        Refuse(QStringLiteral("Формула длиннее %1 знаков: график такой формулы не строится")
                   .arg(ExpressionCurve::kMaxTextLength),
               0, int(field_->text().size()));
        return;
    }
    // A text with a relation sign is an equation or an inequality, each side a school text.
    const bool relation = HasRelationSign(typed);
    if (relation) {
        // This check comes first because the cut below is dereferenced without a test of its own.
        // Its error carries no place in the text, so the cursor goes to the end and nothing is
        // selected.
        if (const std::string error = RelationError(typed); !error.empty()) {
            Refuse(QString::fromStdString(error), FieldPosition(typed, typed.size()), 0);
            return;
        }
        const RelationText cut = *CutRelation(typed);
        for (const std::string* side : {&cut.left, &cut.right}) {
            // With in_y set, the left side is not read as a school text; only the right one is
            // checked.
            if (cut.in_y && side == &cut.left) {
                continue;
            }
            const SchoolReading reading = ReadSchoolText(*side, separator_.Value());
            if (reading.refusal) {
                // The side's place in the whole text.
                const std::size_t offset =
                    side == &cut.left ? typed.find(*side) : typed.rfind(*side);
                const SchoolPlace& place = reading.refusal->place;
                const int start = FieldPosition(typed, offset + place.start);
                Refuse(QString::fromStdString(reading.refusal->message), start,
                       FieldPosition(typed, offset + place.start + place.length) - start);
                return;
            }
        }
    }
    // A relation's sides have been read above. An empty reading has no refusal, so a relation
    // passes the check below.
    const SchoolReading reading =
        relation ? SchoolReading{} : ReadSchoolText(typed, separator_.Value());
    if (reading.refusal) {
        const SchoolPlace& place = reading.refusal->place;
        // The place is in bytes and the field counts its own characters, so both ends are
        // converted and the length is their difference. A refused "√" is three bytes long but
        // selects one character.
        const int start = FieldPosition(typed, place.start);
        Refuse(QString::fromStdString(reading.refusal->message), start,
               FieldPosition(typed, place.start + place.length) - start);
        return;
    }
    Curve curve;
    curve.source.family = relation ? Family::Relation : Family::Function;
    // Kept with one fixed separator whatever the user's is; Show puts the current one back when
    // the text returns to the field.
    curve.source.expression = WithDecimalSeparator(typed, kKeptDecimalSeparator);
    curve.style.colour = editing_.ColourFor(build_, kPalette[palette_index_]);
    // Works on the source alone, so the family and the expression have to be set before it.
    ReadCurveText(curve.source);
    if (editing_.By(build_)) {
        const int row = editing_.Row();
        // A reference into the document's own list: what is needed from it is copied into `curve`
        // before ChangeCurve is called.
        const Curve& old = document_.Curves()[std::size_t(row)];
        // Replaces the colour set above, so building an edited curve again leaves its look as it
        // was. The return below also keeps the palette where it is: only a new curve uses up a
        // colour.
        curve.style = old.style;
        // The parameters it still uses keep their values.
        if (old.source.family == curve.source.family) {
            curve.source.parameters = old.source.parameters;
        }
        document_.ChangeCurve(row, curve, false);
        return;
    }
    palette_index_ = (palette_index_ + 1) % kPalette.size();
    ShowColour();
    document_.AddCurve(curve);
}

std::optional<PageOfCurve> SchoolLine::Show(const Curve& curve) {
    if (curve.source.family != Family::Function && curve.source.family != Family::Relation) {
        return std::nullopt;
    }
    // A changed text sends textChanged, which lifts a refusal left from earlier typing and shows
    // the note for this text.
    field_->setText(QString::fromStdString(TypedExpression(curve, separator_.Value())));
    return PageOfCurve{-1, field_, build_};
}

QString SchoolLine::HelpText(char separator) {
    const QString half = separator == ',' ? QStringLiteral("0,5") : QStringLiteral("0.5");
    // The one arg fills each %1, so a comma gives "0,5x" in the first example and "log_0,5 x" in
    // the logarithm's.
    return QStringLiteral(
               "Функция набирается после «y =», как в учебнике:\n"
               "\n"
               "числа и x: 2x + 1, %1x; умножение можно не писать: 2(x + 1), x sin x\n"
               "степень: x^2 или x², 2^x, e^x (e — число e)\n"
               "корень: sqrt(x), √x или @x; кубический: cbrt(x) или ∛x\n"
               "модуль: |x − 2| или abs(x − 2)\n"
               "sin, cos, tg (tan), ctg (cot): 2sin(x − pi/3) + 1\n"
               "arcsin, arccos, arctg (arctan), arcctg (arccot): arctg 2x\n"
               "ln, lg, exp: ln(x + 1), lg x, exp(−x)\n"
               "логарифм по основанию: log_2 x, log_(1/3) x, log_%1 x\n"
               "число π: pi или π\n"
               "параметры с ползунками: a, b, c, k: a(x − b)² + c\n"
               "уравнение или неравенство: x^2 − 4 > 0, |x − 1| <= 2, y >= x²\n"
               "\n"
               "Функция без скобок берёт произведение за ней: sin 2x — это sin(2x), "
               "sin x/2 — это (sin x)/2. 1/2x читается как (1/2)·x; для 1/(2x) поставьте скобки. "
               "Углы — в радианах.")
        .arg(half);
}

// F1 in the field is the handbook's page on the notation rather than the window's first page:
// taken before the window's shortcut sees it.
bool SchoolLine::eventFilter(QObject* watched, QEvent* event) {
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched == field_ && key) {
        const auto* pressed = static_cast<QKeyEvent*>(event);
        // F1 with a modifier is passed on like any other key.
        if (pressed->key() == Qt::Key_F1 && pressed->modifiers() == Qt::NoModifier) {
            // Accepting the ShortcutOverride makes Qt send F1 to the field as a key press instead
            // of running a shortcut. The press that follows opens the page, so one stroke opens it
            // once.
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                HandbookWindow::Open(*field_, QString::fromLatin1(kHandbookNotation));
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SchoolLine::ShowHelp() {
    dialogs_.ShowMessage(HelpText(separator_.Value()).toStdString());
}
