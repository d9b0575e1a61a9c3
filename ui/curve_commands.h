// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class AlgebraWorker;
class CurveList;
class DecimalSeparatorSource;
class Dialogs;
class FileDialogs;
class GraphSound;
class PlotDocument;
class QAction;
class QWidget;
class SolutionCommands;
class StudyCommands;
class TangentCommands;
class TraceAndPoints;
class ValueTableCommands;

// The commands of the "График" menu and of the list's own menu on the curve selected in the
// list, each with the controller of its job: the study, the sound, the value tables, the
// derivative rows, the tangent and the solution, with the algebra worker's client that their
// exact answers come from. Their actions are the window's, found by name.
class CurveCommands final : public QObject {
  public:
    // `plot` is the window's, which their dialogs keep clear of.
    CurveCommands(PlotDocument& document, const DecimalSeparatorSource& separator, Dialogs& dialogs,
                  FileDialogs& file_dialogs, CurveList& list, QWidget* window, const QWidget& plot);

    StudyCommands* Study() const { return study_; }
    GraphSound* Sound() const { return sound_; }
    ValueTableCommands* ValueTables() const { return value_tables_; }
    // The tangent at the trace point: shown, and kept as a line of the plot.
    void FollowTrace(TraceAndPoints& trace);
    void SetFileDialogs(FileDialogs& file_dialogs);
    // The algebra worker's program in place of the one beside the program, and its time limit.
    void SetAlgebraWorker(const QString& program, int limit_ms);

  private:
    QAction* Action(const char* name) const;

    QWidget* window_;
    StudyCommands* study_;
    GraphSound* sound_;
    TangentCommands* tangent_;
    ValueTableCommands* value_tables_;
    SolutionCommands* solutions_;
    AlgebraWorker* worker_;
};
