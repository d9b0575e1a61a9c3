#pragma once

#include <vector>

#include "picture/plot_picture.h"
#include "plot/curve.h"

class QPainter;
class QRectF;

// The printed plot's picture on a page whose paintable area is `page`: its curves as lines, square
// and as large as the page allows, centred; in colour or grey as the printer is set.
void PaintPrintedPlot(QPainter& painter, const QRectF& page, const std::vector<Curve>& curves,
                      const PictureOverlays& overlays = {});
