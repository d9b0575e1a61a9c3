// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "study/relation_marks.h"

class QPainter;

// The relations' marks as every picture and the window paint them, with the painter at the plot's
// corner, one unit a pixel of the plot at 100 %, as PaintDots paints.

// The light shading, under the layer's ink.
void PaintRelationShading(QPainter& painter, const std::vector<RelationMarks>& relations);

// Over the ink: the regions' borders, the bands on the x axis with their end dots, the roots.
void PaintRelationMarks(QPainter& painter, const std::vector<RelationMarks>& relations);
