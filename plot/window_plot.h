// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/frame.h"

// The window's plot at 100 %: x and y from -10 to 10 on 400 x 400 pixels, the frame every build
// sets up from the range fields. The trace, the special points, the sound and the pictures' dots
// read positions through it, with the pointer readout's mapping: column c lies at
// x = (c - 200)/20 and row r at y = (200 - r)/20, so columns 0 to 400 run from x = -10 to x = 10,
// 0.05 apart.

inline constexpr double kPlotEnd = 10;
inline constexpr int kPlotColumns = 400;
inline constexpr double kPixelsPerUnit = kPlotColumns / (2 * kPlotEnd);
inline constexpr double kColumnWidth = 1 / kPixelsPerUnit;

inline constexpr PlotFrame kWindowPlotFrame{-kPlotEnd,        kPlotEnd,        -kPlotEnd,
                                            kPlotEnd,         kPixelsPerUnit,  kPixelsPerUnit,
                                            kPlotColumns / 2, kPlotColumns / 2};

// The x of a column, the decimal as near as a double gets: what the pointer readout gives
// (PointerPosition), divided in double as the trace reads many of them.
inline double ColumnX(int column) {
    return (column - kWindowPlotFrame.CenterX) / kWindowPlotFrame.ScaleX;
}

// The column and row of a point, with their fractions.
inline double ColumnOf(double x) {
    return FractionalColumn(kWindowPlotFrame, x);
}

inline double RowOf(double y) {
    return FractionalRow(kWindowPlotFrame, y);
}

inline bool OnPlot(double x, double y) {
    return x >= -kPlotEnd && x <= kPlotEnd && y >= -kPlotEnd && y <= kPlotEnd;
}
