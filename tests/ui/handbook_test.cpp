// SPDX-License-Identifier: GPL-3.0-or-later
// "Справка": the handbook's pages as a reader meets them, from the menu, by F1 and through their
// links and contents.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include "tests/ui/window_fixture.h"
#include "ui/control_placement.h"
#include "ui/handbook_pages.h"
#include "ui/handbook_window.h"
#include "ui/main_window_layout.h"

namespace {

// Every link of a document, and every anchor it names.
struct Marks {
    QStringList links;
    QSet<QString> anchors;
    QStringList headings;  // "level:text"
};

Marks MarksOf(const QTextDocument& document) {
    Marks marks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            marks.headings << QStringLiteral("%1:%2")
                                  .arg(block.blockFormat().headingLevel())
                                  .arg(block.text().trimmed());
        }
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextCharFormat format = piece.fragment().charFormat();
            if (format.isAnchor()) {
                if (!format.anchorHref().isEmpty()) {
                    marks.links << format.anchorHref();
                }
                for (const QString& name : format.anchorNames()) {
                    marks.anchors.insert(name);
                }
            }
        }
    }
    return marks;
}

// The page's document as the handbook shows it.
Marks PageMarks(const QString& name) {
    QFile file(QStringLiteral(":/handbook/%1.html").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return MarksOf(document);
}

}  // namespace

class HandbookTest final : public WindowFixture {
    Q_OBJECT

    HandbookWindow* Handbook() const { return form_->findChild<HandbookWindow*>(); }
    QTextBrowser* Page() const { return FindControl<QTextBrowser>(Handbook(), "HandbookPage"); }
    QTreeWidget* Contents() const {
        return FindControl<QTreeWidget>(Handbook(), "HandbookContents");
    }
    // The page's row of the contents, or the section's row under it.
    QTreeWidgetItem* Row(int page, int section = -1) const {
        QTreeWidgetItem* item = Contents()->topLevelItem(page);
        return section < 0 ? item : item->child(section);
    }

  private slots:
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // Each page of the contents exists, opens under its own title as its first heading, and
    // every one of its links leads to a page of the handbook, and to an anchor there when it
    // names one.
    void everyPageOpensAndEveryLinkResolves() {
        for (const HandbookPage& page : kHandbookPages) {
            const QString name = Text(page.name);
            const Marks marks = PageMarks(name);
            QVERIFY2(!marks.headings.isEmpty(), qPrintable(name + ": no page or no heading"));
            QCOMPARE(marks.headings.constFirst(), QStringLiteral("1:") + Text(page.title));
            for (const QString& link : marks.links) {
                const QUrl target = HandbookWindow::PageUrl(name).resolved(QUrl(link));
                const QString what = name + QStringLiteral(": ") + link;
                QVERIFY2(target.scheme() == QLatin1String("qrc"), qPrintable(what));
                QVERIFY2(QFileInfo::exists(QLatin1Char(':') + target.path()), qPrintable(what));
                if (target.hasFragment()) {
                    const Marks there = PageMarks(QFileInfo(target.path()).completeBaseName());
                    QVERIFY2(there.anchors.contains(target.fragment()), qPrintable(what));
                }
            }
        }
    }

