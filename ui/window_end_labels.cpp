// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_end_labels.h"

#include <QGuiApplication>
#include <QPalette>

#include "ui/fonts.h"
#include "ui/main_window_layout.h"

// Gathers the axis end labels from the layout tables and the current palette. Subtracting the plot
// area's corner makes each panel's box relative to the plot: a panel at x = 130 over an area
// starting at x = 100 gets x = 30.
EndLabels WindowEndLabels() {
    const Box& area = kFormLayout.plot_area;
    const QPalette palette = QGuiApplication::palette();
    EndLabels labels{.labels = {},
                     .font = MakeFont(kWindowFont),
                     .ground = palette.color(QPalette::Window),
                     .text = palette.color(QPalette::WindowText),
                     .light = palette.color(QPalette::Light),
                     .dark = palette.color(QPalette::Dark)};
    for (std::size_t i = 0; i < labels.labels.size(); ++i) {
        // Panel i gives label i its place, while its range_field picks the text, so the two tables
        // may differ in order.
        const PanelSpec& panel = kPanels.at(i);
        labels.labels[i] = {
            QRect(panel.box.x - area.x, panel.box.y - area.y, panel.box.width, panel.box.height),
            QString::fromUtf8(kRangeFields[std::size_t(panel.range_field)].text)};
    }
    return labels;
}
