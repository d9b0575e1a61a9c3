// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/families.h"

// The fixed frame as the window sets it up, centred on the layer.
class PlotFixture {
  protected:
    PlotFixture() {
        SetupPlotFrame(plot.frame, {"-10", "10", "-10", "10"}, '.', DrawingLayer::kWidth,
                       DrawingLayer::kHeight);
        CentreOnLayer(plot.frame, DrawingLayer::kWidth, DrawingLayer::kHeight);
    }

    Plot plot;
};
