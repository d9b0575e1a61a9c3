// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's document without a window: changes, undo steps, the file and its modified state,
// and what it tells its listeners.
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <map>

#include "calc/errors.h"
#include "files/graphs_file.h"
#include "ui/plot_document.h"

class PlotDocumentTest : public QObject {
    Q_OBJECT

  private:
    static void ForgetSessions() {
        for (const QFileInfo& session : SessionFiles(SessionKeeper::DefaultFolder())) {
            QFile::remove(session.filePath());
        }
    }

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Only a change of the list is a step, tells the listeners and marks the file changed.
    void changesAreUndoSteps() {
        PlotDocument document;
        QSignalSpy changed(&document, &PlotDocument::CurvesChanged);
        QVERIFY(!document.BuildFamily(Family::Line, {"1", "0"}, '.', false, MakeRgb(255, 0, 0)));
        QVERIFY(!document.BuildFamily(Family::Line, {"1", ""}, '.', false, MakeRgb(255, 0, 0)));
        QCOMPARE(document.BuildFamily(Family::Logarithm, {"-1"}, '.', false, MakeRgb(255, 0, 0)),
                 BuildRefusal("Коэффициент k должен быть положительным"));
        QVERIFY_THROWS_EXCEPTION(BracketError, document.BuildExpression("(x", '.', false, kWhite));
        QCOMPARE(changed.count(), 1);
        document.SetVisible(0, false);
        document.SetVisible(0, false);  // no change, no step
        document.Delete(5);             // no such row
        QCOMPARE(changed.count(), 2);
        QVERIFY(document.Undo());
        QVERIFY(document.Curves().front().style.visible);
        QVERIFY(document.Undo());
        QVERIFY(document.Curves().empty());
        QVERIFY(!document.Undo());
        QVERIFY(document.Redo());
        QCOMPARE(document.Curves().size(), std::size_t(1));
        QCOMPARE(changed.count(), 5);
    }

    // Changes of one curve in place that go on the one before make one undo step, until another
    // change or another row comes between; they say CurveChanged, not CurvesChanged.
    void changesInPlaceJoinOneStep() {
        PlotDocument document;
        document.BuildFamily(Family::Line, {"1", "0"}, '.', false, MakeRgb(255, 0, 0));
        document.BuildFamily(Family::Sine, {"1"}, '.', false, MakeRgb(0, 0, 255));
        QSignalSpy list_changed(&document, &PlotDocument::CurvesChanged);
        QSignalSpy curve_changed(&document, &PlotDocument::CurveChanged);
        const auto turned = [&](int row, double k) {
            Curve curve = document.Curves()[std::size_t(row)];
            curve.source.coefficients[0] = k;
            return curve;
        };
        document.ChangeCurve(0, turned(0, 2), false);
        document.ChangeCurve(0, turned(0, 3), true);
        document.ChangeCurve(0, turned(0, 4), true);
        document.ChangeCurve(1, turned(1, 5), true);  // another row: a step of its own
        document.ChangeCurve(1, turned(1, 5), true);  // no change, no step
        QCOMPARE(curve_changed.count(), 4);
        QCOMPARE(list_changed.count(), 0);
        QCOMPARE(curve_changed.at(3).at(0).toInt(), 1);
        QVERIFY(document.Undo());
        QCOMPARE(document.Curves()[1].source.coefficients[0], 1.0);
        QCOMPARE(document.Curves()[0].source.coefficients[0], 4.0);
        QVERIFY(document.Undo());
        QCOMPARE(document.Curves()[0].source.coefficients[0], 1.0);
        // After an undo, a change that says it goes on starts a step all the same.
        document.ChangeCurve(0, turned(0, 6), true);
        QVERIFY(document.Undo());
        QCOMPARE(document.Curves()[0].source.coefficients[0], 1.0);
        QCOMPARE(document.Curves().size(), std::size_t(2));
    }

