// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The plot area's background: the axes picture as black ink on white, and, when switched on, the
// grid between the two and the axes' ticks with their numbers over them, all at the device's own
// pixels.
class PlotAxesView final : public QLabel {
    Q_OBJECT

  public:
    explicit PlotAxesView(QWidget* parent = nullptr);

    // The axes picture of the plot at 400 pixels or at the device's; its dark pixels are the ink.
    void SetAxes(const QImage& axes);
    void SetGrid(bool shown);
    bool GridShown() const { return grid_shown_; }
    void SetTicks(bool shown);
    bool TicksShown() const { return ticks_shown_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool grid_shown_ = false;
    bool ticks_shown_ = false;
};
