// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>
#include <optional>
#include <string>

#include "calc/calculator_state.h"

class QPlainTextEdit;

// "Ход вычисления": the function value page's calculation worked through, one whole text a line
// with the part each step changed marked, and the failure's message last.
class StepsDialog final : public QDialog {
    Q_OBJECT

  public:
    // Runs the calculation at once, with the caller's calculator state and its decimal separator,
    // on the texts as the page's fields hold them. No box pops up meanwhile: the bracket message
    // becomes a line.
    StepsDialog(const QString& expression, const QString& argument, CalculatorState& state,
                QWidget* parent = nullptr);

    // The value as "Рассчет значения" writes it; empty when the calculation failed.
    std::optional<std::string> ValueText() const { return value_; }

  private:
    void CopyAll() const;

    QPlainTextEdit* text_;
    std::optional<std::string> value_;
};
