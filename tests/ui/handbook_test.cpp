// SPDX-License-Identifier: GPL-3.0-or-later
// "Справка": the handbook's pages as a reader meets them, from the menu, by F1 and through their
// links and contents.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "tests/ui/window_fixture.h"
#include "ui/control_placement.h"
#include "ui/handbook_pages.h"
#include "ui/handbook_window.h"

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
    QListWidget* Contents() const {
        return FindControl<QListWidget>(Handbook(), "HandbookContents");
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

    // A screen reader moves by headings: each page has its sections as headings below its title.
    void pagesHaveSections() {
        for (const char* name : {"families", "notation", "trace", "files", "keyboard"}) {
            const Marks marks = PageMarks(Text(name));
            QVERIFY2(marks.headings.size() > 1, name);
            for (const QString& heading : marks.headings.mid(1)) {
                QVERIFY2(heading.startsWith(QLatin1String("2:")), qPrintable(heading));
            }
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
        QCOMPARE(Contents()->currentItem()->text(), QStringLiteral("Начало работы"));
        QVERIFY(Page()->toPlainText().startsWith(QStringLiteral("Начало работы")));
    }

    // A page asked for by name (as F1 in the school functions' field asks for the notation)
    // opens in the one handbook, with its row of the contents selected; an unknown name opens
    // the first page.
    void namedPagesOpenInOneWindow() {
        HandbookWindow& first = HandbookWindow::Open(*form_, Text(kHandbookNotation));
        QCOMPARE(first.PageShown(), QStringLiteral("notation"));
        QCOMPARE(Contents()->currentItem()->text(), QStringLiteral("Запись школьных функций"));
        QCOMPARE(Page()->accessibleDescription(), QStringLiteral("Запись школьных функций"));
        QVERIFY(Page()->toPlainText().contains(QStringLiteral("log_2 x")));
        HandbookWindow& again = HandbookWindow::Open(*Page(), QStringLiteral("keyboard"));
        QCOMPARE(&again, &first);
        QCOMPARE(form_->findChildren<HandbookWindow*>().size(), 1);
        QCOMPARE(again.PageShown(), QStringLiteral("keyboard"));
        QCOMPARE(HandbookWindow::Open(*form_, QStringLiteral("nothing")).PageShown(),
                 QStringLiteral("start"));
    }

    // A row of the contents shows its page; a link followed from the keyboard (Tab to it, Enter)
    // shows its page and selects its row; Esc closes the handbook.
    void contentsAndLinksFollowEachOther() {
        HandbookWindow::Open(*form_, Text(kHandbookStart));
        QVERIFY(QTest::qWaitForWindowActive(Handbook()));
        Contents()->setCurrentRow(3);
        QCOMPARE(Handbook()->PageShown(), Text(kHandbookPages[3].name));

        HandbookWindow::Open(*form_, Text(kHandbookStart));
        Page()->setFocus();
        QTest::keyClick(Page(), Qt::Key_Tab);
        QTest::keyClick(Page(), Qt::Key_Return);
        QCOMPARE(Handbook()->PageShown(), QStringLiteral("families"));
        QCOMPARE(Contents()->currentRow(), 1);

        QTest::keyClick(Page(), Qt::Key_Escape);
        QVERIFY(!Handbook()->isVisible());
    }
};

QTEST_MAIN(HandbookTest)
#include "handbook_test.moc"
