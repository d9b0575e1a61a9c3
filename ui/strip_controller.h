// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <cstddef>

class CoefficientStrip;
class DecimalSeparatorSource;
class PlotDocument;
class QListView;
class Wiring;
struct Knob;

// The coefficient strip below the curve list: the selected curve's knobs, which change it as
// they turn, in a room that the list gives up for them.
class StripController final : public QObject {
    Q_OBJECT

  public:
    StripController(PlotDocument& document, const DecimalSeparatorSource& separator,
                    const Wiring& wire, CoefficientStrip* strip, QListView* list, QObject* parent);

    // The list and the strip share the room from `top` down to the list's bottom.
    void Place(int top);
    // After any change of the list: the room follows the curves it has, and a play ends.
    void CurvesChanged();
    // One curve changed in place; a change other than the strip's own ends a play.
    void CurveChanged();
    // Another row selected (-1 for none) in place of `before`.
    void CurveSelected(int row, int before);
    // The selected curve's coefficients in the room.
    void Show();

  private:
    // The room holds the most coefficients of any curve of the list.
    void Reserve();
    void Turned(const Knob& knob, double value, bool goes_on);

    PlotDocument& document_;
    char separator_;
    CoefficientStrip* strip_;
    QListView* list_;
    std::size_t knobs_ = 0;  // the most coefficients of a curve in the list
    int top_;
    bool turning_ = false;  // while the strip changes a curve
};
