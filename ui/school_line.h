// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "plot/curve.h"
#include "ui/page_of_curve.h"

class CurveEditing;
class DecimalSeparatorSource;
class Dialogs;
class PlotDocument;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;
class Wiring;

// The "y =" line at the top of the curve list's room: a school function typed as in the
// textbook (expr/school_reading.h) becomes a curve of the list with "Построить" or Enter, in the
// colour its swatch shows, the next of a palette for each new curve (a click on the swatch takes
// the next one at once). A text that cannot be read is refused with its message below the line and
// its place marked in the field, and nothing is built; a text read otherwise than a pupil may
// think gets a grey note there. A text with a relation sign is an equation or an inequality, its
// sides school texts: "x^2 - 4 > 0", "y <= 2x + 1". "?" shows the short syntax help, and F1 in
// the field the handbook's page on the notation.
class SchoolLine final : public QObject {
    Q_OBJECT

  public:
    SchoolLine(PlotDocument& document, const DecimalSeparatorSource& separator, Dialogs& dialogs,
               CurveEditing& editing, const Wiring& wire, QWidget* client,
               std::function<void()> replace, QObject* parent);

    // Lays the line out from `top` in the room; gives the top of what goes below it, below the
    // note or the refusal when there is one.
    // Hidden while the function value page shows its own tools there.
    int Place(int top, bool shown);
    // A school function's text in the field, to be changed in place by the build button; nothing
    // for a curve of another kind.
    std::optional<PageOfCurve> Show(const Curve& curve);
    // In their tab order.
    const std::vector<QWidget*>& Controls() const { return controls_; }
    QLineEdit* Field() const { return field_; }

    // "Построить" (or "Изменить" while a curve is edited).
    void Build();
    void ShowHelp();

    // The syntax help, with the decimal separator in its examples.
    static QString HelpText(char separator);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowColour();
    void ShowNote();
    void Refuse(const QString& message, int start, int length);

    PlotDocument& document_;
    const DecimalSeparatorSource& separator_;
    Dialogs& dialogs_;
    CurveEditing& editing_;
    // Lays out again what is below the pages, when the note below the line changes.
    std::function<void()> replace_;
    QLabel* caption_;
    QLineEdit* field_;
    QToolButton* colour_;
    QPushButton* build_;
    QPushButton* help_;
    // The note or the refusal, below the line while it has a text.
    QLabel* note_;
    std::vector<QWidget*> controls_;
    std::size_t palette_index_ = 0;
    bool refused_ = false;
};
