// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <Qt>
#include <functional>
#include <memory>
#include <vector>

#include "picture/plot_picture.h"
#include "study/plot_description.h"
#include "study/plot_points.h"
#include "ui/curve_trace.h"
#include "ui/dots_picture.h"

class CurveListModel;
class DecimalSeparatorSource;
class Dialogs;
class GraphSound;
class LayerView;
class PlotAxesView;
class PlotDocument;
class PointsFinder;
class QAction;
class QListView;
class StudyCommands;

// The special points of the plot and the trace that walks them, with what a screen reader hears
// of the plot. The points are found while "Особые точки" is checked or a trace is on: their dots
// on the plot, the study's lettered points and what the trace walks. For a long list, and after
// a step of a slider, they come a moment later.
class TraceAndPoints final : public QObject {
    Q_OBJECT

  public:
    // The controls it drives.
    struct Controls {
        LayerView* plot;
        const PlotAxesView* background;
        QAction* points_action;  // "Особые точки"
        QListView* list;
        CurveListModel* model;
        StudyCommands* study;
        GraphSound* sound;
    };
    // A change of the separator writes the points found and describes the plot again in it.
    TraceAndPoints(const PlotDocument& document, const DecimalSeparatorSource& separator,
                   Dialogs& dialogs, Controls controls, QObject* parent);

    // After a change of the curves; `aside` for one that must not wait, as a slider's step.
    void FindPoints(bool aside = false);
    // "Особые точки" switched.
    void PointsSwitched(bool on);
    // "Трассировка": on the selected curve, the plot taking the focus.
    void Trace();
    // A click on the plot moves the trace to a curve near it.
    void MouseDown(int x, int y);
    // The trace's keys while the plot has the focus; Enter starts it. True when the key was used.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // Another row of the list selected takes the trace to it.
    void CurveSelected(int row);
    // The sentence of the visible curves, again after a change of them.
    void DescribePlot();
    // "Касательная" switched: the tangent at the trace point and its equation in the label.
    void ShowTangent(bool on);
    // The tangent at the trace point while it is shown.
    std::optional<Tangent> TracedTangent() const { return trace_.PointTangent(); }

    // What the pictures show besides the curves: what the plot shows.
    PictureOverlays ShownOverlays() const;
    // The points whose letters the plot shows, or null.
    const PlotPoints* LetteredPoints() const;

  protected:
    // A left click on the plot and the keys while it has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Shows the points found; null while none are wanted.
    void ShowPoints(std::shared_ptr<const PlotPoints> points);
    void PointsFound(std::shared_ptr<const PlotPoints> points);
    // The points written with the window's separator.
    std::shared_ptr<const PlotPoints> InSeparator(std::shared_ptr<const PlotPoints> points) const;
    // Runs `then` once the trace has points to walk: at once, or when they are found.
    void WithPoints(std::function<void()> then);
    // The trace point and what a screen reader hears of it.
    void ShowTrace();
    // The same after a click or a key has moved it, its curve selected in the list.
    void TraceMoved();
    // The trace's point while there is one, otherwise the sentence of the visible curves.
    void ShowDescription();

    const PlotDocument& document_;
    char separator_;
    Dialogs& dialogs_;
    Controls controls_;
    PointsFinder* finder_;
    std::vector<OverlayDot> dots_;
    DotsPicture dots_picture_;
    CurveTrace trace_;
    std::function<void()> pending_;  // waits for the points being found
    QRect trace_area_;               // what the trace point covered when last painted
    PlotDescriber describer_;
    QString plot_description_;
};
