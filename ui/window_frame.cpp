// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_frame.h"

#include <QPixmap>

#include "picture/plot_picture.h"

#include "ui/control_placement.h"
#include "ui/glyphs.h"
#include "ui/main_window_layout.h"
#include "ui/plot_axes_view.h"
#include "ui/plot_background.h"
#include "ui/widgets/bevel.h"
#include "ui/widgets/edge_frame.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/labeled_edit.h"

// Builds three parts of the window from the layout tables: the plot's background with its readout,
// the tool bar, and the range fields. Each function makes its widgets inside the given client,
// passes them through Place with a name and a box, and returns what the caller goes on working
// with. In the tool bar the strips have to come before the buttons, since each button looks up its
// strip by name.
PlotAxesView* BuildPlotBackground(QWidget* client) {
    const Box& area = kFormLayout.plot_area;
    auto* background = new PlotAxesView(client);
    // At any other device pixel ratio than 1 the axes are drawn at the device's pixels, as heavy
    // as the curves there, not enlarged from 400 pixels.
    const double ratio = client->devicePixelRatioF();
    if (ratio != 1) {
        const ScreenTrace trace = ScreenTraceAt(ratio);
        background->SetAxes(PlotAxes(trace.side, trace.line_width));
    } else {
        background->SetAxes(PlotBackground({area.width, area.height}));
    }
    background->setAccessibleName(Text(kFormLayout.background_name));
    Place(background, "Image2", area);
    // Made after the background, so that as a later sibling it is stacked above it and its lines
    // stay visible.
    Place(new Bevel(client), "Bevel16", area);
    for (const LabelSpec& entry : kFormLayout.readout) {
        MakeLabel(client, entry);
    }
    return background;
}

EdgeFrame* BuildToolBar(QWidget* client) {
    auto* bar = Place(new EdgeFrame(EdgeFrame::kTop, client), "ToolBar1", kFormLayout.tool_bar);
    for (const StripSpec& strip : kStrips) {
        Place(new EdgeFrame(strip.left_edge ? EdgeFrame::kLeft : EdgeFrame::kNone, bar->Client()),
              strip.name, strip.box);
    }
    for (const ToolButtonSpec& entry : kToolButtons) {
        auto* strip = Find<EdgeFrame>(bar, entry.strip);
        auto* button = new FlatButton(strip->Client());
        const QPixmap glyph = LoadGlyph(Text(entry.glyph));
        button->setIcon(glyph);
        button->setIconSize(glyph.size());  // shown at its own size, never scaled
        if (entry.tooltip) {
            button->setToolTip(Text(entry.tooltip));
        }
        // The button shows only an icon, so a screen reader needs a name: the tooltip, or for a
        // button without one the caption of the page in its row.
        button->setAccessibleName(
            Text(entry.tooltip ? entry.tooltip : kPages.at(std::size_t(entry.page)).caption));
        // The box is relative to the strip's client, hence the top of 0.
        Place(button, entry.name, {entry.left, 0, kToolButtonSize, kToolButtonSize});
    }
    return bar;
}

std::vector<LabeledEdit*> BuildRangeFields(QWidget* client) {
    std::vector<LabeledEdit*> fields;
    for (const RangeFieldSpec& entry : kRangeFields) {
        auto* field = new LabeledEdit(Text(entry.caption), client);
        // The label is named after its field, so a row named "A" gives "ALabel", and the two can
        // be found separately.
        field->EditLabel()->setObjectName(Text(entry.name) + "Label");
        field->setText(Text(entry.text));
        field->setReadOnly(true);
        field->setCursor(Qt::ForbiddenCursor);  // after setReadOnly, which sets its own
        // A plain one-pixel border instead of the sunken frame.
        field->setStyleSheet("QLineEdit { border: 1px solid palette(shadow); padding: 0 1px; }");
        fields.push_back(Place(field, entry.name, entry.box));
        // Comes after Place, when the field has its final box.
        field->PlaceLabel();
    }
    return fields;
}
