// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

// Shrinks a black-and-white picture so that black wins: a target pixel is black when any source
// pixel it covers is. One-pixel black lines stay one pixel wide and never vanish. The result is
// one bit a pixel, 1 for black: a thirty-second of the memory of a colour picture.
QImage ShrinkBlackWins(const QImage& source, QSize size);

// The plot area's background: the axes picture shrunk to the plot area.
QImage PlotBackground(QSize size);
// Starts shrinking it on a thread of its own, so that the window, built meanwhile, finds it done:
// the next PlotBackground of that size takes the result.
void PreparePlotBackground(QSize size);
