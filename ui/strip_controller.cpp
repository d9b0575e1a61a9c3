// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/strip_controller.h"

#include <QListView>
#include <QScopedValueRollback>

#include "plot/curve_knobs.h"
#include "ui/coefficient_strip.h"
#include "ui/decimal_separator_source.h"
#include "ui/main_window_layout.h"
#include "ui/plot_document.h"
#include "ui/wiring.h"

StripController::StripController(PlotDocument& document, const DecimalSeparatorSource& separator,
                                 const Wiring& wire, CoefficientStrip* strip, QListView* list,
                                 QObject* parent)
    : QObject(parent),
      document_(document),
      separator_(separator.Value()),
      strip_(strip),
      list_(list),
      top_(kCurveList.list.y) {
    connect(&separator, &DecimalSeparatorSource::Changed, this,
            [this](char value) { separator_ = value; });
    wire(strip_, &CoefficientStrip::Turned, this,
         [this](const Knob& knob, double value, bool goes_on) { Turned(knob, value, goes_on); });
}

void StripController::Place(int top) {
    top_ = top;
    const Box& list = kCurveList.list;
    const int bottom = list.y + list.height;
    // The strip's room holds the most coefficients of any curve in the list, so that another row
    // selected moves no row from under the pointer; the list keeps room for a few rows.
    constexpr int kRowsKept = 4;
    const int kept = kRowsKept * list_->sizeHintForRow(0) + 2 * list_->frameWidth() + 2;
    const bool listed = list_->isVisibleTo(list_->parentWidget());
    const int strip = strip_->Reserve(listed ? knobs_ : 0, bottom - top, kept);
    strip_->setGeometry(list.x, bottom - strip, list.width, strip);
    list_->setGeometry(list.x, top, list.width, bottom - strip - (strip ? 2 : 0) - top);
    list_->scrollTo(list_->currentIndex());  // the selected row stays in sight
}

void StripController::Reserve() {
    knobs_ = MostKnobs(document_.Curves());
    Place(top_);
}

void StripController::CurvesChanged() {
    strip_->Stop();
    Reserve();
    Show();
}

void StripController::CurveChanged() {
    if (!turning_) {
        strip_->Stop();  // a change from the page or its colour list ends a play
        Reserve();       // which may give the curve other coefficients
    }
}

void StripController::CurveSelected(int row, int before) {
    if (row != before) {
        strip_->Stop();
    }
    Show();
}

void StripController::Show() {
    const int row = list_->currentIndex().row();
    const std::vector<Curve>& curves = document_.Curves();
    const Curve* curve = row >= 0 && row < int(curves.size()) ? &curves[std::size_t(row)] : nullptr;
    strip_->ShowCurve(curve, separator_);
    strip_->setVisible(list_->isVisibleTo(list_->parentWidget()) && strip_->Rows() > 0);
}

void StripController::Turned(const Knob& knob, double value, bool goes_on) {
    const int row = list_->currentIndex().row();
    if (row < 0 || row >= int(document_.Curves().size())) {
        return;
    }
    Curve curve = document_.Curves()[std::size_t(row)];
    SetKnob(curve, knob, value);
    const QScopedValueRollback turning(turning_, true);
    document_.ChangeCurve(row, curve, goes_on);
}
