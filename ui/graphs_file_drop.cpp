// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graphs_file_drop.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "ui/plot_commands.h"

namespace {

// A local file that a drop on the window would open, or an empty name.
QString DroppedGraphsFile(const QMimeData* data) {
    // The first match in the order of the drag's URLs wins and the rest are ignored, so a drop
    // opens at most one file.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && url.toLocalFile().endsWith(QLatin1String(kGraphsExtension))) {
            return url.toLocalFile();
        }
    }
    return {};
}

}  // namespace

GraphsFileDrop::GraphsFileDrop(QWidget& window, std::function<void(const QString&)> open)
    : QObject(&window), open_(std::move(open)) {
    window.setAcceptDrops(true);
    // The window is also this object's parent, so the filter lasts until the window is destroyed.
    window.installEventFilter(this);
}

bool GraphsFileDrop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (!DroppedGraphsFile(enter->mimeData()).isEmpty()) {
            enter->acceptProposedAction();
        }
        // True keeps the event from the window's own handlers, whether or not the drag was
        // accepted.
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        // The file is looked for again, since nothing is kept from the enter event.
        const QString path = DroppedGraphsFile(drop->mimeData());
        if (!path.isEmpty()) {
            drop->acceptProposedAction();
            open_(path);
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
