// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handbook_window.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>

#include "ui/control_placement.h"
#include "ui/handbook_pages.h"

namespace {

// An item's place: the page's name, and "#anchor" for a section.
constexpr int kPlaceRole = Qt::UserRole;
constexpr QSize kWindowSize{860, 600};
constexpr int kContentsWidth = 250;

// Lets ShowPage replace a name that is not in the table with the start page.
bool IsPage(const QString& name) {
    return std::any_of(kHandbookPages.begin(), kHandbookPages.end(),
                       [&name](const HandbookPage& page) { return Text(page.name) == name; });
}

// Undoes PageUrl: "/handbook/trace.html" gives "trace". The fragment is not part of the path, so a
// section's URL gives the name of its page.
QString NameOf(const QUrl& url) {
    return QFileInfo(url.path()).completeBaseName();
}

// Each second-level heading of the page with the anchor it starts with.
std::vector<std::pair<QString, QString>> Sections(const QString& name) {
    // QFile takes a resource as ":/handbook/start.html" while the browser takes
    // "qrc:/handbook/start.html", so the colon is put before the URL's path.
    QFile file(QLatin1Char(':') + HandbookWindow::PageUrl(name).path());
    std::vector<std::pair<QString, QString>> sections;
    // A page that cannot be read gets no sections, but BuildContents still lists it.
    if (!file.open(QIODevice::ReadOnly)) {
        return sections;
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2) {
            continue;
        }
        // The first fragment of the heading that carries an anchor supplies it. A heading without
        // one is left out, as the contents would have nowhere to jump to.
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QStringList anchors = piece.fragment().charFormat().anchorNames();
            if (!anchors.isEmpty()) {
                sections.emplace_back(block.text().trimmed(), anchors.constFirst());
                break;
            }
        }
    }
    return sections;
}

}  // namespace

HandbookWindow& HandbookWindow::Open(QWidget& from, const QString& name) {
    QWidget* window = from.window();
    // Called from inside the handbook, window() is the handbook itself; it is reused rather than
    // given a second handbook as its child.
    auto* handbook = qobject_cast<HandbookWindow*>(window);
    if (!handbook) {
        // Closing the handbook only hides it, so it is found again here among the main window's
        // direct children, with its contents already built.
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

HandbookWindow::HandbookWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName(QStringLiteral("HandbookWindow"));
    setWindowTitle(Text(kHandbookCaption));
    setAccessibleName(Text(kHandbookCaption));
    // The main window's narrow face is for its own controls; pages read better in the desktop's.
    setFont(QApplication::font());

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("HandbookContents"));
    contents_->setAccessibleName(QStringLiteral("Содержание"));
    contents_->setHeaderHidden(true);
    // Runs before currentItemChanged is connected and while page_ is still null, so filling the
    // tree must not load a page.
    BuildContents();
    page_ = new QTextBrowser;
    page_->setObjectName(QStringLiteral("HandbookPage"));
    page_->setAccessibleName(QStringLiteral("Страница справки"));
    page_->setOpenExternalLinks(true);

    auto* splitter = new QSplitter;
    splitter->addWidget(contents_);
    splitter->addWidget(page_);
    // Only the page has a stretch factor, so it takes the extra width when the window grows and
    // the contents keep theirs.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kContentsWidth, kWindowSize.width() - kContentsWidth});
    setCentralWidget(splitter);
    resize(kWindowSize);

    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) {
            return;
        }
        // A place "trace#zoom" splits into page "trace" and anchor "zoom"; a plain "trace" has an
        // empty anchor and opens the page without a fragment.
        const QString place = item->data(0, kPlaceRole).toString();
        QUrl url = PageUrl(place.section(QLatin1Char('#'), 0, 0));
        const QString anchor = place.section(QLatin1Char('#'), 1);
        if (!anchor.isEmpty()) {
            url.setFragment(anchor);
        }
        page_->setSource(url);
    });
    connect(page_, &QTextBrowser::sourceChanged, this, &HandbookWindow::PageChanged);
}

void HandbookWindow::BuildContents() {
    for (const HandbookPage& entry : kHandbookPages) {
        const QString name = Text(entry.name);
        auto* page = new QTreeWidgetItem(contents_, {Text(entry.title)});
        page->setData(0, kPlaceRole, name);
        for (const auto& [heading, anchor] : Sections(name)) {
            auto* section = new QTreeWidgetItem(page, {heading});
            // The same form that PageChanged puts together from a URL; the two must agree, or a
            // followed link would not find its section.
            section->setData(0, kPlaceRole, name + QLatin1Char('#') + anchor);
        }
    }
}

// Esc closes it, as it closes the program's other windows; the page and the contents pass it on.
void HandbookWindow::keyPressEvent(QKeyEvent* event) {
    // Esc with a modifier held is not taken here and goes on to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

QString HandbookWindow::PageShown() const {
    return NameOf(page_->source());
}

void HandbookWindow::ShowPage(const QString& name) {
    page_->setSource(PageUrl(IsPage(name) ? name : Text(kHandbookStart)));
    // The same page shown again leaves the source as it was, and says nothing.
    PageChanged(page_->source());
    // The keyboard then scrolls the page at once, without a click in it first.
    page_->setFocus();
}

// Runs for each change of source, whether it came from a link, the contents or ShowPage, and finds
// the matching item by comparing places.
void HandbookWindow::PageChanged(const QUrl& url) {
    const QString name = NameOf(url);
    QString place = name;
    if (url.hasFragment()) {
        place += QLatin1Char('#') + url.fragment();
    }
    QTreeWidgetItem* found = nullptr;
    for (int row = 0; row < contents_->topLevelItemCount() && !found; ++row) {
        QTreeWidgetItem* page = contents_->topLevelItem(row);
        if (page->data(0, kPlaceRole).toString() != name) {
            continue;
        }
        // The page's own item is the fall-back: it stays selected when the URL has no fragment or
        // one that matches none of the sections.
        found = page;
        for (int child = 0; child < page->childCount(); ++child) {
            if (page->child(child)->data(0, kPlaceRole).toString() == place) {
                found = page->child(child);
            }
        }
        page->setExpanded(true);
        page_->setAccessibleDescription(page->text(0));
    }
    if (found) {
        // Unblocked, the selection would run the currentItemChanged handler and set the source
        // again. Where only the page's item matched, that would drop the fragment and lose the
        // place the link led to.
        const QSignalBlocker quiet(contents_);
        contents_->setCurrentItem(found);
    }
}
