// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handbook_window.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <algorithm>

#include "ui/control_placement.h"
#include "ui/handbook_pages.h"

namespace {

constexpr int kNameRole = Qt::UserRole;
constexpr QSize kWindowSize{860, 600};
constexpr int kContentsWidth = 230;

// The row of the page in the contents, or -1 for none.
int RowOf(const QString& name) {
    const auto found =
        std::find_if(kHandbookPages.begin(), kHandbookPages.end(),
                     [&name](const HandbookPage& page) { return Text(page.name) == name; });
    return found == kHandbookPages.end() ? -1 : int(found - kHandbookPages.begin());
}

}  // namespace

HandbookWindow& HandbookWindow::Open(QWidget& from, const QString& name) {
    QWidget* window = from.window();
    auto* handbook = qobject_cast<HandbookWindow*>(window);
    if (!handbook) {
        handbook = window->findChild<HandbookWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (!handbook) {
        handbook = new HandbookWindow(window);
    }
    handbook->ShowPage(name);
    handbook->show();
    handbook->raise();
    handbook->activateWindow();
    return *handbook;
}

QUrl HandbookWindow::PageUrl(const QString& name) {
    return QUrl(QStringLiteral("qrc:/handbook/%1.html").arg(name));
}

HandbookWindow::HandbookWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HandbookWindow"));
    setWindowTitle(Text(kHandbookCaption));
    setAccessibleName(Text(kHandbookCaption));
    // The main window's narrow face is for its own controls; pages read better in the desktop's.
    setFont(QApplication::font());

    contents_ = new QListWidget;
    contents_->setObjectName(QStringLiteral("HandbookContents"));
    contents_->setAccessibleName(QStringLiteral("Содержание"));
    for (const HandbookPage& entry : kHandbookPages) {
        auto* item = new QListWidgetItem(Text(entry.title), contents_);
        item->setData(kNameRole, Text(entry.name));
    }
    page_ = new QTextBrowser;
    page_->setObjectName(QStringLiteral("HandbookPage"));
    page_->setAccessibleName(QStringLiteral("Страница справки"));
    page_->setOpenExternalLinks(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kContentsWidth, kWindowSize.width() - kContentsWidth});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(kWindowSize);

    connect(contents_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            page_->setSource(PageUrl(contents_->item(row)->data(kNameRole).toString()));
        }
    });
    connect(page_, &QTextBrowser::sourceChanged, this, &HandbookWindow::PageChanged);
}

// Esc closes it, as it closes the program's other windows; the page and the contents pass it on.
void HandbookWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString HandbookWindow::PageShown() const {
    return QFileInfo(page_->source().path()).completeBaseName();
}

void HandbookWindow::ShowPage(const QString& name) {
    const QString shown = RowOf(name) < 0 ? Text(kHandbookStart) : name;
    page_->setSource(PageUrl(shown));
    // The same page shown again leaves the source as it was, and says nothing.
    PageChanged(page_->source());
    page_->setFocus();
}

void HandbookWindow::PageChanged(const QUrl& url) {
    const int row = RowOf(QFileInfo(url.path()).completeBaseName());
    if (row < 0) {
        return;
    }
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentRow(row);
    page_->setAccessibleDescription(Text(kHandbookPages[row].title));
}
