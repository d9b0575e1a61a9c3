// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "plot/curve.h"

class NumberLineView;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Решение": the method of intervals for the selected equation or inequality, as school writes
// it out, with the number line of its points and signs. "Копировать" puts the working on the
// clipboard.
class SolutionDialog final : public QDialog {
    Q_OBJECT

  public:
    explicit SolutionDialog(QWidget* parent = nullptr);

    // The relation to solve with its numbers written with the separator; nullptr, or a curve of
    // another kind, asks for a relation to be selected.
    void ShowCurve(const Curve* curve, char separator);

    // The working shown, a line each.
    QString WorkingText() const;

  private:
    QLabel* relation_;
    NumberLineView* line_;
    QPlainTextEdit* working_;
    QPushButton* copy_;
};
