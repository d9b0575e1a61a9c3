// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "calc/calculator_state.h"
#include "plot/curve.h"
#include "ui/page_of_curve.h"

class ColourBox;
class CurveEditing;
class DecimalSeparatorSource;
class FileDialogs;
class PlotDocument;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class Wiring;

// The function value page: an expression, its argument and its value worked out ("Рассчет
// значения"), the working step by step, and below the pages while it is shown the expression's
// graph, its colour and its table of values, with a note of how a text was read.
class ExpressionPage final : public QObject {
    Q_OBJECT

  public:
    // `page` is the page's own widget; the tools below the pages go on `client`. A change of the
    // note's height asks for `replace`, which lays out what is below the pages again.
    ExpressionPage(PlotDocument& document, const DecimalSeparatorSource& separator,
                   CurveEditing& editing, const Wiring& wire, FileDialogs& files, QWidget* page,
                   QWidget* client, QIcon build_icon, std::function<void()> replace,
                   QObject* parent);

    void SetFileDialogs(FileDialogs& files) { files_ = &files; }
    // Builds the page and its tools; until then it shows nothing and builds nothing.
    void Build();

    // "Рассчет значения": the value of the expression at the argument, or why there is none.
    void Calculate();
    // "Ход вычисления", whose value then goes where the value goes.
    void Steps();
    // "Таблица значений…"
    void ValueTable();
    // The expression's graph, or the change of the curve the page was opened on.
    void BuildGraph();
    // The curve's text and colour on the page; nothing for another kind of curve.
    std::optional<PageOfCurve> Show(const Curve& curve);

    // The tools below the pages shown or hidden with the page; returns where the list's room
    // begins below them.
    int PlaceTools(bool shown);
    // In the order of the window's tab chain, once built.
    const std::vector<QWidget*>& Tools() const { return tools_; }

  private:
    void BuildFields();
    void BuildTools();
    void ShowReadingNote();

    PlotDocument& document_;
    // Its separator is the window's.
    CalculatorState calculator_;
    CurveEditing& editing_;
    const Wiring& wire_;
    FileDialogs* files_;
    QWidget* page_;
    QWidget* client_;
    QIcon build_icon_;
    std::function<void()> replace_;
    QLineEdit* Edit11 = nullptr;  // the expression
    QLineEdit* Edit12 = nullptr;  // its argument
    QLineEdit* Edit13 = nullptr;  // its value
    ColourBox* colours_ = nullptr;
    QPushButton* build_ = nullptr;
    QCheckBox* clear_ = nullptr;
    std::vector<QWidget*> tools_;     // below the pages, shown with the page
    QLabel* reading_note_ = nullptr;  // below them, while the expression has a note
};
