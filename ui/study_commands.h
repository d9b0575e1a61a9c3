// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <memory>
#include <vector>

#include "plot/curve.h"
#include "study/plot_points.h"

class CasClient;
class DecimalSeparatorSource;
class Dialogs;
class QAction;
class QListView;
class QPushButton;
class QWidget;
class StudyDialog;

// The window's ways to "Исследование функции": its menu item, the button beside the curve list
// and the list's context menu. They study the selected curve and are off while none is; the one
// dialog, while it is open, follows the selection and every change of the list.
class StudyCommands final : public QObject {
    Q_OBJECT

  public:
    // The list shows `curves` row for row; the dialog opens over `window` and writes with the
    // separator, told of each change. A failure of a study is reported through `dialogs`.
    StudyCommands(const std::vector<Curve>& curves, const DecimalSeparatorSource& separator,
                  Dialogs& dialogs, QListView* list, QAction* action, QPushButton* button,
                  QWidget* window);

    // Opens the dialog on the selected curve, or brings it to the front when it is open.
    void Open();
    // The open dialog studies its curve again, after its points or the separator changed.
    void StudyAgain();
    // The lettered points of the plot, of the same curves, while the plot shows them: the study
    // lists those on its curve. Shown from the next study on.
    void SetPoints(std::shared_ptr<const PlotPoints> points) { points_ = std::move(points); }
    // What the dialog's "Производная" triggers: the window's own command.
    void SetDerivativeAction(QAction* action) { derivative_ = action; }
    // The algebra worker's client the exact studies of typed functions are asked of; without one
    // they are numeric. The dialog shows the numeric study at once and the exact one when it
    // comes.
    void SetWorker(CasClient* worker);
    // An action of the selected curve that the list's context menu offers after the study, while
    // it is enabled.
    void AddToListMenu(QAction* action) { list_actions_.push_back(action); }

  signals:
    // The worker's exact study of a typed function came: what shows its values finds them again.
    void ExactStudyCame();

  private:
    const Curve* SelectedCurve() const;
    void ShowSelected();
    void SelectionChanged();
    void ShowListMenu(const QPoint& position);
    // Asks the worker for the selected curve's exact study unless it is known.
    void AskExact();
    void ExactAnswered(const std::string& request);

    const std::vector<Curve>& curves_;
    char separator_;
    Dialogs& dialogs_;
    QListView* list_;
    QAction* action_;
    std::vector<QAction*> list_actions_;
    QPushButton* button_;
    QWidget* window_;
    StudyDialog* dialog_ = nullptr;
    QAction* derivative_ = nullptr;
    std::shared_ptr<const PlotPoints> points_;
    CasClient* worker_ = nullptr;
    // The worker was found missing and it was said, on the study shown then.
    bool missing_said_ = false;
};
