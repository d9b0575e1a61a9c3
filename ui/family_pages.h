// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>
#include <optional>
#include <vector>

#include "plot/curve.h"
#include "plot/families.h"
#include "ui/page_of_curve.h"

class ColourBox;
class CurveEditing;
class DecimalSeparatorSource;
class Dialogs;
class PageControl;
class PlotDocument;
class QCheckBox;
class QLineEdit;
class QPushButton;
class Wiring;
struct FamilyPageSpec;

// The pages of the families: each its formula, a field for each coefficient, a colour list and
// "Построить", which builds the family's curve from the fields, or changes the curve the page
// was opened on.
class FamilyPages final : public QObject {
    Q_OBJECT

  public:
    // A refusal is said through `dialogs`.
    FamilyPages(PlotDocument& document, const DecimalSeparatorSource& separator, Dialogs& dialogs,
                CurveEditing& editing, const Wiring& wire, PageControl* pages, QIcon build_icon,
                QObject* parent);

    // Builds the family's page from its table; a page not yet built cannot build.
    void Fill(const FamilyPageSpec& entry);
    // The page's "Построить": a field that does not read, or a value the family refuses, is said
    // and builds nothing.
    void Build(int page);
    // The curve's coefficients and colour on its family's page; nothing for another kind.
    std::optional<PageOfCurve> Show(const Curve& curve);

  private:
    struct Controls {
        int page;
        Family family;
        std::vector<QLineEdit*> coefficients;
        ColourBox* colours;
        QCheckBox* clear_before;
        QPushButton* build;
    };
    Controls MakePage(const FamilyPageSpec& entry);

    PlotDocument& document_;
    char separator_;
    Dialogs& dialogs_;
    CurveEditing& editing_;
    const Wiring& wire_;
    PageControl* pages_;
    QIcon build_icon_;
    std::vector<Controls> families_;  // in the order of their pages
};
