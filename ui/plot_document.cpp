// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plot_document.h"

#include "plot/derivative_rows.h"

#include <QScopeGuard>

#include "files/graphs_file.h"
#include "picture/plot_picture.h"

// Keeps the curve list and carries each edit on to the undo history, the saved mark, the trace and
// the listeners. Edits of the list run inside Change, which compares it before and after;
// ChangeCurve edits one row in place, PutInPlace brings in another file's list, and
// AfterHistoryStep finishes an undo or redo. They share changing_row_, which lets the steps of one
// drag join, and saved_, the list that Modified weighs against. The session keeper hears of edits
// through the signals connected here, so an edit that emits nothing would not reach it.
PlotDocument::PlotDocument(QObject* parent) : QObject(parent), plot_(MakePlot()) {
    connect(this, &PlotDocument::CurvesChanged, &session_,
            [this] { session_.Changed(plot_.curves); });
    // The steps of a drag too: the last one is written a moment after the drag ends.
    connect(this, &PlotDocument::CurveChanged, &session_,
            [this] { session_.Changed(plot_.curves); });
    connect(this, &PlotDocument::FileChanged, &session_,
            [this] { session_.Describe(file_path_, Modified()); });
    connect(&session_, &SessionKeeper::WriteFailed, this, &PlotDocument::SessionNotKept);
}

PlotDocument::~PlotDocument() = default;

// Clears the layer and sets the frame without tracing the curves again or adding an undo step.
void PlotDocument::SetUpFrame(const std::array<std::string, 4>& ranges, char separator) {
    ClearPlot(plot_.layer);
    SetupPlotFrame(plot_.frame, {ranges[0], ranges[1], ranges[2], ranges[3]}, separator,
                   DrawingLayer::kWidth, DrawingLayer::kHeight);
}

void PlotDocument::Change(const std::function<void()>& change) {
    // Ends any drag: the next ChangeCurve records a step of its own even when it says it goes on.
    changing_row_ = -1;
    std::vector<Curve> before = plot_.curves;
    // Also when the change fails part way: what it drew by then is on the list.
    const auto finish = qScopeGuard([&] {
        // Whole lists are compared, so a change that leaves the list equal adds no undo step and
        // emits nothing. The history and the saved mark are updated before the signals, so that
        // listeners asking CanUndo or Modified get the new answer.
        if (plot_.curves != before) {
            history_.Record(std::move(before));
            saved_.Compare(plot_.curves);
            emit CurvesChanged();
            emit FileChanged();
        }
    });
    change();
    // True means that derivative rows were altered to match their sources, so what the change drew
    // is out of date. This runs before the guard does, so those rows belong to the same undo step.
    if (FollowSources(plot_.curves)) {
        Retrace(plot_);
    }
}

void PlotDocument::Replace(std::vector<Curve> curves) {
    Change([&] {
        plot_.curves = std::move(curves);
        Retrace(plot_);
    });
}

BuildRefusal PlotDocument::BuildFamily(Family family, const std::vector<std::string>& texts,
                                       char separator, bool clear_before, Rgb colour) {
    BuildRefusal refusal;
    // The :: reaches the free builder, which this method's own name hides.
    Change([&] { refusal = ::BuildFamily(plot_, family, texts, separator, clear_before, colour); });
    return refusal;
}

void PlotDocument::BuildExpression(const std::string& text, char separator, bool clear_before,
                                   Rgb colour) {
    Change([&] { ::BuildExpression(plot_, text, separator, clear_before, colour); });
}

void PlotDocument::AddCurve(const Curve& curve) {
    Change([&] {
        plot_.curves.push_back(curve);
        // Draws the new curve alone over the present layer, without tracing the others again.
        DrawCurve(plot_, curve);
    });
}

void PlotDocument::Clear() {
    Change([this] { ClearCurves(plot_); });
}

bool PlotDocument::AddDerivative(int row, int order, Rgb colour) {
    bool added = false;
    Change([&] {
        // Works on a copy, so that when no derivative can be made the plot's own list is untouched
        // and Change finds nothing to record.
        std::vector<Curve> curves = plot_.curves;
        const std::optional<Curve> derivative =
            MakeDerivativeRow(curves, std::size_t(row), order, colour);
        if (!derivative) {
            return;
        }
        curves.push_back(*derivative);
        plot_.curves = std::move(curves);
        added = true;
        DrawCurve(plot_, plot_.curves.back());
    });
    return added;
}

void PlotDocument::Delete(int row) {
    if (row < 0 || row >= int(plot_.curves.size())) {
        return;
    }
    std::vector<Curve> curves = plot_.curves;
    curves.erase(curves.begin() + row);
    Replace(std::move(curves));
}

void PlotDocument::SetVisible(int row, bool visible) {
    // Asking for the state the row already has returns here, without a retrace.
    if (row < 0 || row >= int(plot_.curves.size()) ||
        plot_.curves[std::size_t(row)].style.visible == visible) {
        return;
    }
    std::vector<Curve> curves = plot_.curves;
    curves[std::size_t(row)].style.visible = visible;
    Replace(std::move(curves));
}

