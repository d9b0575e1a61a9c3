#pragma once

// The main window, TForm1: tool bar, plot area, range fields, family pages and menu.

#include <QMainWindow>
#include <type_traits>
#include <vector>

#include "calc/calculator_state.h"
#include "plot/families.h"
#include "ui/catcher.h"
#include "ui/widgets/layer_view.h"

class ColourBox;
class EdgeFrame;
class LabeledEdit;
class PageControl;
class Panel;
class QCheckBox;
class QLabel;
class QLineEdit;
struct FamilyPageSpec;

// The main window: tool bar, plot area, range fields, the pages and the menu. Its construction
// ends with FormCreate; every handler runs through the one catcher.
class TForm1 final : public QMainWindow {
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const Plot& PlotState() const { return plot_; }
    void ShowCentred();

    // The handlers, named after their control and event.
    void FormCreate();
    void Image1MouseMove(int x, int y);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void N2Click();
    void N16Click();
    // SpeedButton4Click to SpeedButton10Click: each opens its family's page.
    void OpenPageClick(int page);
    // BitBtn1Click, BitBtn3Click to BitBtn8Click: the build of the family on that page.
    void BuildClick(int page);

  protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct FamilyControls {
        Family family;
        std::vector<QLineEdit*> coefficients;
        ColourBox* colours;
        QCheckBox* clear_before;
    };

    // Every connection goes through here, so no failure escapes into the event loop and the
    // plot shows what the handler drew, also when it failed half-way.
    template <typename Sender, typename Signal, typename Handler>
    void Wire(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, [this, handler](auto... args) {
            RunCaught([&] {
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
    void SetTabOrder();

    Plot plot_;
    CalculatorState calculator_;
    QWidget* border_ = nullptr;  // the window colour around the client area
    QWidget* client_ = nullptr;
    std::vector<FamilyControls> families_;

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

// The one main window, set as its construction begins.
extern TForm1* Form1;