    // A page opened on a curve builds in its place; a typed function keeps its parameters.
    void replacedInPlace() {
        PlotDocument document;
        document.BuildFamily(Family::Line, {"1", "0"}, '.', false, MakeRgb(255, 0, 0));
        document.BuildExpression("a*x^2", '.', false, MakeRgb(0, 0, 255));
        Curve typed = document.Curves()[1];
        typed.source.parameters[0] = -2;
        document.ChangeCurve(1, typed, false);
        QVERIFY(!document.ReplaceWithFamily(0, Family::Line, {"2", "1"}, '.', MakeRgb(0, 0, 255)));
        document.ReplaceWithExpression(1, "a*x^2+1", '.', MakeRgb(0, 0, 255));
        QCOMPARE(document.Curves().size(), std::size_t(2));
        QCOMPARE(document.Curves()[0].source.coefficients[0], 2.0);
        QCOMPARE(document.Curves()[1].source.expression, std::string("a*x^2+1"));
        QCOMPARE(document.Curves()[1].source.parameters[0], -2.0);
        // Refused or failing before a curve is made, nothing changes.
        QVERIFY(document.ReplaceWithFamily(0, Family::Logarithm, {"-1"}, '.', kWhite));
        QVERIFY_THROWS_EXCEPTION(BracketError,
                                 document.ReplaceWithExpression(1, "(x", '.', kWhite));
        QCOMPARE(document.Curves()[0].source.family, Family::Line);
        QVERIFY(document.Undo());
        QCOMPARE(document.Curves()[1].source.expression, std::string("a*x^2"));
    }

    void fileAndModifiedState() {
        QTemporaryDir folder;
        const QString path = folder.filePath("урок.krivella");
        PlotDocument document;
        QSignalSpy file_changed(&document, &PlotDocument::FileChanged);
        document.BuildFamily(Family::Sine, {"2"}, '.', false, MakeRgb(0, 0, 255));
        QVERIFY(document.Modified());
        QCOMPARE(document.SaveAs(path), std::nullopt);
        QCOMPARE(document.FilePath(), path);
        QVERIFY(!document.Modified());
        document.Clear();
        QVERIFY(document.Modified());
        QCOMPARE(document.Open(path), std::nullopt);
        QVERIFY(!document.Modified());
        QCOMPARE(document.Curves().size(), std::size_t(1));
        QVERIFY(file_changed.count() >= 4);
        // A file that cannot be read leaves the list and the path as they were.
        const std::optional<QString> failure = document.Open(folder.filePath("нет.krivella"));
        QVERIFY(failure && failure->contains("нет.krivella"));
        QCOMPARE(document.FilePath(), path);
        QCOMPARE(document.Curves().size(), std::size_t(1));
    }