    // Every command with keys is on the keyboard page, with each of its keys beside its menu and
    // caption: a command added later is not left out.
    void keyboardPageListsEveryShortcut() {
        QFile file(QStringLiteral(":/handbook/keyboard.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        QStringList rows;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            rows << block.text();
        }
        const QString page = rows.join(QLatin1Char('\n'));
        for (const CommandSpec& command : kCommands) {
            QString caption = Text(command.caption);
            caption.remove(QLatin1Char('&'));
            const QString entry = Text(command.menu_caption) + QStringLiteral(" → ") + caption;
            for (const char* keys : command.shortcuts) {
                const QString what = entry + QStringLiteral(": ") + Text(keys);
                QVERIFY2(page.contains(entry), qPrintable(what));
                QVERIFY2(page.contains(Text(keys)), qPrintable(what));
            }
        }
    }

    // No page is left out of the contents, where nobody would find it.
    void everyPageIsInTheContents() {
        QStringList listed;
        for (const HandbookPage& page : kHandbookPages) {
            listed << Text(page.name) + QStringLiteral(".html");
        }
        QStringList kept = QDir(QStringLiteral(":/handbook")).entryList(QDir::Files);
        listed.sort();
        kept.sort();
        QCOMPARE(kept, listed);
    }

    // A screen reader moves by headings: the pages' sections are headings below the title, each
    // with an anchor, and the contents list them under their page.
    void pagesHaveSections() {
        for (const char* name : {"families", "notation", "trace", "files", "keyboard"}) {
            const Marks marks = PageMarks(Text(name));
            QVERIFY2(marks.headings.size() > 1, name);
            for (const QString& heading : marks.headings.mid(1)) {
                QVERIFY2(heading.startsWith(QLatin1String("2:")), qPrintable(heading));
            }
        }
        HandbookWindow::Open(*form_, Text(kHandbookStart));
        for (int row = 0; row < int(kHandbookPages.size()); ++row) {
            const Marks marks = PageMarks(Text(kHandbookPages[row].name));
            QStringList sections;
            for (int child = 0; child < Row(row)->childCount(); ++child) {
                sections << QStringLiteral("2:") + Row(row, child)->text(0);
            }
            QCOMPARE(sections, marks.headings.mid(1));
        }
    }

    // The handbook is made when first opened, by the item after "О программе" or F1, and shows
    // its first page; the menus of the window are as they were.
    void menuItemOpensTheFirstPage() {
        QVERIFY(!Handbook());
        auto* action = Control<QAction>("HandbookAction");
        QCOMPARE(action->text(), QStringLiteral("Справка"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_F1));
        auto* menu = Control<QMenu>("N3");
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.constFirst(), Control<QAction>("N16"));
        QCOMPARE(items.constLast(), action);
        QStringList titles;
        for (const QAction* entry : form_->menuBar()->actions()) {
            titles << entry->text();
        }
        QCOMPARE(titles.constLast(), QStringLiteral("О программе"));

        action->trigger();
        QVERIFY(Handbook());
        QVERIFY(QTest::qWaitForWindowExposed(Handbook()));
        QCOMPARE(Handbook()->windowTitle(), QStringLiteral("Справка"));
        QCOMPARE(Handbook()->PageShown(), QStringLiteral("start"));
        QCOMPARE(Contents()->currentItem()->text(0), QStringLiteral("Начало работы"));
        QVERIFY(Page()->toPlainText().startsWith(QStringLiteral("Начало работы")));
    }

    // A page asked for by name (as F1 in the school functions' field asks for the notation)
    // opens in the one handbook, with its row of the contents selected; an unknown name opens
    // the first page.
    void namedPagesOpenInOneWindow() {
        HandbookWindow& first = HandbookWindow::Open(*form_, Text(kHandbookNotation));
        QCOMPARE(first.PageShown(), QStringLiteral("notation"));
        QCOMPARE(Contents()->currentItem()->text(0), QStringLiteral("Запись школьных функций"));
        QCOMPARE(Page()->accessibleDescription(), QStringLiteral("Запись школьных функций"));
        QVERIFY(Page()->toPlainText().contains(QStringLiteral("log_2 x")));
        HandbookWindow& again = HandbookWindow::Open(*Page(), QStringLiteral("keyboard"));
        QCOMPARE(&again, &first);
        QCOMPARE(form_->findChildren<HandbookWindow*>().size(), 1);
        QCOMPARE(again.PageShown(), QStringLiteral("keyboard"));
        QCOMPARE(HandbookWindow::Open(*form_, QStringLiteral("nothing")).PageShown(),
                 QStringLiteral("start"));
    }

    // A row of the contents shows its page, a section's row the page at that section; a link
    // followed from the keyboard (Tab to it, Enter) shows its page and selects its row; Esc
    // closes the handbook.
    void contentsAndLinksFollowEachOther() {
        HandbookWindow::Open(*form_, Text(kHandbookStart));
        QVERIFY(QTest::qWaitForWindowActive(Handbook()));
        Contents()->setCurrentItem(Row(3));
        QCOMPARE(Handbook()->PageShown(), Text(kHandbookPages[3].name));
        Contents()->setCurrentItem(Row(4, 1));
        QCOMPARE(Page()->source().fragment(), QStringLiteral("points"));
        QCOMPARE(Handbook()->PageShown(), QStringLiteral("trace"));

        HandbookWindow::Open(*form_, Text(kHandbookStart));
        QCOMPARE(Contents()->currentItem(), Row(0));
        Page()->setFocus();
        QTest::keyClick(Page(), Qt::Key_Tab);
        QTest::keyClick(Page(), Qt::Key_Return);
        QCOMPARE(Handbook()->PageShown(), QStringLiteral("families"));
        QCOMPARE(Contents()->currentItem(), Row(1));

        // The keyboard page's link to the trace's section selects that section's row.
        HandbookWindow::Open(*form_, QStringLiteral("keyboard"));
        QTest::keyClick(Page(), Qt::Key_Tab);
        QTest::keyClick(Page(), Qt::Key_Return);
        QCOMPARE(Handbook()->PageShown(), QStringLiteral("trace"));
        QCOMPARE(Contents()->currentItem(), Row(4, 0));

        QTest::keyClick(Page(), Qt::Key_Escape);
        QVERIFY(!Handbook()->isVisible());
    }
};

QTEST_MAIN(HandbookTest)
#include "handbook_test.moc"