void PlotDocument::ReplaceWithBuilt(int row, const std::function<void(Plot& scratch)>& build) {
    if (row < 0 || row >= int(plot_.curves.size())) {
        return;
    }
    Plot scratch = MakePlot();
    // The build must see the same ranges as the real plot, and a fresh plot does not have them.
    scratch.frame = plot_.frame;
    const auto replace = [&] {
        // The build made no curve, so the row stays as it is.
        if (scratch.curves.empty()) {
            return;
        }
        Curve curve = scratch.curves.back();
        const Curve& old = plot_.curves[std::size_t(row)];
        // A new typed function starts with the values set for the old one. This holds when both
        // are typed functions; any other pair keeps what the build gave.
        if (curve.source.family == Family::Expression && old.source.family == Family::Expression) {
            curve.source.parameters = old.source.parameters;
        }
        ChangeCurve(row, curve, false);
    };
    try {
        build(scratch);
    } catch (...) {
        // A build can throw after making its curve. The curve is put in the row first, then the
        // error goes on to the caller.
        replace();
        throw;
    }
    replace();
}

BuildRefusal PlotDocument::ReplaceWithFamily(int row, Family family,
                                             const std::vector<std::string>& texts, char separator,
                                             Rgb colour) {
    BuildRefusal refusal;
    // For a row out of range the build does not run, and the refusal comes back as constructed.
    ReplaceWithBuilt(row, [&](Plot& scratch) {
        refusal = ::BuildFamily(scratch, family, texts, separator, false, colour);
    });
    return refusal;
}

void PlotDocument::ReplaceWithExpression(int row, const std::string& text, char separator,
                                         Rgb colour) {
    ReplaceWithBuilt(
        row, [&](Plot& scratch) { ::BuildExpression(scratch, text, separator, false, colour); });
}

void PlotDocument::ChangeCurve(int row, const Curve& changed, bool goes_on) {
    if (row < 0 || row >= int(plot_.curves.size())) {
        return;
    }
    // The row stays itself, whatever now draws it: its derivative rows follow it.
    Curve curve = changed;
    // An id of 0 means the new curve brings none, so the row's own is kept: a row with id 3 still
    // has id 3 afterwards. It is filled in before the comparison below, as otherwise an equal
    // curve without an id would count as a change.
    if (curve.source.id == 0) {
        curve.source.id = plot_.curves[std::size_t(row)].source.id;
    }
    if (plot_.curves[std::size_t(row)] == curve) {
        return;
    }
    // With changing_row_ at -1, a first step on row 2 is recorded and a second one that goes on is
    // not, so one undo takes back both. A step on row 3, or one with goes_on false, is recorded
    // again.
    if (!goes_on || row != changing_row_) {
        history_.Record(plot_.curves);
    }
    changing_row_ = row;
    // Needs the old curve beside the new one, so it must run before the assignment.
    saved_.RowChanged(std::size_t(row), plot_.curves[std::size_t(row)], curve);
    plot_.curves[std::size_t(row)] = curve;
    // Its derivative rows follow it.
    if (FollowSources(plot_.curves)) {
        // Other rows changed as well, so the update for one row is not enough and the whole list
        // is compared.
        saved_.Compare(plot_.curves);
    }
    // Also when the retrace fails part way, as for every other change.
    const auto finish = qScopeGuard([&] {
        emit CurveChanged(row);
        emit FileChanged();
    });
    Retrace(plot_);
}

void PlotDocument::PutInPlace(std::vector<Curve> curves, const QString& path) {
    changing_row_ = -1;
    // Must be worked out before the new curves are moved in below.
    const bool changed = curves != plot_.curves;
    // Opening the same file with an equal list adds no step. An equal list from another file does,
    // and the step then carries the old path, so that undo can bring the name back.
    if (changed || path != file_path_) {
        history_.Record(plot_.curves, path != file_path_ ? std::optional(file_path_.toStdString())
                                                         : std::nullopt);
    }
    plot_.curves = std::move(curves);
    // Derivative rows are brought in step before Save, so that this adjustment does not mark a
    // newly opened file as changed.
    FollowSources(plot_.curves);
    // Must come before Save: it puts the old file's saved list away, which Save would otherwise
    // overwrite.
    SwitchFile(path);
    saved_.Save(plot_.curves);
    // Also when the retrace fails part way, as for every other change.
    const auto finish = qScopeGuard([&] {
        if (changed) {
            emit CurvesChanged();
        }
        emit FileChanged();
    });
    if (changed) {
        Retrace(plot_);
    }
}

void PlotDocument::New() {
    PutInPlace({}, QString());
}

void PlotDocument::SwitchFile(const QString& path) {
    if (path == file_path_) {
        return;
    }
    // file_path_ still names the file being left. Going from a to b stores a's saved list under a;
    // undoing that stores b's and takes a's back. saved_ is empty-handed after the move, and both
    // branches below give it a new value.
    baselines_.insert_or_assign(file_path_, std::move(saved_));
    const auto known = baselines_.find(path);
    if (known != baselines_.end()) {
        saved_ = std::move(known->second);
        // The current file's saved list lives in saved_ alone, not in the map as well.
        baselines_.erase(known);
    } else {
        saved_ = SavedCurves();
        if (!path.isEmpty()) {
            // Nothing is known of what this file held, so there is no list to compare with.
            saved_.Forget();
        }
    }
    file_path_ = path;
}