    // The mark shows exactly while the list differs from the one last opened or saved, whichever
    // way it came back to it. The file holds a line and a sine wave; each step leaves the mark
    // given for it.
    void modifiedWhileTheListDiffers_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("marks");
        QTest::newRow("hidden and shown again") << QStringList{"hide", "show"} << "10";
        QTest::newRow("hidden and undone") << QStringList{"hide", "undo"} << "10";
        QTest::newRow("hidden, undone, redone") << QStringList{"hide", "undo", "redo"} << "101";
        QTest::newRow("turned and back") << QStringList{"turn", "back"} << "10";
        QTest::newRow("one drag there and back")
            << QStringList{"turn", "turn on", "back on"} << "110";
        QTest::newRow("turned and undone") << QStringList{"turn", "undo"} << "10";
        QTest::newRow("deleted and undone") << QStringList{"delete", "undo"} << "10";
        QTest::newRow("cleared and undone") << QStringList{"clear", "undo"} << "10";
        QTest::newRow("built and deleted") << QStringList{"build", "delete new"} << "10";
        QTest::newRow("two rows, then each back")
            << QStringList{"hide", "turn sine", "show", "back sine"} << "1110";
        QTest::newRow("hidden, saved, shown") << QStringList{"hide", "save", "show"} << "101";
        QTest::newRow("hidden, then opened again") << QStringList{"hide", "open"} << "10";
        // Undoing a new plot brings the file back, weighed against its own list.
        QTest::newRow("new and undone") << QStringList{"new", "undo"} << "00";
        QTest::newRow("hidden, new, undone") << QStringList{"hide", "new", "undo"} << "101";
        QTest::newRow("new, built, undone twice")
            << QStringList{"new", "build", "undo", "undo", "redo"} << "01000";
    }
    void modifiedWhileTheListDiffers() {
        QFETCH(QStringList, steps);
        QFETCH(QString, marks);
        QTemporaryDir folder;
        const QString path = folder.filePath("урок.krivella");
        PlotDocument document;
        document.BuildFamily(Family::Line, {"1", "0"}, '.', false, MakeRgb(255, 0, 0));
        document.BuildFamily(Family::Sine, {"1"}, '.', false, MakeRgb(0, 0, 255));
        QCOMPARE(document.SaveAs(path), std::nullopt);
        QVERIFY(!document.Modified());
        const auto turn = [&](int row, double k, bool goes_on) {
            Curve curve = document.Curves()[std::size_t(row)];
            curve.source.coefficients[0] = k;
            document.ChangeCurve(row, curve, goes_on);
        };
        const std::map<QString, std::function<void()>> kSteps = {
            {"hide", [&] { document.SetVisible(0, false); }},
            {"show", [&] { document.SetVisible(0, true); }},
            {"undo", [&] { QVERIFY(document.Undo()); }},
            {"redo", [&] { QVERIFY(document.Redo()); }},
            {"turn", [&] { turn(0, 5, false); }},
            {"turn on", [&] { turn(0, 6, true); }},
            {"back on", [&] { turn(0, 1, true); }},
            {"back", [&] { turn(0, 1, false); }},
            {"turn sine", [&] { turn(1, 3, false); }},
            {"back sine", [&] { turn(1, 1, false); }},
            {"delete", [&] { document.Delete(1); }},
            {"clear", [&] { document.Clear(); }},
            {"build",
             [&] {
                 document.BuildFamily(Family::Line, {"2", "1"}, '.', false, kWhite);
             }},
            {"delete new", [&] { document.Delete(2); }},
            {"save", [&] { QCOMPARE(document.SaveAs(path), std::nullopt); }},
            {"open", [&] { QCOMPARE(document.Open(path), std::nullopt); }},
            {"new", [&] { document.New(); }},
        };
        QCOMPARE(steps.size(), marks.size());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            kSteps.at(steps[i])();
            QVERIFY2(document.Modified() == (marks[i] == '1'), qPrintable(steps[i]));
        }
    }

    // Written a moment after a change, while the document lives.
    void sessionKeptAfterAChange() {
        ForgetSessions();
        PlotDocument document;
        document.BuildFamily(Family::Sine, {"3"}, '.', false, MakeRgb(0, 0, 255));
        const auto written = [&] {
            const QFileInfoList sessions = SessionFiles(SessionKeeper::DefaultFolder());
            return !sessions.isEmpty() &&
                   ReadGraphsFile(sessions.front().filePath()).curves == document.Curves();
        };
        QTRY_VERIFY(written());
    }

    // Kept as the program ends and restored by the next; an empty list keeps what an earlier
    // session left.
    void sessionKept() {
        ForgetSessions();
        {
            PlotDocument document;
            document.BuildFamily(Family::Exponent, {"1"}, '.', false, MakeRgb(0, 128, 0));
            QCOMPARE(document.KeepSession(), std::nullopt);
        }
        {
            PlotDocument empty;
            QCOMPARE(empty.KeepSession(), std::nullopt);
        }
        PlotDocument restored;
        QCOMPARE(restored.RestoreSession(), std::nullopt);
        QCOMPARE(restored.Curves().size(), std::size_t(1));
        QCOMPARE(restored.Curves().front().source.family, Family::Exponent);
    }

    // A session brought back keeps the file its curves came from and whether they differed from
    // it; shown again, the hidden curve is what the file holds, unless the file is gone.
    void restoredWithItsFileAndMark_data() {
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("file_removed");
        QTest::addColumn<bool>("marked_when_shown");
        QTest::newRow("as saved") << false << false << false;
        QTest::newRow("changed since") << true << false << false;
        QTest::newRow("changed, file gone") << true << true << true;
    }
    void restoredWithItsFileAndMark() {
        QFETCH(bool, hidden);
        QFETCH(bool, file_removed);
        QFETCH(bool, marked_when_shown);
        ForgetSessions();
        QTemporaryDir folder;
        const QString path = folder.filePath("урок.krivella");
        {
            PlotDocument document;
            document.BuildFamily(Family::Line, {"1", "0"}, '.', false, MakeRgb(255, 0, 0));
            QCOMPARE(document.SaveAs(path), std::nullopt);
            document.SetVisible(0, !hidden);
            QCOMPARE(document.KeepSession(), std::nullopt);
        }
        if (file_removed) {
            QVERIFY(QFile::remove(path));
        }
        PlotDocument restored;
        QCOMPARE(restored.RestoreSession(), std::nullopt);
        QCOMPARE(restored.FilePath(), path);
        QCOMPARE(restored.Modified(), hidden);
        restored.SetVisible(0, true);
        QCOMPARE(restored.Modified(), marked_when_shown);
    }

    // The finer layer follows the list: a build is drawn on, a deletion retraces.
    void fineLayerFollows() {
        PlotDocument document;
        document.BuildFamily(Family::Line, {"0", "0"}, '.', false, MakeRgb(255, 0, 0));
        QCOMPARE(document.FineLayer(2).Pixel(100, 400), MakeRgb(255, 0, 0));
        document.Delete(0);
        QCOMPARE(document.FineLayer(2).Pixel(100, 400), kWhite);
    }
};

QTEST_MAIN(PlotDocumentTest)
#include "plot_document_test.moc"
