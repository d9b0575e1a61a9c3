#pragma once

#include <string>
#include <vector>

#include "plot/colour.h"
#include "plot/frame.h"
#include "plot/layer.h"
#include "plot/tracer.h"

enum class Family { Line, Parabola, Hyperbola, Sine, Cosine, Logarithm, Exponent };
constexpr int kFamilyCount = 7;

// Everything one build touches.
struct Plot {
    PlotFrame frame;
    TracerState tracer;
    DrawingLayer layer;
};

// How many coefficient texts a family reads (k, b / a, b, c / k).
int CoefficientCount(Family family);

// The build operation of a family: the logarithm's positivity check (message dialog), the
// empty-field silent stop, conversion of every text, the optional clear, centring, the pen colour
// and the drawing. Throws the program's errors; what was drawn by then stays.
void BuildFamily(Plot& plot, Family family, const std::vector<std::string>& coefficient_texts,
                 bool clear_before, const Colour& colour);
