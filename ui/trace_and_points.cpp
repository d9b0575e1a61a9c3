// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/trace_and_points.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "ui/catcher.h"
#include "ui/curve_list_model.h"
#include "ui/decimal_separator_source.h"
#include "ui/graph_sound.h"
#include "ui/main_window_layout.h"
#include "ui/plot_axes_view.h"
#include "ui/plot_document.h"
#include "ui/points_finder.h"
#include "ui/special_dots.h"
#include "ui/study_commands.h"
#include "ui/view_options.h"
#include "ui/widgets/layer_view.h"
#include "ui/window_end_labels.h"

// Keeps the plot's special points, the trace that walks them and the plot's accessible description
// in step with the curves. Points come either straight from the finder or later through its Found
// signal, and both ways end in ShowPoints, which hands one set to the dots, the study and the
// trace. Clicks and keys arrive through an event filter on the plot; those that need points go
// through WithPoints, which holds a request until they exist. A change of the curves calls for
// FindPoints and also DescribePlot, since the sentence is stored.
TraceAndPoints::TraceAndPoints(const PlotDocument& document,
                               const DecimalSeparatorSource& separator, Dialogs& dialogs,
                               Controls controls, QObject* parent)
    : QObject(parent),
      document_(document),
      separator_(separator.Value()),
      dialogs_(dialogs),
      controls_(controls),
      finder_(new PointsFinder(this)) {
    controls_.plot->installEventFilter(this);
    controls_.plot->SetTopPainter([this](QPainter& painter) { trace_.Paint(painter); });
    // The label keeps clear of the axes' end values.
    std::vector<QRectF> end_values;
    for (const PanelSpec& entry : kPanels) {
        const Box& area = kFormLayout.plot_area;
        // Subtracting the area's corner turns form coordinates into the plot's own: a panel at x
        // 50 with the area at x 40 lands at 10.
        end_values.emplace_back(entry.box.x - area.x, entry.box.y - area.y, entry.box.width,
                                entry.box.height);
    }
    trace_.SetCovered(std::move(end_values));
    connect(finder_, &PointsFinder::Found, this,
            [this](auto points) { RunCaught(dialogs_, [&] { PointsFound(std::move(points)); }); });
    // The special points, the trace's labels and the description take the exact values.
    connect(controls_.study, &StudyCommands::ExactStudyCame, this,
            [this] { RunCaught(dialogs_, [this] { FindPoints(true); }); });
    connect(&separator, &DecimalSeparatorSource::Changed, this, [this](char value) {
        separator_ = value;
        // The trace's label and the study's points in the new separator, the same points.
        if (const PlotPoints* points = trace_.Points()) {
            ShowPoints(
                std::make_shared<const PlotPoints>(PlotPoints::Written(points->Found(), value)));
        }
        controls_.study->StudyAgain();
        DescribePlot();
    });
}

// Mouse presses are only observed and still reach the plot; a key is swallowed when KeyDown
// reports it used.
bool TraceAndPoints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            const QPoint at = press->position().toPoint();
            RunCaught(dialogs_, [&] { MouseDown(at.x(), at.y()); });
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        bool used = false;
        RunCaught(dialogs_, [&] { used = KeyDown(key->key(), key->modifiers()); });
        if (used) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

PictureOverlays TraceAndPoints::ShownOverlays() const {
    return {.grid = controls_.background->GridShown(),
            .ticks = controls_.background->TicksShown(),
            .dots = dots_,
            .relations = RelationMarksOf(document_.Curves())};
}

// The trace may hold points while the action is unchecked, so the dots decide here, not the
// points.
const PlotPoints* TraceAndPoints::LetteredPoints() const {
    return dots_.empty() ? nullptr : trace_.Points();
}

// There are three outcomes: no one wants points and everything is cleared, Find returns them at
// once, or it returns null and they come through PointsFound. In the last case the dots already
// shown stay up meanwhile.
void TraceAndPoints::FindPoints(bool aside) {
    pending_ = nullptr;  // what waited for the points of curves that have changed since
    if (!controls_.points_action->isChecked() && !trace_.Active()) {
        finder_->Stop();
        ShowPoints(nullptr);
    } else if (auto points = finder_->Find(document_.Curves(), separator_, aside)) {
        ShowPoints(std::move(points));
    }
}

// FindPoints reads the action, not `on`, so the action must already be in its new state.
void TraceAndPoints::PointsSwitched(bool on) {
    WriteViewOption(controls_.points_action->objectName(), on);
    FindPoints();
    controls_.study->StudyAgain();
}

