// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "study/plot_points.h"
#include "study/study.h"
#include "study/trace.h"

// The texts of a trace point, with the plot's decimal separator.

// As the number text writes it, rounded to at most 4 digits after the separator: "3,25".
std::string TraceNumber(double value, char separator);

// Beside the point: "(1,5; 3,25)"; "не определена при x = 0" where the curve is not defined; on
// a special point its name and exact values: "нуль x = 1 + √2 (≈ 2,414)", "вершина (1; -2)"
// (a parabola's), "максимум (0; 1)", "минимум (…; …)", "пересечение с Oy (0; -1)",
// "пересечение с y=2x+1: (…; …)". A list of special points names each as the label of a trace
// point on it: {curve, x, y, its place in PlotPoints::Points()}.
std::string TraceLabel(const PlotPoints& plot, const TracePoint& point);

// What a screen reader says: the curve's formula and the label, an approximate value read out:
// "y=x^2-2x-1, нуль x = 1 + √2, приблизительно 2,414". A square is written "^2".
std::string TraceDescription(const PlotPoints& plot, const TracePoint& point);

// The study's lines of the lettered points on one curve, each named as its trace label:
// "Точки на графике" with "A: нуль x = -1" a line; and, where more points lie on the plot than
// are marked, "Не отмечено точек" with how many. None for a curve with no points.
std::vector<StudyLine> PlotPointLines(const PlotPoints& plot, std::size_t curve);
