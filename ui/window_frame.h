#pragma once

#include <vector>

class EdgeFrame;
class LabeledEdit;
class QWidget;

// The window's frame from the layout tables, apart from what its handlers do.
// The tool bar, "ToolBar1", with its strips and their buttons, each named as its row.
EdgeFrame* BuildToolBar(QWidget* client);
// The range fields below the plot, read-only, in the table's order.
std::vector<LabeledEdit*> BuildRangeFields(QWidget* client);
