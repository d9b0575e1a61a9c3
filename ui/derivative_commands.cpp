// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/derivative_commands.h"

#include <QAction>
#include <QListView>

#include "expr/derivative.h"
#include "plot/colour.h"
#include "plot/curve_tree.h"
#include "ui/catcher.h"
#include "ui/dialogs.h"
#include "ui/plot_document.h"

namespace {

// Of the first and the second derivative, apart from the colours the pages offer.
constexpr std::array kColours{MakeRgb(230, 120, 0), MakeRgb(140, 0, 170)};

}  // namespace

// The index of an action plus one is the derivative's order: actions[0] asks for Add(1),
// actions[1] for Add(2).
DerivativeCommands::DerivativeCommands(PlotDocument& document, Dialogs& dialogs, QListView* list,
                                       const std::array<QAction*, 2>& actions, QObject* parent)
    : QObject(parent), document_(document), dialogs_(dialogs), list_(list) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        connect(actions[i], &QAction::triggered, this, [this, i] { Add(int(i) + 1); });
    }
}

void DerivativeCommands::Add(int order) {
    const int row = list_->currentIndex().row();
    // With no current item the index is invalid and its row is -1; the upper bound keeps
    // Curves()[row] below within range.
    if (row < 0 || row >= int(document_.Curves().size())) {
        return;
    }
    RunCaught(dialogs_, [&] {
        // Order 1 takes kColours[0], order 2 kColours[1]. The result here tells only whether a row
        // was added, so on failure the derivative is worked out from the same source for the text
        // of its refusal.
        if (!document_.AddDerivative(row, order, kColours[std::size_t(order - 1)])) {
            dialogs_.ShowMessage(
                Derivative(CurveTree(document_.Curves()[std::size_t(row)].source)).refusal);
        }
    });
}
