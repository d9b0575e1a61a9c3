// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/coefficient_strip.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calc/number_text.h"
#include "ui/catcher.h"
#include "ui/dialogs.h"

namespace {

// The slider counts tenths.
constexpr int kTenths = 10;
// The range a new slider starts with, in tenths: -100 to 100 stands for -10.0 to 10.0. ShowValue
// may widen it later.
constexpr int kLowest = -10 * kTenths;
constexpr int kHighest = 10 * kTenths;
// A knob that stays above 0 starts its slider here.
constexpr int kLowestPositive = 1;
// Far enough for any value a pupil turns; a larger one puts the slider at its end.
constexpr int kWidest = 1000 * kTenths;
constexpr int kLetterWidth = 18;
constexpr int kFieldWidth = 72;
constexpr int kNarrowFieldWidth = 56;  // in two columns
constexpr int kButtonWidth = 26;
constexpr int kGap = 4;
constexpr int kColumnGap = 8;
// Two columns are for a short room: their rows are closer.
constexpr int kPairedRowHeight = 24;
constexpr int kFrameMilliseconds = 16;
constexpr int kWheelNotch = 120;

// Where the slider shows the knob's value: the nearest tenth, within the widest range and, for a
// knob that stays above 0, not below the slider's start.
int TenthsOf(const Knob& knob, double value) {
    // NaN would pass through the clamp and has no nearest integer, so it counts as 0. A value of
    // 2.34 gives 23.4 and then 23; 5000 gives 50000 and is held at 10000.
    const double tenths = std::isnan(value) ? 0 : value * kTenths;
    const double lowest = knob.positive ? kLowestPositive : -kWidest;
    return int(std::lround(std::clamp(tenths, lowest, double(kWidest))));
}

// The distance from one row's top to the next. The controls are 22 high in both layouts, so 4
// pixels stay free between single rows and 2 between paired ones.
int RowHeight(int columns) {
    return columns > 1 ? kPairedRowHeight : CoefficientStrip::kRowHeight;
}

// A notch of the wheel, or a press of Up or Down: 0.1, with Shift 1, with Ctrl 0.01.
double StepFor(Qt::KeyboardModifiers modifiers) {
    // Shift is tested first, so with Shift and Ctrl held together the step is 1.
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        return 1;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        return 0.01;
    }
    return 0.1;
}

}  // namespace

CoefficientStrip::CoefficientStrip(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    setObjectName("CoefficientStrip");
    elapsed_.start();
    clock_ = [this] { return double(elapsed_.nsecsElapsed()) / 1e9; };
    // Only the interval is set here; Play starts the timer and Stop ends it.
    frames_.setInterval(kFrameMilliseconds);
    connect(&frames_, &QTimer::timeout, this, &CoefficientStrip::NextFrame);
}

void CoefficientStrip::ShowCurve(const Curve* curve, char separator) {
    separator_ = separator;
    // Without a curve there are no knobs, so the rows end up empty and the loop below never
    // dereferences the null pointer.
    const std::vector<Knob> knobs = curve ? KnobsOf(*curve) : std::vector<Knob>{};
    // The window answers Turned by showing the curve here again. Keeping the rows when the knobs
    // match, in number and order, spares the slider that is being dragged at that moment.
    const bool same = std::equal(knobs.begin(), knobs.end(), rows_.begin(), rows_.end(),
                                 [](const Knob& knob, const Row& row) { return knob == row.knob; });
    if (!same) {
        // Stop comes before the rebuild: playing_ is an index into the old rows, and Stop reaches
        // the play button through it.
        Stop();
        BuildRows(knobs);
    }
    for (Row& row : rows_) {
        row.value = KnobValue(*curve, row.knob);
        ShowValue(row);
    }
}

