#pragma once

#include <vector>

#include "picture/plot_picture.h"
#include "plot/curve.h"

class QPrinter;

// Prints the plot's picture, its curves as lines, square and as large as the page allows,
// centred; in colour or grey as the printer is set.
void PrintPlot(QPrinter& printer, const std::vector<Curve>& curves,
               const PictureOverlays& overlays = {});
