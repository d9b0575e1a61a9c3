#pragma once

// The main window, TForm1: tool bar, plot area, range fields, family pages and menu.

#include <QIcon>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "calc/calculator_state.h"
#include "picture/plot_picture.h"
#include "plot/families.h"
#include "study/plot_description.h"
#include "ui/catcher.h"
#include "ui/curve_trace.h"
#include "ui/decimal_separator_source.h"
#include "ui/plot_axes_view.h"
#include "ui/plot_document.h"
#include "ui/plot_printing.h"
#include "ui/program_module.h"
#include "ui/widgets/layer_view.h"

class ColourBox;
class Dialogs;
class TAboutBox;
struct PictureOverlays;
class CurveListModel;
class FileDialogs;
class QAction;
class QListView;
class QPushButton;
class EdgeFrame;
class LabeledEdit;
class PageControl;
class Panel;
class QCheckBox;
class QLabel;
class QLineEdit;
class StudyCommands;
class GraphSound;
class SoundOutput;
class PageOutput;
class CoefficientStrip;
struct Knob;
class PlotCommands;
class TraceAndPoints;
struct FamilyPageSpec;

// Its construction ends with FormCreate; every handler runs through the one catcher.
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
    void DeleteCurveClick();
    void CurveDoubleClick(int row);
    void CurveVisibilityClick(int row, bool visible);
    // The trace on the plot: started by a click near a curve, walked by the keys while the plot
    // has the focus.
    void Image1MouseDown(int x, int y);
    bool Image1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The function value page's graph, steps and table of the typed expression.
    void ExpressionBuildClick();
    void StepsClick();
    void ValueTableClick();
    // "Вид" → "Масштаб окна": remembered for the next start, which the note says.
    void WindowScaleClick(int percent);

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void SeparatorChanged(char separator);
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    struct FamilyControls {
        Family family;
        std::vector<QLineEdit*> coefficients;
        ColourBox* colours;
        QCheckBox* clear_before;
        QPushButton* build;
    };
    // The page a double click opened on a curve, whose build button then changes that curve.
    struct Editing {
        int row = -1;
        Family family = Family::Line;
        QPushButton* build = nullptr;
        QString caption;  // the button's own, back when the editing ends
    };

    // Every connection goes through here, so no failure escapes into the event loop and the
    // plot shows what the handler drew, also when it failed half-way.
    template <typename Sender, typename Signal, typename Handler>
    void Wire(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, [this, handler](auto... args) {
            RunCaught(dialogs_, [&] {
                if constexpr (std::is_invocable_v<Handler, decltype(args)...>) {
                    handler(args...);
                } else {
                    handler();
                }
            });
            Image1->Refresh();
        });
    }

    void BuildPlotArea(QWidget* client);
    void BuildToolBar(QWidget* client);
    void BuildRangeFields(QWidget* client);
    void BuildPageControl(QWidget* client);
    void FillFamilyPage(const FamilyPageSpec& entry);
    void BuildHiddenPages();
    void BuildPanels(QWidget* client);
    FamilyControls BuildFamilyPage(QWidget* page, const FamilyPageSpec& entry);
    void BuildCalculationPage(QWidget* page);
    void BuildMenu();
    void BuildCommands();
    // The controllers that do the menus' commands, and what each command runs.
    void BuildControllers();
    void WireCommands();
    void BuildWindowScaleMenu();
    void BuildCurveList(QWidget* client);
    void BuildSessionOffer(QWidget* client);
    void BuildExpressionTools(QWidget* client);
    // The list and the expression's controls below the pages follow the page shown.
    void PlaceBelowPages();
    void ShowReadingNote();
    void SetTabOrder();

    void CurvesChanged();
    // One curve changed in place, as the coefficient strip changes it.
    void CurveChanged(int row);
    // The page's fields and colour show the curve.
    void ShowOnPage(const Curve& curve);
    void StartEditing(int row, QPushButton* build);
    void EndEditing();
    // A colour picked on the page of the curve being edited is that curve's colour at once.
    void EditedColourPicked(const ColourBox* colours);
    // The colour the build button of the page builds in: the edited curve's own while the page
    // edits it, which its colour list may have no entry for; otherwise the one picked.
    Rgb EditedOr(const QPushButton* build, Rgb picked) const;
    // A row of the list selected in place of another (-1 for none).
    void CurveSelected(int row, int before);
    // The strip's room below the list follows the curves the list has.
    void ReserveStrip();
    // The strip shows the selected curve's coefficients in its room.
    void ShowStrip();
    void KnobTurned(const Knob& knob, double value, bool goes_on);
    QAction* Action(const char* name) const;

    Dialogs& dialogs_;
    DecimalSeparatorSource separator_;
    // Before the controls, so that those that show its plot go before it.
    PlotDocument document_;
    // Its decimal separator is the window's.
    CalculatorState calculator_;
    std::unique_ptr<FileDialogs> qt_file_dialogs_;
    FileDialogs* file_dialogs_ = nullptr;
    CurveListModel* curve_model_ = nullptr;
    StudyCommands* study_commands_ = nullptr;
    GraphSound* sound_ = nullptr;
    TraceAndPoints* trace_points_ = nullptr;
    PlotCommands* plot_commands_ = nullptr;
    QListView* curve_view_ = nullptr;
    QPushButton* delete_button_ = nullptr;
    QPushButton* study_button_ = nullptr;
    CoefficientStrip* strip_ = nullptr;
    std::size_t strip_knobs_ = 0;  // the most coefficients of a curve in the list
    QPushButton* expression_build_ = nullptr;
    Editing editing_;
    bool turning_ = false;  // while the strip changes a curve
    ColourBox* expression_colours_ = nullptr;
    QCheckBox* expression_clear_ = nullptr;
    std::vector<QWidget*> expression_tools_;  // below the pages, shown with the page
    QLabel* reading_note_ = nullptr;          // below them, while the expression has a note
    int shown_rows_ = 0;                      // rows the list showed before its last reload
    QWidget* border_ = nullptr;               // the window colour around the client area
    QWidget* client_ = nullptr;
    std::vector<FamilyControls> families_;
    QIcon build_icon_;        // of every build button
    int window_scale_ = 100;  // in per cent, as the window was started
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
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit13 = nullptr;
};
