// SPDX-License-Identifier: GPL-3.0-or-later
// The built program's session, on Qt's offscreen platform: kept after a change whatever ends the
// program, offered by the next start, and left open only by a program killed; two programs at
// once keep two sessions.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include "files/graphs_file.h"
#include "tests/support/family_curve.h"
#include "ui/session_keeper.h"

namespace {

constexpr int kWaitMs = 20'000;  // a start or a write on a loaded machine; waits end when done

std::vector<Curve> Curves(Family family, double k) {
    return {FamilyCurve(Family::Line, {k, 1, 0}), FamilyCurve(family, {k, 0, 0})};
}

std::vector<Curve> Read(const QString& path) {
    return ReadGraphsFile(path).curves;
}

}  // namespace

class ProgramSessionTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir home_;
    int files_ = 0;

    // Where the programs run here keep their sessions.
    QString Folder() const { return home_.filePath("data/krivella"); }

    QStringList Locks() const { return QDir(Folder()).entryList({"*.lock"}, QDir::Files); }

    // The program, opening a graphs file of these curves if any: a change. Once it holds its
    // session, which it takes after it hears the signals; nullptr if it never does.
    std::unique_ptr<QProcess> Start(const std::vector<Curve>& curves = {}) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Nothing of the user's, also when the test is run by hand.
        environment.insert("HOME", home_.path());
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.insert("XDG_CACHE_HOME", home_.filePath("cache"));
        environment.insert("XDG_RUNTIME_DIR", home_.path());
        program->setProcessEnvironment(environment);
        QStringList arguments;
        if (!curves.empty()) {
            arguments << home_.filePath(QStringLiteral("%1.krivella").arg(++files_));
            WriteGraphsFile(arguments.front(), curves);
        }
        program->start(QStringLiteral(KRIVELLA_EXECUTABLE), arguments);
        // Its own lock, named after its process: a count of the locks would miss it where the
        // program removes a dead one's lock as it starts.
        const QString own = QStringLiteral("-%1.krivella.lock").arg(program->processId());
        const auto held = [&] {
            const QStringList locks = Locks();
            return std::any_of(locks.begin(), locks.end(),
                               [&](const QString& lock) { return lock.endsWith(own); });
        };
        if (!QTest::qWaitFor(held, kWaitMs)) {
            program->kill();
            program->waitForFinished();
            return nullptr;
        }
        return program;
    }

    // The session holding these curves, once one does; an empty name if none comes to.
    QString Written(const std::vector<Curve>& curves) const {
        QString written;
        [[maybe_unused]] const bool found = QTest::qWaitFor(
            [&] {
                for (const QFileInfo& session : SessionFiles(Folder())) {
                    if (Read(session.filePath()) == curves) {
                        written = session.filePath();
                    }
                }
                return !written.isEmpty();
            },
            kWaitMs);
        return written;
    }

    // Whether the signal ended the program as it should: SIGKILL as it always does, the others
    // with the code it leaves with when its window is closed.
    static bool Ended(QProcess& program, int signal) {
        ::kill(pid_t(program.processId()), signal);
        if (!program.waitForFinished(kWaitMs)) {
            return false;
        }
        if (signal == SIGKILL) {
            return program.exitStatus() == QProcess::CrashExit;
        }
        return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    }

  private slots:
    void init() { QDir(Folder()).removeRecursively(); }

    // SIGKILL loses no more than the changes of the last moment; the others write the session
    // before the program ends, sent before a write of the change is due.
    void endedFromOutside_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGKILL") << SIGKILL;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void endedFromOutside() {
        QFETCH(int, signal);
        const std::vector<Curve> changed = Curves(Family::Sine, 2);
        const std::unique_ptr<QProcess> program = Start(changed);
        QVERIFY(program);
        if (signal == SIGKILL) {
            QVERIFY(!Written(changed).isEmpty());
        }
        QVERIFY(Ended(*program, signal));
        // Without waiting: written by the time the program has ended.
        QCOMPARE(SessionFiles(Folder()).size(), qsizetype(1));
        const QString session = SessionFiles(Folder()).front().filePath();
        QVERIFY(Read(session) == changed);

        // Only a killed program leaves its session open, to be offered back at the next start,
        // with the file its curves came from.
        const std::optional<SessionKeeper::Left> left = SessionKeeper::LeftOpen(Folder());
        QCOMPARE(left.has_value(), signal == SIGKILL);
        if (left) {
            QCOMPARE(left->path, session);
            QCOMPARE(left->state.file, home_.filePath(QStringLiteral("%1.krivella").arg(files_)));
            QVERIFY(!left->state.modified);
            QCOMPARE(left->state.curves, int(changed.size()));
        }

        // Started again, the program holds a session of its own and offers the one left.
        const std::unique_ptr<QProcess> again = Start();
        QVERIFY(again);
        QCOMPARE(SessionKeeper::Restorable(Folder()), session);
        QVERIFY(Read(SessionKeeper::Restorable(Folder())) == changed);
        // Its empty plot leaves the session as it was, offered as it was.
        QVERIFY(Ended(*again, SIGTERM));
        QCOMPARE(SessionKeeper::Restorable(Folder()), session);
        QCOMPARE(SessionFiles(Folder()).size(), qsizetype(1));
        QCOMPARE(SessionKeeper::LeftOpen(Folder()).has_value(), signal == SIGKILL);
    }

    // Each program keeps its own session; the restore offers the one no program holds, and once
    // both have ended, that of the one that ended last, though it started first.
    void twoProgramsAtOnce() {
        const std::vector<Curve> first_curves = Curves(Family::Parabola, 3);
        const std::vector<Curve> second_curves = Curves(Family::Cosine, 4);
        const std::unique_ptr<QProcess> first = Start(first_curves);
        QVERIFY(first);
        const std::unique_ptr<QProcess> second = Start(second_curves);
        QVERIFY(second);
        const QString first_session = Written(first_curves);
        const QString second_session = Written(second_curves);
        QVERIFY(!first_session.isEmpty() && !second_session.isEmpty());
        QVERIFY(first_session != second_session);
        QCOMPARE(SessionKeeper::Restorable(Folder()), QString());

        QVERIFY(Ended(*second, SIGTERM));
        QCOMPARE(SessionKeeper::Restorable(Folder()), second_session);
        QVERIFY(Ended(*first, SIGTERM));
        QCOMPARE(SessionKeeper::Restorable(Folder()), first_session);
        QVERIFY(Read(first_session) == first_curves);
    }
};

QTEST_MAIN(ProgramSessionTest)
#include "program_session_test.moc"
