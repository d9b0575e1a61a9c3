// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QPlainTextEdit>
#include <QString>

#include "tests/ui/find_control.h"
#include "tests/ui/window_fixture.h"
#include "ui/main_window.h"
#include "ui/solution_dialog.h"

// The window with the ways to type a relation and to read its answer and its working.
class RelationWindowFixture : public WindowFixture {
  protected:
    QListView* List() const { return Control<QListView>("CurveList"); }
    void Type(const QString& text) {
        SetText("SchoolField", text);
        Click("SchoolBuildButton");
    }
    void SelectRow(int row) { List()->setCurrentIndex(List()->model()->index(row, 0)); }
    QString Row(int row) const { return List()->model()->index(row, 0).data().toString(); }
    SolutionDialog* Dialog() const { return form_->findChild<SolutionDialog*>(); }
    QString Working() const {
        return FindControl<QPlainTextEdit>(Dialog(), "SolutionWorking")->toPlainText();
    }
};
