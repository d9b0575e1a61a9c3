// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "plot/curve.h"
#include "study/study.h"
#include "study/study_values.h"

class QFormLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// "Исследование функции": one curve's formula, the note when there is one, and the properties a
// row each, labels bold and values in the formula's typeface. It opens without blocking the
// window, which shows in it the curve selected in its list.
class StudyDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit StudyDialog(QWidget* parent = nullptr);

    // Studies the curve, writing with the decimal separator, and adds the lines after its own;
    // nullptr asks for one to be selected. The curve shown again, as after a change of the
    // separator, is only written again.
    void ShowCurve(const Curve* curve, char separator, const std::vector<StudyLine>& more = {});
    // What studies a curve; a test counts the studies so.
    void SetStudy(std::function<StudyValues(const Curve&)> study) {
        study_curve_ = std::move(study);
    }
    // The next ShowCurve studies its curve again, as after the worker's answer came.
    void ForgetStudy() { found_.reset(); }
    // A remark after the note of the study shown, until the next is shown.
    void AddNote(const QString& text);
    // As tall as the study shown, beside the window where its screen has room, so that the
    // window's list stays in reach; otherwise where the toolkit puts a dialog.
    void PlaceBeside(const QWidget& window);

  signals:
    // "Производная": the derivative of the curve studied asked for.
    void DerivativeAsked();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void ShowStudy();
    // The width the rows have, once the layout has placed them.
    int SheetWidth();
    // Each value on one line where it fits, else parted into its clauses.
    void BreakValues();
    // As tall as the study, within most of the screen; a longer one scrolls.
    void FitHeight(bool shrink);
    void CopyText() const;

    std::function<StudyValues(const Curve&)> study_curve_ = StudyValuesOf;
    // The last curve's values, kept while it is shown.
    std::optional<StudyValues> found_;
    std::optional<Study> study_;
    QLabel* formula_;
    QLabel* note_;
    QScrollArea* scroll_;
    QFormLayout* lines_;
    std::vector<std::pair<QLabel*, QString>> values_;  // each with its text unbroken
    QPushButton* copy_;
    QPushButton* derivative_ = nullptr;
};
