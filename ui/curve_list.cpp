// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/curve_list.h"

#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "ui/coefficient_strip.h"
#include "ui/control_placement.h"
#include "ui/curve_list_model.h"
#include "ui/main_window_layout.h"
#include "ui/plot_document.h"
#include "ui/session_offer.h"
#include "ui/wiring.h"

// Builds the list's widgets on the client widget and ties them to the document. Ticked boxes, the
// delete button and the Delete key become calls on the document, while selection and double clicks
// go out as signals. Rows are not refreshed from here: Reload has to follow a change of the list,
// and the row count it kept last time tells a new curve from other changes.
CurveList::CurveList(PlotDocument& document, const DecimalSeparatorSource& separator,
                     Dialogs& dialogs, const Wiring& wire, QWidget* client, QObject* parent)
    : QObject(parent),
      document_(document),
      wire_(wire),
      client_(client),
      model_(new CurveListModel(document.Curves(), document.State().frame, separator, this)) {
    view_ = Place(new QListView(client), "CurveList", kCurveList.list);
    view_->setModel(model_);
    view_->setUniformItemSizes(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setAccessibleName(Text(kCurveList.list_name));
    delete_button_ = Place(new QPushButton(Text(kCurveList.delete_caption), client),
                           "DeleteCurveButton", kCurveList.delete_button);
    delete_button_->setAutoDefault(false);
    wire_(delete_button_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    study_button_ = Place(new QPushButton(Text(kCurveList.study_caption), client), "StudyButton",
                          kCurveList.study_button);
    study_button_->setAutoDefault(false);
    auto* delete_key = new QShortcut(QKeySequence::Delete, view_);
    // Delete works only while the list itself has the focus, so a text field elsewhere keeps the
    // key for its own editing.
    delete_key->setContext(Qt::WidgetShortcut);
    wire_(delete_key, &QShortcut::activated, this, [this] { DeleteSelected(); });
    wire_(view_, &QListView::doubleClicked, this,
          [this](const QModelIndex& index) { emit DoubleClicked(index.row()); });
    wire_(model_, &CurveListModel::VisibilityRequested, this,
          [this](int row, bool visible) { document_.SetVisible(row, visible); });
    strip_ = new CoefficientStrip(dialogs, client);
    strip_->resize(kCurveList.list.width, 0);
    strip_->hide();
    wire_(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
              emit Selected(current.row(), previous.row());
          });
}

// An invalid index has row -1, so that is the result when nothing is selected.
int CurveList::SelectedRow() const {
    return view_->currentIndex().row();
}

void CurveList::Reload() {
    const int before = shown_rows_;
    // Read before the model's reset, which makes the view forget its current row.
    const int selected = SelectedRow();
    model_->Reload();
    const int rows = model_->rowCount();
    shown_rows_ = rows;
    // Growing from 3 rows to 4 selects row 3, the new last one. Deleting the last of 3 while it is
    // selected gives min(2, 1) = 1. An emptied list gives -1 and selects nothing.
    const int current = rows > before ? rows - 1 : std::min(selected, rows - 1);
    if (current >= 0) {
        view_->setCurrentIndex(model_->index(current));
    }
    // Nothing of the list shows until there is a curve, so the window is as it always was.
    view_->setVisible(rows > 0);
    delete_button_->setVisible(rows > 0);
    study_button_->setVisible(rows > 0);
}

void CurveList::DeleteSelected() {
    document_.Delete(SelectedRow());
}

void CurveList::OfferSession(std::function<void(const QString&)> restore) {
    const std::optional<SessionKeeper::Left> left = PlotDocument::LeftOpenSession();
    if (!left || !document_.Curves().empty()) {
        return;
    }
    auto* offer = new SessionOffer(left->state.curves, client_);
    const Box& room = kCurveList.list;
    const int height = offer->heightForWidth(room.width);
    // Aligned to the room's bottom: in a room at y 300 and 200 high, an offer 60 high starts at y
    // 440.
    offer->setGeometry(room.x, room.y + room.height - height, room.width, height);
    const QString session = left->path;
    const auto end = [offer] {
        // This can run inside a signal of the offer itself, so it is hidden now and deleted once
        // control is back in the event loop.
        offer->hide();
        offer->deleteLater();
    };
    // Restoring does not close the offer; the change of the curves that follows does.
    wire_(offer, &SessionOffer::RestoreClicked, this,
          [restore = std::move(restore), session] { restore(session); });
    wire_(offer, &SessionOffer::DismissClicked, this, [session, end] {
        PlotDocument::DismissSession(session);
        end();
    });
    // With the offer as context the connection goes when it is deleted, so `end` is not called on
    // a dead pointer.
    connect(&document_, &PlotDocument::CurvesChanged, offer, end);
}
