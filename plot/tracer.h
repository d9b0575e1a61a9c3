// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

#include "calc/extended.h"
#include "plot/frame.h"
#include "plot/layer.h"

// The tracer's module state.
struct TracerState {
    double SampleX = 0;
    double SampleY = 0;
    std::int32_t StepIndex = 0;
    bool PenDown = false;
};

// How many pixel columns the frame's x range covers: 400 on the window, 400·s on a picture at
// scale s. Samples run one a column up to this index.
int SampleColumns(const PlotFrame& frame);

// The x of the next column's sample, summed in a double as every trace sums it.
double NextSampleX(const PlotFrame& frame, double x);

// f gives y for x in extended precision; it may throw the program's floating-point errors.
// A value beyond the double range counts as out of range.
using TracedFunction = std::function<Extended(double x)>;

// Samples f once per pixel column from startX + 1/ScaleX, firstIndex up to SampleColumns, joining
// in-range samples under the pen-down rule. PenDown is false again afterwards, also after an
// error.
void TraceCurve(TracerState& tracer, const PlotFrame& frame, DrawingLayer& layer,
                const TracedFunction& f, double startX, int firstIndex);
