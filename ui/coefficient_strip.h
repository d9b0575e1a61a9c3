// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "plot/curve.h"
#include "plot/curve_knobs.h"

class Dialogs;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

// The selected curve's coefficients as a row each: its letter, a slider from -10 to 10 in steps
// of 0.1, its value in a field that takes any number text, and a button that plays it from the
// slider's one end to the other and back. It changes no curve itself: it says which value the
// pupil turned to, and the window changes the curve and shows it here again.
//
// Turning: a drag of the slider, the wheel over the slider or the field (0.1 a notch, with Shift
// 1, with Ctrl 0.01), Up and Down in the field (the same steps), or a value typed and Enter. A
// value beyond the slider widens its range to hold it, up to ±1000; a larger one puts the slider
// at its end. A knob that must stay above 0 has a slider from 0.1, takes no step to 0 or below,
// and a value typed there is refused with its page's message.
class CoefficientStrip final : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kRowHeight = 26;
    // Seconds from some fixed moment; the animation reads the time from it.
    using Clock = std::function<double()>;

    // A value refused is said through `dialogs`.
    explicit CoefficientStrip(Dialogs& dialogs, QWidget* parent = nullptr);

    // The curve's rows, with its values written with the separator; none for nullptr or a curve
    // without coefficients. The same curve again, or another with the same letters, keeps the
    // rows (and a drag in progress) and only shows the values; another curve stops a play.
    void ShowCurve(const Curve* curve, char separator);
    int Rows() const { return int(rows_.size()); }
    // Lays the rows out for as many as `knobs`, whichever curve it shows then: in one column or,
    // where that would leave less than `keep` of the `room` the strip is taken from, in two side
    // by side. Returns the height they take.
    int Reserve(std::size_t knobs, int room, int keep);

    // Stops a play, as another change of the plot does.
    void Stop();
    bool Playing() const { return playing_.has_value(); }
    // For a test: a clock of its own, and the play's next frame at once.
    void SetClock(Clock clock) { clock_ = std::move(clock); }
    void NextFrame();

  signals:
    // The pupil turned the knob to the value. `goes_on` when it continues the turn before it, as
    // the steps of one drag or one play do: those make one undo step.
    void Turned(const Knob& knob, double value, bool goes_on);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        Knob knob;
        double value = 0;
        QLabel* letter = nullptr;
        QSlider* slider = nullptr;
        QLineEdit* field = nullptr;
        QToolButton* play = nullptr;
        bool dragging = false;  // a drag has turned it since the slider was pressed
    };

    void BuildRows(const std::vector<Knob>& knobs);
    void PlaceRows();
    void ShowValue(Row& row);
    // By the pupil, or by the play's frames, which go on while it plays.
    void Turn(std::size_t row, double value, bool goes_on, bool played = false);
    // A step of the wheel or the keys.
    void Step(std::size_t row, double delta);
    void TypedValue(std::size_t row);
    void Play(std::size_t row, bool on);
    std::optional<std::size_t> RowOf(const QObject* control) const;

    std::vector<Row> rows_;
    int columns_ = 1;
    Dialogs& dialogs_;
    char separator_ = '.';
    std::optional<std::size_t> playing_;
    double play_start_value_ = 0;
    double play_start_time_ = 0;
    bool play_turned_ = false;
    QTimer frames_;
    Clock clock_;
    QElapsedTimer elapsed_;
    double wheel_rest_ = 0;  // a notch's share left over from fine wheels
};
