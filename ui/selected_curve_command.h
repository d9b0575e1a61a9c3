// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

#include "plot/curve.h"

class DecimalSeparatorSource;
class DialogPlacement;
class Dialogs;
class PlotDocument;
class QAction;
class QListView;
class QWidget;

// A command on the curve selected in the list with one non-modal dialog of its own: the action
// is enabled while the selected curve is one it works on, and the dialog, while shown, shows the
// selected curve again as the selection, the list, the curve in place or the separator change.
// The dialog opens beside the window, where it does not hide the plot.
class SelectedCurveCommand : public QObject {
    Q_OBJECT

  public:
    // Shows the dialog, made the first time, with the selected curve.
    void Open();

  protected:
    // `works_on` tells of which curves the action is enabled; `plot` is the window's.
    SelectedCurveCommand(const PlotDocument& document, const DecimalSeparatorSource& separator,
                         Dialogs& dialogs, QListView* list, QAction* action, QWidget* window,
                         const QWidget& plot, std::function<bool(const Curve&)> works_on);

    // The dialog, a child of `window`, made at the first Open.
    virtual QWidget* MakeDialog(QWidget* window) = 0;
    // The selected curve, or none, into the dialog made.
    virtual void ShowSelected() = 0;

    // The selected curve again into the dialog while it is shown, through the catcher.
    void Follow();
    const Curve* SelectedCurve() const;
    QListView* List() const { return list_; }
    char Separator() const { return separator_; }
    Dialogs& Boxes() const { return dialogs_; }

  private:
    const PlotDocument& document_;
    char separator_;
    Dialogs& dialogs_;
    QListView* list_;
    QAction* action_;
    QWidget* window_;
    DialogPlacement* placement_;
    std::function<bool(const Curve&)> works_on_;
    QWidget* dialog_ = nullptr;
};
