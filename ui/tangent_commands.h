// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "plot/colour.h"

class DecimalSeparatorSource;
class Dialogs;
class PlotDocument;
class QAction;
class QListView;
class QWidget;
class TangentDialog;

// "График" → "Касательная в точке…": the tangent to the selected curve at a typed x₀, in a
// dialog that follows the selection; its line, when asked for, joins the plot as a straight line.
class TangentCommands final : public QObject {
    Q_OBJECT

  public:
    TangentCommands(PlotDocument& document, const DecimalSeparatorSource& separator,
                    Dialogs& dialogs, QListView* list, QAction* action, QWidget* window);

    void Open();
    TangentDialog* Dialog() const { return dialog_; }
    // y = kx + b joins the plot as a straight line.
    void AddLine(double k, double b);

  private:
    void ShowSelected();

    PlotDocument& document_;
    char separator_;
    Dialogs& dialogs_;
    QListView* list_;
    QAction* action_;
    QWidget* window_;
    TangentDialog* dialog_ = nullptr;
    bool adding_ = false;
};

// The colour a tangent line is drawn in: dark grey, apart from the curves' own colours.
inline constexpr Rgb kTangentColour = MakeRgb(80, 80, 80);