void CoefficientStrip::BuildRows(const std::vector<Knob>& knobs) {
    // Gone once the event that asked for new rows is over, and deaf to it meanwhile.
    for (const Row& row : rows_) {
        for (QWidget* control :
             {static_cast<QWidget*>(row.letter), static_cast<QWidget*>(row.slider),
              static_cast<QWidget*>(row.field), static_cast<QWidget*>(row.play)}) {
            // The handlers captured a row index, which would point into the new rows. Hiding a
            // field that has the focus can still emit editingFinished, so the connections go
            // first. The name is cleared so that a search by name finds the new control, and
            // deletion is put off because one of these controls may be the sender of the current
            // event.
            control->disconnect(this);
            control->removeEventFilter(this);
            control->setObjectName({});
            control->hide();
            control->deleteLater();
        }
    }
    rows_.clear();
    for (std::size_t i = 0; i < knobs.size(); ++i) {
        Row row{.knob = knobs[i]};
        const QString letter(QChar::fromLatin1(knobs[i].letter));
        row.letter = new QLabel(letter, this);
        row.slider = new QSlider(Qt::Horizontal, this);
        row.slider->setObjectName("CoefficientSlider_" + letter);
        row.slider->setAccessibleName("Коэффициент " + letter);
        // Set before valueChanged is connected: for a knob that stays above 0 the range moves the
        // slider from 0 to 1, and the handler would then look up a row that is not in rows_ yet.
        row.slider->setRange(knobs[i].positive ? kLowestPositive : kLowest, kHighest);
        row.slider->setPageStep(kTenths);
        row.field = new QLineEdit(this);
        row.field->setObjectName("CoefficientField_" + letter);
        row.field->setAccessibleName("Значение " + letter);
        row.letter->setBuddy(row.field);
        row.play = new QToolButton(this);
        row.play->setObjectName("CoefficientPlay_" + letter);
        row.play->setAccessibleName("Анимация " + letter);
        row.play->setToolTip("Анимация " + letter);
        row.play->setCheckable(true);
        row.play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        row.slider->installEventFilter(this);
        row.field->installEventFilter(this);

        connect(row.slider, &QSlider::sliderPressed, this,
                [this, i] { rows_[i].dragging = false; });
        connect(row.slider, &QSlider::valueChanged, this, [this, i](int tenths) {
            Row& turned = rows_[i];
            // The value may be finer than the slider shows. With 2.34 shown at 23, a signal for 23
            // leaves 2.34 as it is rather than rounding it to 2.3.
            if (TenthsOf(turned.knob, turned.value) == tenths) {
                return;  // shown, not turned
            }
            // The first change after a press starts a new turn and the later ones continue it. A
            // change made while the slider is not held down is a turn of its own and clears the
            // mark.
            const bool goes_on = turned.slider->isSliderDown() && turned.dragging;
            turned.dragging = turned.slider->isSliderDown();
            Turn(i, double(tenths) / kTenths, goes_on);
        });
        // Qt emits returnPressed before editingFinished, so the typed text is read before the
        // other handler can put the old value back.
        connect(row.field, &QLineEdit::returnPressed, this, [this, i] { TypedValue(i); });
        // Left without Enter, the field shows the value again.
        connect(row.field, &QLineEdit::editingFinished, this, [this, i] { ShowValue(rows_[i]); });
        connect(row.play, &QToolButton::toggled, this, [this, i](bool on) { Play(i, on); });
        for (QWidget* control :
             {static_cast<QWidget*>(row.letter), static_cast<QWidget*>(row.slider),
              static_cast<QWidget*>(row.field), static_cast<QWidget*>(row.play)}) {
            // A child added to a parent that is already visible stays hidden until it is shown.
            control->show();
        }
        rows_.push_back(row);
    }
    PlaceRows();
}

int CoefficientStrip::Reserve(std::size_t knobs, int room, int keep) {
    const auto height = [&](int columns) {
        // The number of rows is rounded up. Five knobs take 5 * 26 = 130 in one column; with a
        // room of 400 and 300 to keep, only 270 would be left, so they go in two columns, 3 * 24 =
        // 72 high. A single knob stays in one column, where a second would save nothing.
        return int((knobs + std::size_t(columns) - 1) / std::size_t(columns)) * RowHeight(columns);
    };
    const int columns = knobs > 1 && room - height(1) < keep ? 2 : 1;
    if (columns != columns_) {
        columns_ = columns;
        PlaceRows();
    }
    return height(columns);
}

void CoefficientStrip::PlaceRows() {
    const int column_width = (width() - (columns_ - 1) * kColumnGap) / columns_;
    const int field_width = columns_ > 1 ? kNarrowFieldWidth : kFieldWidth;
    // The slider takes what the fixed parts leave. At a width of 300 in one column that is 300 -
    // 18 - 72 - 26 - 12 = 172: the field then runs from 198 to 270 and the button starts at 274.
    const int slider_width = column_width - kLetterWidth - field_width - kButtonWidth - 3 * kGap;
    const int height = kRowHeight - 4;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // Rows fill from left to right, then down: in two columns the knobs 0 and 1 share the
        // first line and knob 2 starts the second.
        const int left = int(i % std::size_t(columns_)) * (column_width + kColumnGap);
        const int top = int(i / std::size_t(columns_)) * RowHeight(columns_);
        row.letter->setGeometry(left, top, kLetterWidth, height);
        row.slider->setGeometry(left + kLetterWidth + kGap, top, slider_width, height);
        row.field->setGeometry(left + kLetterWidth + slider_width + 2 * kGap, top, field_width,
                               height);
        row.play->setGeometry(left + column_width - kButtonWidth, top, kButtonWidth, height);
    }
}

void CoefficientStrip::ShowValue(Row& row) {
    // Changes of range and position made here must not come back through valueChanged as turns by
    // the pupil.
    const QSignalBlocker quiet(row.slider);
    const int tenths = TenthsOf(row.knob, row.value);
    // A value beyond the slider widens it; the range never narrows while the rows stay.
    row.slider->setRange(std::min(row.slider->minimum(), tenths),
                         std::max(row.slider->maximum(), tenths));
    // A slider held by the mouse is left where the pointer has it.
    if (!row.slider->isSliderDown()) {
        row.slider->setValue(tenths);
    }
    // Text being typed is not overwritten while the field has the focus, for instance when a play
    // changes the value meanwhile.
    if (!row.field->hasFocus() || !row.field->isModified()) {
        row.field->setText(QString::fromStdString(NumberToText(row.value, separator_)));
        row.field->setModified(false);
    }
}

