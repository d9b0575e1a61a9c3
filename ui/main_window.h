// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window, TForm1: tool bar, plot area, range fields, family pages and menu.

#include <QIcon>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/curve_editing.h"
#include "ui/decimal_separator_source.h"
#include "ui/page_of_curve.h"
#include "ui/plot_document.h"
#include "ui/widgets/layer_view.h"
#include "ui/wiring.h"

class CurveCommands;
class CurveList;
class Dialogs;
class EdgeFrame;
class ExpressionPage;
class FamilyPages;
class FileDialogs;
class LabeledEdit;
class PageControl;
class PageOutput;
class Panel;
class PlotAxesView;
class PlotCommands;
class SchoolLine;
class QAction;
class QLabel;
class QListView;
class QPushButton;
class SoundOutput;
class StripController;
class TAboutBox;
class TraceAndPoints;
struct Curve;

// It builds the window from the layout tables and hands each job to a controller of its own:
// the family pages, the expression page, the plot's commands, the trace and the points, the
// coefficient strip, the commands on the selected curve. Its construction ends with FormCreate;
// every handler runs through the one catcher.
class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    // Every box the window and its parts show goes through `dialogs`, which outlives the window.
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    const Plot& PlotState() const { return document_.State(); }
    void ShowCentred();
    // The window's about box, made when first asked for: nothing of it is needed to start.
    TAboutBox& AboutBox();

    // Opens a graphs file in place of the plot's curves (undoable), or says why it cannot.
    bool OpenGraphsFile(const QString& path);
    // nullptr puts the toolkit's dialogs back.
    void SetFileDialogs(FileDialogs* dialogs);
    // Where the sounds go in place of the player module; nullptr puts the module back.
    void SetSoundOutput(SoundOutput* output);
    // What writes SVG files and prints in place of the printing module; nullptr puts it back.
    void SetPageOutput(const PageOutput* output);
    // The algebra worker's program in place of the one beside the program, and its time limit.
    void SetAlgebraWorker(const QString& program, int limit_ms);
    // Of every number the window reads and shows, and of its dialogs: the system locale's, read
    // at the start and again on a change of locale.
    void SetDecimalSeparator(char separator);

    // The handlers, named after their control and event.
    void FormCreate();
    void Image1MouseMove(int x, int y);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N2Click();
    void N16Click();
    // The tool buttons of the families: each opens its family's page.
    void OpenPageClick(int page);
    // The build buttons of the family pages ("Построить").
    void BuildClick(int page);

    // The commands beyond the original window: undo, the picture, the curve list.
    void CopyPictureClick();
    void UndoClick();
    void CurveDoubleClick(int row);
    void CurveVisibilityClick(int row, bool visible);

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildPlotArea(QWidget* client);
    void BuildToolBar(QWidget* client);
    void BuildPageControl(QWidget* client);
    // The pages hidden at the start, built once the window is on the screen.
    void BuildHiddenPages();
    void BuildPanels(QWidget* client);
    // The menus from the tables, with the original window's items wired.
    void BuildMenu();
    // The controllers that do the menus' commands, and what each command runs.
    void BuildControllers();
    void WireCommands();
    // A switch of the view: shown or not on the plot, and remembered under the action's name.
    std::function<void(bool)> ViewSwitch(const char* name, void (PlotAxesView::*show)(bool));
    void BuildCurveList(QWidget* client);
    // The list and the expression's tools below the pages follow the page shown.
    void PlaceBelowPages();
    void SetTabOrder();

    void CurvesChanged();
    // One curve changed in place, as the coefficient strip changes it.
    void CurveChanged(int row);
    // A row of the list selected in place of another (-1 for none).
    void CurveSelected(int row, int before);
    // The page of the curve's kind shows it.
    std::optional<PageOfCurve> ShowOnPage(const Curve& curve);
    QAction* Action(const char* name) const;

    Dialogs& dialogs_;
    DecimalSeparatorSource separator_;
    // Before the controls, so that those that show its plot go before it.
    PlotDocument document_;
    Wiring wire_;
    CurveEditing editing_;
    std::unique_ptr<FileDialogs> qt_file_dialogs_;
    FileDialogs* file_dialogs_ = nullptr;

    // The controllers, each of one job; children of the window.
    FamilyPages* family_pages_ = nullptr;
    ExpressionPage* expression_page_ = nullptr;
    PlotCommands* plot_commands_ = nullptr;
    TraceAndPoints* trace_points_ = nullptr;
    StripController* strip_controller_ = nullptr;
    CurveCommands* curve_commands_ = nullptr;

    CurveList* curve_list_ = nullptr;
    SchoolLine* school_line_ = nullptr;
    QListView* curve_view_ = nullptr;
    QWidget* border_ = nullptr;  // the window colour around the client area
    QWidget* client_ = nullptr;
    QIcon build_icon_;  // of every build button
    TAboutBox* about_box_ = nullptr;
    PlotAxesView* background_ = nullptr;

    EdgeFrame* ToolBar1 = nullptr;
    LayerView* Image1 = nullptr;
    QLabel* Label32 = nullptr;
    QLabel* Label33 = nullptr;
    std::vector<LabeledEdit*> range_fields_;  // xminlabel, xmaxlabel, yminlabel, ymaxlabel
    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    Panel* Panel3 = nullptr;
    Panel* Panel4 = nullptr;
    PageControl* PageControl1 = nullptr;
};
