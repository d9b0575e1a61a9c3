/*
 * Builds a row of controls for each coefficient and makes one signal, Turned, out of the ways to
 * change it. Slider moves, wheel notches, arrow keys, typed text and animation frames end in Turn,
 * which stores the value in its row, shows it and emits. Rows are known by index: the connections
 * capture it and playing_ holds it, so a play is stopped before BuildRows replaces the rows and
 * their connections. ShowCurve is the way back in, refreshing the values in place while the knobs
 * stay the same.
 */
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
#include <climits>
#include <cmath>
#include <utility>

#include "calc/number_text.h"
#include "ui/catcher.h"

namespace {

// The slider counts tenths.
constexpr int kTenths = 10;
constexpr int kLowest = -10 * kTenths;
constexpr int kHighest = 10 * kTenths;
constexpr int kLetterWidth = 18;
constexpr int kFieldWidth = 72;
constexpr int kButtonWidth = 26;
constexpr int kGap = 4;
constexpr int kFrameMilliseconds = 16;
constexpr int kWheelNotch = 120;

// Rounds to the nearest slider position: 1.26 gives 13. The clamp to half the int range keeps the
// cast from overflowing.
int TenthsOf(double value) {
    return int(std::clamp(std::lround(value * kTenths), long(INT_MIN / 2), long(INT_MAX / 2)));
}

// A notch of the wheel, or a press of Up or Down: 0.1, with Shift 1, with Ctrl 0.01.
double StepFor(Qt::KeyboardModifiers modifiers) {
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        return 1;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        return 0.01;
    }
    return 0.1;
}

}  // namespace

CoefficientStrip::CoefficientStrip(QWidget* parent) : QWidget(parent) {
    setObjectName("CoefficientStrip");
    elapsed_.start();
    clock_ = [this] { return double(elapsed_.nsecsElapsed()) / 1e9; };
    frames_.setInterval(kFrameMilliseconds);
    connect(&frames_, &QTimer::timeout, this, &CoefficientStrip::NextFrame);
}

void CoefficientStrip::ShowCurve(const Curve* curve, char separator) {
    separator_ = separator;
    const std::vector<Knob> knobs = curve ? KnobsOf(*curve) : std::vector<Knob>{};
    const bool same = std::equal(knobs.begin(), knobs.end(), rows_.begin(), rows_.end(),
                                 [](const Knob& knob, const Row& row) { return knob == row.knob; });
    if (!same) {
        // Stop reaches the playing button through rows_, so it has to come before the rows are
        // replaced.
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
            // Hiding a field that has the focus can emit editingFinished, whose handler indexes
            // rows_, so the connections are cut first.
            control->disconnect(this);
            control->removeEventFilter(this);
            // The old control remains a child until its deletion, and a lookup by name must not
            // find it in place of the new one.
            control->setObjectName({});
            control->hide();
            control->deleteLater();
        }
    }
    rows_.clear();
    // The slider takes what the fixed parts leave of the width at this moment: of 300 pixels, 300
    // - 18 - 72 - 26 - 12 = 172.
    const int slider_width = width() - kLetterWidth - kFieldWidth - kButtonWidth - 3 * kGap;
    for (std::size_t i = 0; i < knobs.size(); ++i) {
        Row row{.knob = knobs[i]};
        const QString letter(QChar::fromLatin1(knobs[i].letter));
        const int top = int(i) * kRowHeight;
        const int height = kRowHeight - 4;
        row.letter = new QLabel(letter, this);
        row.letter->setGeometry(0, top, kLetterWidth, height);
        row.slider = new QSlider(Qt::Horizontal, this);
        row.slider->setObjectName("CoefficientSlider_" + letter);
        row.slider->setAccessibleName("Коэффициент " + letter);
        row.slider->setRange(kLowest, kHighest);
        row.slider->setPageStep(kTenths);
        row.slider->setGeometry(kLetterWidth + kGap, top, slider_width, height);
        row.field = new QLineEdit(this);
        row.field->setObjectName("CoefficientField_" + letter);
        row.field->setAccessibleName("Значение " + letter);
        row.field->setGeometry(kLetterWidth + slider_width + 2 * kGap, top, kFieldWidth, height);
        row.letter->setBuddy(row.field);
        row.play = new QToolButton(this);
        row.play->setObjectName("CoefficientPlay_" + letter);
        row.play->setAccessibleName("Анимация " + letter);
        row.play->setToolTip("Анимация " + letter);
        row.play->setCheckable(true);
        row.play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
        row.play->setGeometry(width() - kButtonWidth, top, kButtonWidth, height);
        row.slider->installEventFilter(this);
        row.field->installEventFilter(this);

        // Each press starts afresh, so the first step of a second drag does not join the first
        // drag's undo step.
        connect(row.slider, &QSlider::sliderPressed, this,
                [this, i] { rows_[i].dragging = false; });
        connect(row.slider, &QSlider::valueChanged, this, [this, i](int tenths) {
            Row& turned = rows_[i];
            if (TenthsOf(turned.value) == tenths) {
                return;  // shown, not turned
            }
            // The first step of a drag finds dragging false and reports a new turn; the later ones
            // continue it. A step made without holding the slider is a new turn each time.
            const bool goes_on = turned.slider->isSliderDown() && turned.dragging;
            turned.dragging = turned.slider->isSliderDown();
            // Comes last, since a listener may answer through ShowCurve and replace the rows,
            // leaving turned dangling.
            Turn(i, double(tenths) / kTenths, goes_on);
        });
        connect(row.field, &QLineEdit::returnPressed, this, [this, i] { TypedValue(i); });
        // Left without Enter, the field shows the value again.
        connect(row.field, &QLineEdit::editingFinished, this, [this, i] { ShowValue(rows_[i]); });
        connect(row.play, &QToolButton::toggled, this, [this, i](bool on) { Play(i, on); });
        for (QWidget* control :
             {static_cast<QWidget*>(row.letter), static_cast<QWidget*>(row.slider),
              static_cast<QWidget*>(row.field), static_cast<QWidget*>(row.play)}) {
            control->show();
        }
        rows_.push_back(row);
    }
}