void CoefficientStrip::Turn(std::size_t row, double value, bool goes_on, bool played) {
    if (playing_ && !played) {
        Stop();  // the pupil took a knob
    }
    // The row holds and shows the new value before the signal goes out. The signal comes last
    // because its receiver may call ShowCurve, which can replace the rows.
    rows_[row].value = value;
    ShowValue(rows_[row]);
    emit Turned(rows_[row].knob, value, goes_on);
}

void CoefficientStrip::Step(std::size_t row, double delta) {
    const double now = rows_[row].value;
    // The leading colons pick the free function; the signal of the same name would hide it.
    double value = ::Turned(now, delta);
    // A step past what the knob may take stops at the slider's start, or below it goes no further.
    if (KnobRefusal(rows_[row].knob, value)) {
        // At 0.3 a step of -1 is refused and stops at 0.1. At 0.05, typed earlier, a step of -0.1
        // stays at 0.05, which equals the present value, so no turn is reported.
        value = std::min(now, double(kLowestPositive) / kTenths);
    }
    if (value != now) {
        Turn(row, value, false);
    }
}

void CoefficientStrip::TypedValue(std::size_t row) {
    RunCaught(dialogs_, [&] {
        const double value = TextToNumber(rows_[row].field->text().toStdString(), separator_);
        // ShowValue skips a focused field marked as modified, so the mark is cleared first; then a
        // refused value is replaced by the old one and an accepted one is rewritten in the usual
        // form. If reading the number throws, the mark stays.
        rows_[row].field->setModified(false);
        if (const std::optional<std::string> refusal = KnobRefusal(rows_[row].knob, value)) {
            ShowValue(rows_[row]);  // the curve stays as it was
            dialogs_.ShowMessage(*refusal);
            return;
        }
        Turn(row, value, false);
    });
}

std::optional<std::size_t> CoefficientStrip::RowOf(const QObject* control) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].slider == control || rows_[i].field == control) {
            return i;
        }
    }
    return std::nullopt;
}

bool CoefficientStrip::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<std::size_t> row = RowOf(watched);
    if (!row) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // Some desktops turn a wheel with Shift into a sideways one.
        const QPoint angle = wheel->angleDelta();
        // Fine wheels send parts of a notch, which add up here: two events of 60 make one step,
        // and one of 300 makes two and leaves 0.5. Truncation toward zero treats both directions
        // alike.
        wheel_rest_ += double(angle.y() != 0 ? angle.y() : angle.x()) / kWheelNotch;
        const double notches = std::trunc(wheel_rest_);
        wheel_rest_ -= notches;
        if (notches != 0) {
            Step(*row, notches * StepFor(wheel->modifiers()));
        }
        // Taken even when no whole notch has gathered, so that the slider does not also move by
        // its own wheel handling.
        return true;
    }
    // Only the field's keys are handled here; the slider has its own arrow keys.
    if (event->type() == QEvent::KeyPress && watched == rows_[*row].field) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const double sign = key->key() == Qt::Key_Up ? 1 : -1;
            Step(*row, sign * StepFor(key->modifiers()));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CoefficientStrip::Play(std::size_t row, bool on) {
    if (!on) {
        // A button released on a row that is not playing changes nothing.
        if (playing_ == row) {
            Stop();
        }
        return;
    }
    if (playing_ && playing_ != row) {
        // The other row is stopped while playing_ still names it, so that its button pops up
        // again.
        Stop();
    }
    playing_ = row;
    rows_[row].play->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    play_start_value_ = rows_[row].value;
    play_start_time_ = clock_();
    play_turned_ = false;
    frames_.start();
}

void CoefficientStrip::NextFrame() {
    if (!playing_) {
        return;
    }
    const Row& row = rows_[*playing_];
    // The value follows from the time elapsed since the start, not from a count of frames, so late
    // frames do not slow the play.
    const double value =
        SweptValue(play_start_value_, double(row.slider->minimum()) / kTenths,
                   double(row.slider->maximum()) / kTenths, clock_() - play_start_time_);
    if (value != row.value) {
        // The exchange yields false for the first change of a play and true afterwards, so the
        // whole play continues one turn.
        Turn(*playing_, value, std::exchange(play_turned_, true), true);
    }
}

void CoefficientStrip::Stop() {
    frames_.stop();
    if (!playing_) {
        return;
    }
    QToolButton* button = rows_[*playing_].play;
    playing_.reset();
    // Unchecking the button would otherwise emit toggled and call Play again.
    const QSignalBlocker quiet(button);
    button->setChecked(false);
    button->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}
