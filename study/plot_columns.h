// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's plot as the trace and the special points see it: x and y from -10 to 10 on 400 x
// 400 pixels. Pixel column c lies at x = (c - 200)/20 and pixel row r at y = (200 - r)/20, as the
// pointer readout has them, so columns 0 to 400 run from x = -10 to x = 10, 0.05 apart.

inline constexpr double kPlotEnd = 10;
inline constexpr int kPlotColumns = 400;
inline constexpr double kPixelsPerUnit = kPlotColumns / (2 * kPlotEnd);
inline constexpr double kColumnWidth = 1 / kPixelsPerUnit;

// Divided rather than multiplied by 0.05, so that x is the decimal as near as a double gets.
inline double ColumnX(int column) {
    return (column - kPlotColumns / 2) / kPixelsPerUnit;
}

// The column of x, with its fraction.
inline double ColumnOf(double x) {
    return x * kPixelsPerUnit + kPlotColumns / 2;
}

inline double RowOf(double y) {
    return kPlotColumns / 2 - y * kPixelsPerUnit;
}

inline bool OnPlot(double x, double y) {
    return x >= -kPlotEnd && x <= kPlotEnd && y >= -kPlotEnd && y <= kPlotEnd;
}
