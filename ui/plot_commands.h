// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "ui/plot_printing.h"
#include "ui/program_module.h"

// The name every graphs file ends in.
inline constexpr char kGraphsExtension[] = ".krivella";

class CurveListModel;
class DecimalSeparatorSource;
class Dialogs;
class FileDialogs;
class LayerView;
class PageOutput;
class PlotDocument;
class QAction;
class QListView;
class QMenu;
class QWidget;
class TraceAndPoints;

// The plot's commands as a whole: its graphs files (new, open, save, the recent ones, the last
// session), its picture (export, print, clipboard) and the undo of its changes. The window's
// title names the file.
class PlotCommands final : public QObject {
    Q_OBJECT

  public:
    // The controls it drives or reads.
    struct Controls {
        QWidget* window;  // the boxes' parent, whose title names the file
        QMenu* file_menu;
        QListView* list;
        const CurveListModel* model;
        LayerView* plot;
        const TraceAndPoints* points;  // what the pictures show besides the curves
    };
    PlotCommands(PlotDocument& document, const DecimalSeparatorSource& separator, Dialogs& dialogs,
                 FileDialogs& files, Controls controls, QObject* parent);

    void SetFileDialogs(FileDialogs& files) { files_ = &files; }
    // What writes SVG files and prints in place of the printing module; nullptr puts it back.
    void SetPageOutput(const PageOutput* output) { test_pages_ = output; }

    // Opens a graphs file in place of the plot's curves (undoable); on failure the message names
    // the file and what is wrong, and the plot stays as it was. A curve that cannot be drawn at
    // all is opened too, and the first one's message shown.
    bool Open(const QString& path);
    // Brings a session back, or says why it cannot.
    void RestoreSession(const QString& session);

    void New();
    void OpenChosen();
    void Save();
    void SaveAs();
    void RestoreLastSession();
    void Export();
    void Print();
    void CopyPicture();
    void Undo();
    void Redo();
    // Undo and Redo are on while there is a step to take.
    void ShowUndoState();

  private:
    void SaveTo(const QString& path);
    void ShowTitle();
    // Shows why the list's first curve that cannot be drawn at all cannot.
    void ReportCurveFault();
    const PageOutput* Pages();
    // What the page shows under the plot: the curve list, the selected curve's study.
    PrintedExtras PrintedExtrasFor(bool curve_list, bool study) const;
    QAction* Action(const char* name) const;

    PlotDocument& document_;
    char separator_;
    Dialogs& dialogs_;
    FileDialogs* files_;
    Controls controls_;
    ProgramModule print_module_{ProgramModule::Name::Print};  // loaded at the first SVG or print
    const PageOutput* test_pages_ = nullptr;
};