// The history has already put the other list into plot_.curves; this brings the rest into line
// with it. Compare comes after SwitchFile because the curves must be weighed against the saved
// list of the file they now belong to.
void PlotDocument::AfterHistoryStep(const std::string& path) {
    changing_row_ = -1;
    FollowSources(plot_.curves);
    SwitchFile(QString::fromStdString(path));
    Retrace(plot_);
    saved_.Compare(plot_.curves);
    emit CurvesChanged();
    emit FileChanged();
}

bool PlotDocument::Undo() {
    // Goes in as the present path and comes out as the one that belongs to the restored list.
    std::string path = file_path_.toStdString();
    if (!history_.Undo(plot_.curves, path)) {
        return false;
    }
    AfterHistoryStep(path);
    return true;
}

bool PlotDocument::Redo() {
    std::string path = file_path_.toStdString();
    if (!history_.Redo(plot_.curves, path)) {
        return false;
    }
    AfterHistoryStep(path);
    return true;
}

std::optional<QString> PlotDocument::Open(const QString& path) {
    // The file is read completely before the list is touched, so a message leaves the document as
    // it was.
    GraphsReading reading = ReadGraphsFile(path);
    if (!reading.message.isEmpty()) {
        return reading.message;
    }
    PutInPlace(std::move(reading.curves), path);
    return std::nullopt;
}

std::optional<QString> PlotDocument::SaveAs(const QString& path) {
    if (std::optional<QString> failure = WriteGraphsFile(path, plot_.curves)) {
        return failure;
    }
    // The path and the saved mark change after the write has succeeded.
    SetFilePath(path);
    return std::nullopt;
}

// Unlike SwitchFile, this leaves baselines_ alone: the list stays the same and goes under a new
// name.
void PlotDocument::SetFilePath(const QString& path) {
    file_path_ = path;
    saved_.Save(plot_.curves);
    emit FileChanged();
}

QString PlotDocument::SessionFilePath() {
    return SessionKeeper::Restorable(SessionKeeper::DefaultFolder());
}

std::optional<QString> PlotDocument::RestoreSession() {
    return RestoreSession(SessionFilePath());
}

std::optional<QString> PlotDocument::RestoreSession(const QString& session) {
    GraphsReading reading = ReadGraphsFile(session);
    if (!reading.message.isEmpty()) {
        return reading.message;
    }
    // A session without a readable state is taken as one with the default state.
    const SessionState state = ReadSessionState(session).value_or(SessionState{});
    Replace(std::move(reading.curves));
    file_path_ = state.file;
    if (state.file.isEmpty()) {
        // A list of no file is weighed against an empty one, so any restored curve counts as a
        // change.
        saved_.Save({});
    } else if (!state.modified) {
        saved_.Save(plot_.curves);
    } else if (const GraphsReading file = ReadGraphsFile(state.file); file.message.isEmpty()) {
        // The file itself is read again, so the mark compares the restored curves with what is on
        // disk now.
        saved_.Save(file.curves);
    } else {
        saved_.Forget();  // changed from a file that is gone: changed until saved
    }
    saved_.Compare(plot_.curves);
    // Brought back, it is offered no more.
    SessionKeeper::MarkClosed(session);
    // Replace sent its signals, if any, before the path and the saved mark were set, so the title
    // needs this one.
    emit FileChanged();
    return std::nullopt;
}

std::optional<SessionKeeper::Left> PlotDocument::LeftOpenSession() {
    return SessionKeeper::LeftOpen(SessionKeeper::DefaultFolder());
}

void PlotDocument::DismissSession(const QString& session) {
    SessionKeeper::MarkClosed(session);
}

std::optional<QString> PlotDocument::KeepSession() {
    return session_.KeepNow(plot_.curves);
}

const DrawingLayer& PlotDocument::FineLayer(double ratio) {
    const ScreenTrace trace = ScreenTraceAt(ratio);
    // A new plot is made when the ratio calls for another size or line width. The layer returned
    // belongs to that plot, so a reference from an earlier call ends with it.
    if (!fine_plot_ || fine_plot_->layer.Width() != trace.side ||
        fine_plot_->layer.PenWidth() != trace.line_width) {
        fine_plot_ = std::make_unique<Plot>(MakePlot(trace.side, trace.line_width));
        // Any value other than the present generation forces the trace below. At generation 0 the
        // unsigned subtraction wraps to the largest value, which differs too.
        fine_generation_ = plot_.layer.Generation() - 1;
    }
    // Repeated calls with an unchanged layer and ratio skip the tracing and return the layer
    // already made.
    if (fine_generation_ != plot_.layer.Generation()) {
        FollowCurves(*fine_plot_, plot_.curves);
        fine_generation_ = plot_.layer.Generation();
    }
    return fine_plot_->layer;
}
