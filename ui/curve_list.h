// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class CoefficientStrip;
class CurveListModel;
class DecimalSeparatorSource;
class Dialogs;
class PlotDocument;
class QListView;
class QPushButton;
class QWidget;
class Wiring;

// The list of the plot's curves in the room below the pages, with "Удалить" (and the Delete
// key), the study's button and the coefficient strip's widget; nothing of it shows until there
// is a curve. Until the first curve the room may offer the session an unclean end left.
class CurveList final : public QObject {
    Q_OBJECT

  public:
    CurveList(PlotDocument& document, const DecimalSeparatorSource& separator, Dialogs& dialogs,
              const Wiring& wire, QWidget* client, QObject* parent);

    CurveListModel* Model() const { return model_; }
    QListView* View() const { return view_; }
    QPushButton* StudyButton() const { return study_button_; }
    QPushButton* DeleteButton() const { return delete_button_; }
    CoefficientStrip* Strip() const { return strip_; }
    int SelectedRow() const;

    // After any change of the list: a new curve is selected, ready to be deleted at once;
    // otherwise the row stays where it was.
    void Reload();
    // "Удалить": the selected curve (undoable).
    void DeleteSelected();
    // Offers the session left open at the bottom of the room, while the plot has no curve: the
    // first curve, whatever brings it, ends the offer, and so does "Не нужно", for good.
    void OfferSession(std::function<void(const QString&)> restore);

  signals:
    void DoubleClicked(int row);
    // Another row selected (-1 for none) in place of `before`.
    void Selected(int row, int before);

  private:
    PlotDocument& document_;
    const Wiring& wire_;
    QWidget* client_;
    CurveListModel* model_;
    QListView* view_;
    QPushButton* delete_button_;
    QPushButton* study_button_;
    CoefficientStrip* strip_;
    int shown_rows_ = 0;  // rows the list showed before its last reload
};
