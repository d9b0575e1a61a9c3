// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class EdgeFrame;
class LabeledEdit;
class PlotAxesView;
class QWidget;

// The window's frame from the layout tables, apart from what its handlers do.
// The plot's axes ("Image2") in its frame, with the readout's labels beside; the plot itself
// goes over them.
PlotAxesView* BuildPlotBackground(QWidget* client);
// The tool bar, "ToolBar1", with its strips and their buttons, each named as its row.
EdgeFrame* BuildToolBar(QWidget* client);
// The range fields below the plot, read-only, in the table's order.
std::vector<LabeledEdit*> BuildRangeFields(QWidget* client);
