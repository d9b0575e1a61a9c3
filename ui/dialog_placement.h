// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

class QWidget;

// Where a dialog of the size `dialog`, its frame included, opens beside the window so that the
// pupil still sees the plot: to the window's right where the screen has room, else to its left,
// else over the window's right edge, clear of the plot where it can be; always on the screen.
// Every rectangle is in the screen's coordinates, the window's with its frame.
QPoint DialogBesideWindow(const QRect& window, const QSize& dialog, const QRect& screen,
                          const QRect& plot);

// Where a non-modal dialog of the window opens: beside it, until the user moves the dialog, and
// from then on where the user put it, for the rest of the session.
class DialogPlacement final : public QObject {
  public:
    DialogPlacement(const QWidget& window, const QWidget& plot, QObject* parent);

    // Shows the dialog where it belongs, or raises it where it is when it is shown already.
    void Show(QWidget& dialog);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Shown {
        QPointer<QWidget> dialog;
        QPoint placed;  // where it was put
    };

    void Place(QWidget& dialog);

    const QWidget& window_;
    const QWidget& plot_;
    // Where the user last moved one of its dialogs.
    std::optional<QPoint> moved_;
    // The dialogs it has shown, of which a new one keeps clear.
    std::vector<Shown> shown_;
};