// The trace gets the points even when the action is unchecked; the dots and the study get them
// only when it is checked. Null clears all three.
void TraceAndPoints::ShowPoints(std::shared_ptr<const PlotPoints> points) {
    const bool shown = points && controls_.points_action->isChecked();
    dots_ = shown ? SpecialDots(*points) : std::vector<OverlayDot>{};
    dots_picture_.Drop();
    if (dots_.empty()) {
        controls_.plot->SetOverlayPainter(nullptr);
    } else {
        controls_.plot->SetOverlayPainter([this](QPainter& painter) {
            dots_picture_.Paint(painter, dots_, WindowEndLabels(),
                                controls_.background->TicksShown());
        });
    }
    controls_.plot->OverlayChanged();
    controls_.study->SetPoints(shown ? points : nullptr);
    trace_.Follow(std::move(points));
    ShowTrace();
}

// Null, or points already in the right separator, come back as the same object; a set written with
// '.' while the window uses ',' is written anew from its found values.
std::shared_ptr<const PlotPoints> TraceAndPoints::InSeparator(
    std::shared_ptr<const PlotPoints> points) const {
    if (points && points->separator() != separator_) {
        return std::make_shared<const PlotPoints>(PlotPoints::Written(points->Found(), separator_));
    }
    return points;
}

void TraceAndPoints::PointsFound(std::shared_ptr<const PlotPoints> points) {
    // Found while the separator changed: written again, not found again.
    ShowPoints(InSeparator(std::move(points)));
    controls_.study->StudyAgain();
    // The slot is emptied before the call, so `then` runs once and may itself queue a new request.
    if (const std::function<void()> then = std::exchange(pending_, nullptr)) {
        then();
    }
}

// There is one pending slot: of two clicks made during a search, only the second is carried out.
void TraceAndPoints::WithPoints(std::function<void()> then) {
    if (!trace_.Points()) {
        if (auto points = finder_->Find(document_.Curves(), separator_)) {
            ShowPoints(std::move(points));
        } else {
            pending_ = std::move(then);
            return;
        }
    }
    then();
}

void TraceAndPoints::Trace() {
    const int row = controls_.list->currentIndex().row();
    if (row < 0 || !document_.Curves()[std::size_t(row)].style.visible) {
        return;
    }
    WithPoints([this, row] {
        trace_.Start(std::size_t(row));
        controls_.plot->setFocus(Qt::OtherFocusReason);
        TraceMoved();
    });
}

// A click needs points even with the action unchecked and no trace on, if only to learn whether a
// curve is near.
void TraceAndPoints::MouseDown(int x, int y) {
    WithPoints([this, x, y] {
        if (trace_.Click(x, y)) {
            controls_.plot->setFocus(Qt::MouseFocusReason);
            TraceMoved();
        } else if (!trace_.Active() && !controls_.points_action->isChecked()) {
            trace_.Follow(nullptr);  // kept only while something needs the points
        }
    });
}

// Enter starts a trace only while none is active; during one it goes to the trace like other keys.
// It counts as used even when Trace finds no visible curve selected.
bool TraceAndPoints::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!trace_.Active() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        Trace();
        return true;
    }
    if (!trace_.Key(key, modifiers)) {
        return false;
    }
    TraceMoved();
    return true;
}

// Calls ShowTrace, not TraceMoved, so a choice made in the list neither sounds a tone nor sets the
// list's current row again.
void TraceAndPoints::CurveSelected(int row) {
    if (trace_.Active() && row >= 0) {
        trace_.MoveTo(std::size_t(row));
        ShowTrace();
    }
}

void TraceAndPoints::TraceMoved() {
    // The list shows the traced curve selected; selecting it again does nothing.
    if (const std::optional<TracePoint>& point = trace_.Point()) {
        controls_.list->setCurrentIndex(controls_.model->index(int(point->curve)));
        controls_.sound->Tone(point->x, point->y);
    }
    ShowTrace();
}

void TraceAndPoints::ShowTrace() {
    ShowDescription();
    // Only where the point and its label were and are now.
    const QRect now = trace_.Bounds(controls_.plot->font());
    // The old area is erased and the new one drawn: 20 by 20 areas at x 10 and x 100 in one line
    // unite to 110 by 20.
    controls_.plot->update(trace_area_ | now);
    trace_area_ = now;
}

void TraceAndPoints::ShowTangent(bool on) {
    trace_.ShowTangent(on);
    ShowTrace();
}

// The sentence is stored even during a trace, ready for when the trace ends.
void TraceAndPoints::DescribePlot() {
    plot_description_ = QString::fromStdString(describer_.Describe(document_.Curves(), separator_));
    ShowDescription();
}

void TraceAndPoints::ShowDescription() {
    LayerView* plot = controls_.plot;
    const QString description = trace_.Active() ? trace_.Description() : plot_description_;
    // Many moves and repaints end here, so an unchanged text raises no accessibility event.
    if (plot->accessibleDescription() != description) {
        plot->setAccessibleDescription(description);
        QAccessibleEvent changed(plot, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
