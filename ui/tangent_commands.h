// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/colour.h"
#include "ui/selected_curve_command.h"

class TangentDialog;
class TraceAndPoints;

// "График" → "Касательная в точке…": the tangent to the selected curve at a typed x₀, in a
// dialog that follows the selection; its line, when asked for, joins the plot as a straight line.
class TangentCommands final : public SelectedCurveCommand {
    Q_OBJECT

  public:
    TangentCommands(PlotDocument& document, const DecimalSeparatorSource& separator,
                    Dialogs& dialogs, QListView* list, QAction* action, QWidget* window,
                    const QWidget& plot);

    TangentDialog* Dialog() const { return dialog_; }
    // y = kx + b joins the plot as a straight line.
    void AddLine(double k, double b);
    // "Касательная" shows the tangent at the trace point, and "Оставить касательную" keeps it as
    // a line of the plot.
    void FollowTrace(TraceAndPoints& trace, QAction* show, QAction* keep);

  private:
    QWidget* MakeDialog(QWidget* window) override;
    void ShowSelected() override;

    PlotDocument& document_;
    TangentDialog* dialog_ = nullptr;
    bool adding_ = false;
};

// The colour a tangent line is drawn in: dark grey, apart from the curves' own colours.
inline constexpr Rgb kTangentColour = MakeRgb(80, 80, 80);
