#pragma once

#include "calc/number_text.h"
#include "plot/families.h"

// The fixed frame as the window sets it up, centred on the layer; the decimal separator is put
// back after each test.
class PlotFixture {
  protected:
    PlotFixture() : saved_separator_(DecimalSeparator()) {
        SetDecimalSeparator('.');
        SetupPlotFrame(plot.frame, {"-10", "10", "-10", "10"}, DrawingLayer::kWidth,
                       DrawingLayer::kHeight);
        CentreOnLayer(plot.frame, DrawingLayer::kWidth, DrawingLayer::kHeight);
    }
    ~PlotFixture() { SetDecimalSeparator(saved_separator_); }

    Plot plot;

  private:
    char saved_separator_;
};
