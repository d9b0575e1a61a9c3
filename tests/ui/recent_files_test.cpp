// SPDX-License-Identifier: GPL-3.0-or-later
// "Последние файлы": the files opened and saved last, newest first and at most eight, each
// opened from the submenu; a missing one is said and removed; every window shares them.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "files/graphs_file.h"
#include "tests/support/family_curve.h"
#include "tests/support/scripted_file_dialogs.h"
#include "tests/ui/window_fixture.h"
#include "ui/recent_files.h"

class RecentFilesTest : public WindowFixture {
    Q_OBJECT

  private:
    ScriptedFileDialogs files_;
    QTemporaryDir folder_;

    // A file of one sine of that k.
    QString File(const QString& name, double k = 1) const {
        const QString path = folder_.filePath(name);
        WriteGraphsFile(path, {FamilyCurve(Family::Sine, {k, 0, 0})});
        return path;
    }
    // The submenu as "Файл" opening shows it: its entries' texts, without "Очистить список".
    static QStringList Entries(TForm1& form) {
        emit FindControl<QMenu>(&form, "N1")->aboutToShow();
        QStringList texts;
        for (const QAction* action : FindControl<QMenu>(&form, "RecentFilesMenu")->actions()) {
            if (!action->isSeparator() && action->objectName() != "ClearRecentFilesAction") {
                texts << action->text();
            }
        }
        return texts;
    }
    QStringList Entries() const { return Entries(*form_); }
    static QString Entry(int number, const QString& path) {
        return QString("&%1 %2").arg(number).arg(path);
    }
    void Choose(int number) {
        emit Control<QMenu>("N1")->aboutToShow();
        Control<QMenu>("RecentFilesMenu")->actions()[number - 1]->trigger();
    }
    bool MenuEnabled() const {
        emit Control<QMenu>("N1")->aboutToShow();
        return Control<QMenu>("RecentFilesMenu")->menuAction()->isEnabled();
    }

  private slots:
    void init() {
        QVERIFY(folder_.isValid());
        OpenWindow('.', &files_);
    }
    void cleanup() { CloseWindow(); }

    void emptyAtFirstAndOff() {
        QVERIFY(Entries().isEmpty());
        QVERIFY(!MenuEnabled());
    }

    // Opened or saved, a file goes first; again, it moves there instead of being listed twice.
    void newestFirstOnce() {
        const QString a = File("a.krivella");
        const QString b = File("b.krivella");
        QVERIFY(form_->OpenGraphsFile(a));
        files_.open_name = b;
        Control<QAction>("OpenAction")->trigger();
        files_.save_name = folder_.filePath("c.krivella");
        Control<QAction>("SaveAsAction")->trigger();
        QCOMPARE(Entries(), (QStringList{Entry(1, files_.save_name), Entry(2, b), Entry(3, a)}));
        QVERIFY(MenuEnabled());
        QVERIFY(form_->OpenGraphsFile(a));
        QCOMPARE(Entries(), (QStringList{Entry(1, a), Entry(2, files_.save_name), Entry(3, b)}));
        // Named otherwise, the same file is the same entry.
        QVERIFY(form_->OpenGraphsFile(folder_.path() + "/./b.krivella"));
        QCOMPARE(Entries().size(), 3);
        QCOMPARE(Entries().front(), Entry(1, b));
    }

    // A file that cannot be read is not listed; a failed save neither.
    void failuresNotListed() {
        const QString bad = folder_.filePath("плохой.krivella");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{}");
        file.close();
        QVERIFY(!form_->OpenGraphsFile(bad));
        files_.save_name = bad + "/нельзя.krivella";
        Control<QAction>("SaveAsAction")->trigger();
        QCOMPARE(dialogs_->errors.size(), std::size_t(2));
        QVERIFY(Entries().isEmpty());
    }

    void atMostEight() {
        QStringList expected;
        for (int i = 1; i <= 10; ++i) {
            const QString path = File(QString("%1.krivella").arg(i));
            QVERIFY(form_->OpenGraphsFile(path));
            if (i > 2) {
                expected.prepend(path);
            }
        }
        QStringList entries;
        for (int i = 0; i < expected.size(); ++i) {
            entries << Entry(i + 1, expected[i]);
        }
        QCOMPARE(kRecentFilesKept, 8);
        QCOMPARE(Entries(), entries);
    }

    // Chosen, an entry opens its file, which moves first.
    void chosenOpens() {
        const QString a = File("a.krivella", 2);
        const QString b = File("b.krivella", 3);
        QVERIFY(form_->OpenGraphsFile(a));
        QVERIFY(form_->OpenGraphsFile(b));
        Choose(2);
        QVERIFY(dialogs_->shown.empty());
        QCOMPARE(form_->PlotState().curves.size(), std::size_t(1));
        QCOMPARE(form_->PlotState().curves[0].source.coefficients[0], 2.0);
        QCOMPARE(form_->windowTitle(), QString("a.krivella — Кривелла"));
        QCOMPARE(Entries(), (QStringList{Entry(1, a), Entry(2, b)}));
    }

    // The plot stays as it was, and the entry goes; the others keep their order.
    void missingSaidAndRemoved() {
        const QString a = File("a.krivella");
        const QString gone = File("нет&его.krivella");
        const QString c = File("c.krivella", 4);
        for (const QString& path : {a, gone, c}) {
            QVERIFY(form_->OpenGraphsFile(path));
        }
        QCOMPARE(Entries()[1], "&2 " + folder_.path() + "/нет&&его.krivella");
        QVERIFY(QFile::remove(gone));
        Choose(2);
        QCOMPARE(dialogs_->errors,
                 std::vector<std::string>{
                     QString("Файл «нет&его.krivella» не найден в папке «%1»; он убран из списка "
                             "последних файлов.")
                         .arg(folder_.path())
                         .toStdString()});
        QCOMPARE(form_->PlotState().curves[0].source.coefficients[0], 4.0);
        QCOMPARE(Entries(), (QStringList{Entry(1, c), Entry(2, a)}));
    }

    // Another window, as the program started again makes it, lists them too, and what it adds
    // this one shows the next time its menu opens.
    void sharedByEveryWindow() {
        const QString a = File("a.krivella");
        const QString b = File("b.krivella");
        QVERIFY(form_->OpenGraphsFile(a));
        const std::unique_ptr<TForm1> other = NewWindow();
        QCOMPARE(Entries(*other), QStringList{Entry(1, a)});
        QVERIFY(other->OpenGraphsFile(b));
        QCOMPARE(Entries(), (QStringList{Entry(1, b), Entry(2, a)}));
    }

    void clearedList() {
        QVERIFY(form_->OpenGraphsFile(File("a.krivella")));
        emit Control<QMenu>("N1")->aboutToShow();
        Control<QAction>("ClearRecentFilesAction")->trigger();
        QVERIFY(Entries().isEmpty());
        QVERIFY(!MenuEnabled());
        QVERIFY(Entries(*NewWindow()).isEmpty());
    }

    // The home folder is written "~", as menus of desktop programs write it.
    void homeAsTilde() {
        QTemporaryDir home(QDir::homePath() + "/recent-XXXXXX");
        QVERIFY(home.isValid());
        const QString path = home.filePath("урок.krivella");
        WriteGraphsFile(path, {});
        QVERIFY(form_->OpenGraphsFile(path));
        QCOMPARE(Entries(), QStringList{"&1 ~" + path.mid(QDir::homePath().size())});
    }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