void CoefficientStrip::ShowValue(Row& row) {
    // Values set from code raise no valueChanged, so showing one is not taken for a turn.
    const QSignalBlocker quiet(row.slider);
    const int tenths = TenthsOf(row.value);
    // A value beyond the slider widens it; the range never narrows while the rows stay.
    row.slider->setRange(std::min(row.slider->minimum(), tenths),
                         std::max(row.slider->maximum(), tenths));
    if (!row.slider->isSliderDown()) {
        row.slider->setValue(tenths);
    }
    // Text being typed survives a refresh: the field is rewritten only when it has no focus or no
    // edits.
    if (!row.field->hasFocus() || !row.field->isModified()) {
        row.field->setText(QString::fromStdString(NumberToText(row.value, separator_)));
        row.field->setModified(false);
    }
}

void CoefficientStrip::Turn(std::size_t row, double value, bool goes_on, bool played) {
    if (playing_ && !played) {
        Stop();  // the pupil took a knob
    }
    rows_[row].value = value;
    ShowValue(rows_[row]);
    emit Turned(rows_[row].knob, value, goes_on);
}

// If TextToNumber throws, the field stays modified, so ShowValue leaves the text for correction
// while the field has the focus. On success the mark is cleared first, which lets Turn rewrite the
// text from the number.
void CoefficientStrip::TypedValue(std::size_t row) {
    RunCaught([&] {
        const double value = TextToNumber(rows_[row].field->text().toStdString(), separator_);
        rows_[row].field->setModified(false);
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
        // Fine wheels send parts of a notch: of four events of 30, only the fourth completes 120
        // and turns the value. Truncation toward zero treats both directions alike, and the
        // remainder waits in wheel_rest_.
        wheel_rest_ += double(angle.y() != 0 ? angle.y() : angle.x()) / kWheelNotch;
        const double notches = std::trunc(wheel_rest_);
        wheel_rest_ -= notches;
        if (notches != 0) {
            // The leading :: names the free function; the plain name here would be the signal.
            Turn(*row, ::Turned(rows_[*row].value, notches * StepFor(wheel->modifiers())), false);
        }
        // Eaten even when no whole notch came of it, or the slider would also move by its own
        // wheel handling.
        return true;
    }
    if (event->type() == QEvent::KeyPress && watched == rows_[*row].field) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const double sign = key->key() == Qt::Key_Up ? 1 : -1;
            Turn(*row, ::Turned(rows_[*row].value, sign * StepFor(key->modifiers())), false);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CoefficientStrip::Play(std::size_t row, bool on) {
    if (!on) {
        if (playing_ == row) {
            Stop();
        }
        return;
    }
    if (playing_ && playing_ != row) {
        Stop();
    }
    playing_ = row;
    rows_[row].play->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    play_start_value_ = rows_[row].value;
    play_start_time_ = clock_();
    // The first frame that changes the value starts a new turn; the ones after it continue it.
    play_turned_ = false;
    frames_.start();
}

void CoefficientStrip::NextFrame() {
    if (!playing_) {
        return;
    }
    const Row& row = rows_[*playing_];
    // The value comes from the elapsed time, not from a count of frames, so a late frame lands
    // where the play has got to by then.
    const double value =
        SweptValue(play_start_value_, double(row.slider->minimum()) / kTenths,
                   double(row.slider->maximum()) / kTenths, clock_() - play_start_time_);
    if (value != row.value) {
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
    // Otherwise setChecked would emit toggled and re-enter Play.
    const QSignalBlocker quiet(button);
    button->setChecked(false);
    button->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
}
