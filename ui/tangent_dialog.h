// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <optional>

#include "plot/curve.h"
#include "study/tangent.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Касательная в точке": x₀ typed as a number or an exact value (π/4, 1/3, √2), and the
// tangent's equation worked out line by line as school writes it. "Копировать" puts the lines on
// the clipboard; "Добавить на график" asks for the tangent line to join the plot.
class TangentDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit TangentDialog(QWidget* parent = nullptr);

    // The curve whose tangent is worked out, and the separator its numbers are written with;
    // nullptr asks for one to be selected. Works the tangent out again at the x₀ typed.
    void ShowCurve(const Curve* curve, char separator);

    // The tangent last worked out, a line of the plane.
    const std::optional<Tangent>& Found() const { return tangent_; }
    // The working shown, a line each.
    QString WorkingText() const;

  signals:
    // The tangent line asked for, y = kx + b.
    void AddLine(double k, double b);

  private:
    void WorkOut();

    std::optional<Curve> curve_;
    char separator_ = '.';
    std::optional<Tangent> tangent_;
    QLabel* formula_;
    QLineEdit* point_;
    QPlainTextEdit* working_;
    QPushButton* copy_;
    QPushButton* add_;
};
