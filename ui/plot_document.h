// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plot's document: the curves, their undo history, the file they came from, the session.

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plot/curve_history.h"
#include "plot/families.h"
#include "plot/saved_curves.h"
#include "ui/session_keeper.h"

// Owns the plot (its curve list, frame and layer), the undo history, the graphs file's path and
// whether the list changed since it was opened or saved, and the session kept after every change
// of the list. Windows ask it for changes and listen to its signals; it shows nothing itself: a
// failure comes back as the program's error or as the message that names the file.
class PlotDocument final : public QObject {
    Q_OBJECT

  public:
    explicit PlotDocument(QObject* parent = nullptr);
    ~PlotDocument() override;

    const Plot& State() const { return plot_; }
    const std::vector<Curve>& Curves() const { return plot_.curves; }
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    // The file the list was last opened from or saved to; empty before.
    const QString& FilePath() const { return file_path_; }
    // Whether the list differs from the one last opened or saved (the empty one before).
    bool Modified() const { return saved_.Differs(); }

    // The frame from the four range texts (-10, 10, -10, 10 on the window), on a cleared layer.
    void SetUpFrame(const std::array<std::string, 4>& ranges, char separator);

    // Every change retraces the layer and, when the list changed, also part way through a
    // failure, becomes one undo step. Failures are thrown as the builds throw them. The texts
    // are typed with the decimal separator given.
    BuildRefusal BuildFamily(Family family, const std::vector<std::string>& texts, char separator,
                             bool clear_before, Rgb colour);
    void BuildExpression(const std::string& text, char separator, bool clear_before, Rgb colour);
    // The curve at the end of the list, drawn over the others.
    void AddCurve(const Curve& curve);
    void Clear();
    void Delete(int row);
    // The derivative (order 1) or the second derivative of the row joins the list as a row of its
    // own in step with it; false, and nothing changed, when the row has no derivative formula.
    bool AddDerivative(int row, int order, Rgb colour);
    void SetVisible(int row, bool visible);
    // As the builds, but the curve takes the row's place, shown, instead of joining the list;
    // a typed function keeps the values of the parameters it still uses.
    BuildRefusal ReplaceWithFamily(int row, Family family, const std::vector<std::string>& texts,
                                   char separator, Rgb colour);
    void ReplaceWithExpression(int row, const std::string& text, char separator, Rgb colour);
    // Puts the curve in the row's place. A change that goes on the one before it (the steps of
    // one drag of a slider) joins that one's undo step; CurveChanged, not CurvesChanged, says so.
    void ChangeCurve(int row, const Curve& curve, bool goes_on);
    // An empty list of no file, as "Создать" makes it; undone, the list and its file come back.
    void New();
    // Undoing or redoing an opened file or a new plot brings the file's name back too.
    bool Undo();
    bool Redo();

    // A message naming the file when it cannot be read or written; the list is then as it was.
    std::optional<QString> Open(const QString& path);
    std::optional<QString> SaveAs(const QString& path);
    // Puts the session that SessionFilePath names in place of the list (undoable), with the
    // file it came from and whether it differed from it.
    std::optional<QString> RestoreSession();
    std::optional<QString> RestoreSession(const QString& session);
    // Writes the session now, as the program ends; an empty list leaves the curves kept before.
    std::optional<QString> KeepSession();
    // The newest session that no running program holds, or an empty name.
    static QString SessionFilePath();
    // The newest session when the program that kept it did not end in order, to offer it back.
    static std::optional<SessionKeeper::Left> LeftOpenSession();
    // It is not offered again.
    static void DismissSession(const QString& session);

    // The curves traced at the device's pixels for a screen of `ratio` device pixels a pixel.
    const DrawingLayer& FineLayer(double ratio);

  signals:
    void CurvesChanged();
    // One curve changed in place; the rest of the list is as it was.
    void CurveChanged(int row);
    // The file's path or whether the list differs from it.
    void FileChanged();
    // The session cannot be written; said once, not at every change.
    void SessionNotKept(const QString& message);

  private:
    void Change(const std::function<void()>& change);
    // Builds on a plot of its own, then puts what it built in the row's place, also when the
    // build failed after its curve was made.
    void ReplaceWithBuilt(int row, const std::function<void(Plot& scratch)>& build);
    void Replace(std::vector<Curve> curves);
    // The list of another file, or of none, in place of this one, as one undo step.
    void PutInPlace(std::vector<Curve> curves, const QString& path);
    void AfterHistoryStep(const std::string& path);
    // The list is of another file, or of none, now: its own last opened or saved list is what the
    // mark weighs the curves against, as it was when an undo or a redo brings that file back.
    void SwitchFile(const QString& path);
    void SetFilePath(const QString& path);

    Plot plot_;
    CurveHistory history_;
    QString file_path_;
    SavedCurves saved_;
    std::map<QString, SavedCurves> baselines_;  // of the other files the history can bring back
    int changing_row_ = -1;  // the row whose change in place the next one may go on
    std::unique_ptr<Plot> fine_plot_;
    std::uint64_t fine_generation_ = 0;  // of the list's layer when the fine one followed it
    SessionKeeper session_{SessionKeeper::DefaultFolder()};
};
