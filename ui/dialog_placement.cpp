// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialog_placement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace {

constexpr int kGap = 8;
// How far a dialog opened over another of its kind steps aside, clear of the other's title bar.
constexpr int kCascade = 28;

// The rectangle moved onto the screen, its top left corner first where it is bigger.
QRect OnScreen(QRect rect, const QRect& screen) {
    rect.moveLeft(
        std::max(screen.left(), std::min(rect.left(), screen.right() - rect.width() + 1)));
    rect.moveTop(std::max(screen.top(), std::min(rect.top(), screen.bottom() - rect.height() + 1)));
    return rect;
}

int Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

}  // namespace

QPoint DialogBesideWindow(const QRect& window, const QSize& dialog, const QRect& screen,
                          const QRect& plot) {
    const int top = window.top();
    for (const int x : {window.right() + 1 + kGap, window.left() - kGap - dialog.width()}) {
        if (x >= screen.left() && x + dialog.width() - 1 <= screen.right()) {
            return OnScreen(QRect(QPoint(x, top), dialog), screen).topLeft();
        }
    }
    // Over the window at the screen's right edge: level with its top, else below or above the plot.
    const int x = screen.right() - dialog.width() + 1;
    const std::array over{
        OnScreen(QRect(QPoint(x, top), dialog), screen),
        OnScreen(QRect(QPoint(x, plot.bottom() + 1 + kGap), dialog), screen),
        OnScreen(QRect(QPoint(x, plot.top() - kGap - dialog.height()), dialog), screen),
    };
    return std::min_element(over.begin(), over.end(),
                            [&plot](const QRect& a, const QRect& b) {
                                return Overlap(a, plot) < Overlap(b, plot);
                            })
        ->topLeft();
}

DialogPlacement::DialogPlacement(const QWidget& window, const QWidget& plot, QObject* parent)
    : QObject(parent), window_(window), plot_(plot) {}

void DialogPlacement::Show(QWidget& dialog) {
    if (!dialog.isVisible()) {
        Place(dialog);
    }
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void DialogPlacement::Place(QWidget& dialog) {
    const QRect screen = window_.screen()->availableGeometry();
    // A dialog not shown yet has no frame: the window's stands for it.
    QSize frame = dialog.frameGeometry().size() - dialog.size();
    if (frame.isNull()) {
        frame = window_.frameGeometry().size() - window_.size();
    }
    const QSize size = dialog.size() + frame;
    QPoint at =
        moved_.value_or(DialogBesideWindow(window_.frameGeometry(), size, screen,
                                           QRect(plot_.mapToGlobal(QPoint(0, 0)), plot_.size())));
    std::erase_if(shown_, [](const Shown& shown) { return shown.dialog.isNull(); });
    // Another dialog of the kind still open there: the new one steps aside, both titles seen.
    while (std::any_of(shown_.begin(), shown_.end(), [&](const Shown& shown) {
        return shown.dialog != &dialog && shown.dialog->isVisible() && shown.dialog->pos() == at;
    })) {
        at += QPoint(kCascade, kCascade);
    }
    at = OnScreen(QRect(at, size), screen).topLeft();
    dialog.move(at);
    const auto known = std::find_if(shown_.begin(), shown_.end(),
                                    [&](const Shown& shown) { return shown.dialog == &dialog; });
    if (known != shown_.end()) {
        known->placed = at;
    } else {
        shown_.push_back({&dialog, at});
        dialog.installEventFilter(this);
    }
}

// A dialog that closes elsewhere than where it was put was moved by the user.
bool DialogPlacement::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        const QPoint at = static_cast<QWidget*>(watched)->pos();
        const auto known = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& shown) {
            return shown.dialog == watched;
        });
        if (known != shown_.end() && known->placed != at) {
            moved_ = at;
        }
    }
    return QObject::eventFilter(watched, event);
}
