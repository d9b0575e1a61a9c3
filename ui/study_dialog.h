#pragma once

#include <QDialog>
#include <optional>

#include "plot/curve.h"
#include "study/study.h"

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

    // Studies the curve with the decimal separator in use; nullptr asks for one to be selected.
    void ShowCurve(const Curve* curve);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void ShowStudy();
    void CopyText() const;

    std::optional<Curve> curve_;
    std::optional<Study> study_;
    QLabel* formula_;
    QLabel* note_;
    QScrollArea* scroll_;
    QFormLayout* lines_;
    QPushButton* copy_;
};
