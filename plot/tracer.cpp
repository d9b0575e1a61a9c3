// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/tracer.h"

#include <cmath>

#include "calc/errors.h"

namespace {

// PenDown is false whenever no trace runs, also when an error ends one.
class PenUpOnExit {
  public:
    explicit PenUpOnExit(TracerState& tracer) : tracer_(tracer) {}
    ~PenUpOnExit() { tracer_.PenDown = false; }
    PenUpOnExit(const PenUpOnExit&) = delete;
    PenUpOnExit& operator=(const PenUpOnExit&) = delete;

  private:
    TracerState& tracer_;
};

// A value beyond the double range becomes an infinity of its sign: out of range, and mapped
// far out on the right side when the next pass moves the pen to it.
double StoreSample(Extended value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    return static_cast<double>(value);
}

}  // namespace

int SampleColumns(const PlotFrame& frame) {
    return int(std::lround((Extended(frame.XMax) - frame.XMin) * frame.ScaleX));
}

double NextSampleX(const PlotFrame& frame, double x) {
    return StoreDouble(x + 1 / Extended(frame.ScaleX));
}

void TraceCurve(TracerState& tracer, const PlotFrame& frame, DrawingLayer& layer,
                const TracedFunction& f, double startX, int firstIndex) {
    const PenUpOnExit pen_up(tracer);
    tracer.SampleX = startX;
    tracer.StepIndex = firstIndex;
    const int last_index = SampleColumns(frame);
    while (tracer.StepIndex < last_index) {
        if (tracer.PenDown) {
            layer.MoveTo(PixelColumn(frame, tracer.SampleX), PixelRow(frame, tracer.SampleY));
        }
        ++tracer.StepIndex;
        tracer.SampleX = NextSampleX(frame, tracer.SampleX);
        tracer.SampleY = StoreSample(f(tracer.SampleX));
        if (tracer.SampleY > frame.YMax || tracer.SampleY < frame.YMin) {
            continue;
        }
        if (tracer.PenDown) {
            layer.LineTo(PixelColumn(frame, tracer.SampleX), PixelRow(frame, tracer.SampleY));
        }
        tracer.PenDown = true;
    }
}
