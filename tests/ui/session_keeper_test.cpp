// SPDX-License-Identifier: GPL-3.0-or-later
// The session kept while the program runs: written a moment after a change and off the window's
// thread, never emptied, failures said once; which session a restore offers and which are kept.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <string>
#include <vector>

#include "files/graphs_file.h"
#include "tests/support/family_curve.h"
#include "ui/session_keeper.h"
#include "ui/session_lock.h"
#include "ui/session_state.h"

namespace {

constexpr std::chrono::milliseconds kShortDelay{5};
constexpr int kWaitMs = 10'000;  // for a write on a loaded machine; the wait ends when it is done

std::vector<Curve> Lines(int count, double b = 0) {
    std::vector<Curve> curves;
    for (int i = 0; i < count; ++i) {
        curves.push_back(FamilyCurve(Family::Line, {double(i), b, 0}));
    }
    return curves;
}

std::vector<Curve> Read(const QString& path) {
    return ReadGraphsFile(path).curves;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An earlier session, written `age` seconds ago.
QString EarlierSession(const QDir& folder, const QString& name, int age) {
    const QString path = folder.filePath(name);
    WriteGraphsFile(path, Lines(1, age));
    QFile file(path);
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
    return path;
}

// A process of another program, started with these arguments.
pid_t Spawn(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    pid_t process = 0;
    return posix_spawn(&process, pointers[0], nullptr, nullptr, pointers.data(), environ) == 0
               ? process
               : 0;
}

// A lock of this program's that names the process given as its holder.
void LeaveLock(const QString& path, pid_t holder) {
    QByteArray held;
    {
        QLockFile lock(path);
        QVERIFY(lock.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        held = file.readAll();
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(holder) + held.mid(held.indexOf('\n')));
}

// A lock as a killed program leaves it: its holder's process has ended.
void LeaveLock(const QString& path) {
    const pid_t ended = Spawn({"/bin/true"});
    QVERIFY(ended > 0);
    QCOMPARE(waitpid(ended, nullptr, 0), ended);
    LeaveLock(path, ended);
}

std::optional<SessionState> State(const QString& session) {
    return ReadSessionState(session);
}

}  // namespace

class SessionKeeperTest : public QObject {
    Q_OBJECT

  private slots:
    // Each change replaces the list waiting to be written while a long write is on its way; the
    // last one is what the file holds in the end.
    void largeListWrittenWhileChangesCome() {
        QTemporaryDir folder;
        SessionKeeper keeper(folder.path(), kShortDelay);
        std::vector<Curve> curves = Lines(20'000);  // a write takes many changes' time
        for (int change = 1; change <= 20; ++change) {
            curves.back().source.coefficients[1] = change;
            keeper.Changed(curves);
            QTest::qWait(5);
        }
        // As bytes: reading the list back at every look would take longer than writing it.
        const QByteArray last = FormatGraphs(curves);
        QTRY_VERIFY_WITH_TIMEOUT(Bytes(keeper.FilePath()) == last, kWaitMs);
    }

    // An empty list, also one that comes before the curves were written, leaves the file with
    // the curves; closing with it writes them.
    void emptyListLeavesTheCurves() {
        QTemporaryDir folder;
        SessionKeeper keeper(folder.path(), kShortDelay);
        keeper.Changed(Lines(2));
        keeper.Changed({});
        QTRY_VERIFY_WITH_TIMEOUT(Read(keeper.FilePath()) == Lines(2), kWaitMs);
        keeper.Changed(Lines(3));
        keeper.Changed({});
        QCOMPARE(keeper.KeepNow({}), std::nullopt);
        QVERIFY(Read(keeper.FilePath()) == Lines(3));
    }

    // Written at once, after the write on its way, and the change still waiting is given up.
    void keptNow() {
        QTemporaryDir folder;
        SessionKeeper keeper(folder.path(), std::chrono::hours(1));
        keeper.Changed(Lines(1));
        QCOMPARE(keeper.KeepNow(Lines(2)), std::nullopt);
        QVERIFY(Read(keeper.FilePath()) == Lines(2));
    }

    void failureSaidOnce_data() {
        QTest::addColumn<bool>("read_only");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("folder that is a file") << false;
    }
    void failureSaidOnce() {
        QFETCH(bool, read_only);
        if (read_only && geteuid() == 0) {
            QSKIP("root writes into a read-only folder");
        }
        QTemporaryDir parent;
        const QString folder = parent.filePath("сеансы");
        if (read_only) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
        }
        SessionKeeper keeper(folder, kShortDelay);
        QSignalSpy failed(&keeper, &SessionKeeper::WriteFailed);
        keeper.Changed(Lines(1));
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, kWaitMs);
        QVERIFY(failed.front().front().toString().startsWith("Графики сеанса не сохраняются. "));
        for (int change = 2; change <= 4; ++change) {
            keeper.Changed(Lines(change));
            QTest::qWait(20);
        }
        QCOMPARE(failed.count(), 1);
        QVERIFY(keeper.KeepNow(Lines(5)));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The newest session no running program holds: not this one's, not one another holds.
    void restoreOffersNewestNotHeld() {
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        QCOMPARE(SessionKeeper::Restorable(folder.path()), QString());
        const QString older = EarlierSession(folder, "last-session.krivella", 20);
        QCOMPARE(SessionKeeper::Restorable(folder.path()), older);
        const QString newer = EarlierSession(folder, "session-1.krivella", 10);
        QCOMPARE(SessionKeeper::Restorable(folder.path()), newer);
        {
            QLockFile other(newer + ".lock");
            QVERIFY(other.tryLock(0));
            QCOMPARE(SessionKeeper::Restorable(folder.path()), older);
            SessionKeeper keeper(folder.path());
            QCOMPARE(keeper.KeepNow(Lines(1)), std::nullopt);
            QCOMPARE(SessionKeeper::Restorable(folder.path()), older);
        }
        // Both have ended: this program's session is the newest.
        const QString last = SessionFiles(folder.path()).front().filePath();
        QVERIFY(last != newer && last != older);
        QCOMPARE(SessionKeeper::Restorable(folder.path()), last);
    }

    // The state goes beside the curves, with each change and on its own, and says closed once the
    // keeper has gone as the program ends in order.
    void stateKeptBesideTheCurves() {
        QTemporaryDir folder;
        const QString file = folder.filePath("урок.krivella");
        QString session;
        {
            SessionKeeper keeper(folder.path(), kShortDelay);
            session = keeper.FilePath();
            keeper.Describe(file, false);
            keeper.Changed(Lines(3));
            const SessionState written{file, false, 3, false};
            QTRY_VERIFY_WITH_TIMEOUT(State(session) == written, kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(Read(session) == Lines(3), kWaitMs);
            keeper.Describe(file, true);
            const SessionState marked{file, true, 3, false};
            QTRY_VERIFY_WITH_TIMEOUT(State(session) == marked, kWaitMs);
        }
        QCOMPARE(State(session), (SessionState{file, true, 3, true}));
        QVERIFY(Read(session) == Lines(3));
    }

    // Nothing is written for a plot never drawn on, closed or not.
    void noStateWithoutCurves() {
        QTemporaryDir folder;
        QString session;
        {
            SessionKeeper keeper(folder.path(), kShortDelay);
            session = keeper.FilePath();
            keeper.Describe(folder.filePath("урок.krivella"), true);
            QCOMPARE(keeper.KeepNow({}), std::nullopt);
        }
        QVERIFY(!QFile::exists(session));
        QVERIFY(!State(session));
    }

    // Offered back: the newest session no running program holds, when its state says the program
    // that kept it never ended in order; not one that earlier versions kept without a state.
    void leftOpenOffered_data() {
        QTest::addColumn<QString>("state");   // "", "open" or "closed"
        QTest::addColumn<QString>("holder");  // "", "ended" or "running"
        QTest::addColumn<bool>("offered");
        QTest::newRow("killed") << "open"
                                << "ended" << true;
        QTest::newRow("killed before any lock") << "open"
                                                << "" << true;
        QTest::newRow("still running") << "open"
                                       << "running" << false;
        QTest::newRow("closed in order") << "closed"
                                         << "" << false;
        QTest::newRow("an earlier version's") << ""
                                              << "ended" << false;
    }
    void leftOpenOffered() {
        QFETCH(QString, state);
        QFETCH(QString, holder);
        QFETCH(bool, offered);
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        // Closed in order, the older one is offered in no case.
        const QString older = EarlierSession(folder, "session-1-100.krivella", 20);
        QCOMPARE(WriteSessionState(older, {{}, false, 1, true}), std::nullopt);
        const QString newer = EarlierSession(folder, "session-2-200.krivella", 10);
        if (!state.isEmpty()) {
            const SessionState written{"/урок.krivella", true, 1, state == "closed"};
            QCOMPARE(WriteSessionState(newer, written), std::nullopt);
        }
        QLockFile running(SessionLockPath(newer));
        if (holder == "ended") {
            LeaveLock(SessionLockPath(newer));
        } else if (holder == "running") {
            QVERIFY(running.tryLock(0));
        }
        const std::optional<SessionKeeper::Left> left = SessionKeeper::LeftOpen(folder.path());
        QCOMPARE(left.has_value(), offered);
        if (offered) {
            QCOMPARE(left->path, newer);
            QCOMPARE(left->state.file, QString("/урок.krivella"));
            QVERIFY(left->state.modified);
            // Answered, it is not offered again, and is still there to restore.
            SessionKeeper::MarkClosed(newer);
            QVERIFY(!SessionKeeper::LeftOpen(folder.path()));
            QCOMPARE(SessionKeeper::Restorable(folder.path()), newer);
        }
    }

    // A lock names its holder's process; one whose process id another program now runs is no
    // holder, one of this program's own is.
    void holderKnownByItsProcess() {
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        const QString other = EarlierSession(folder, "session-1-100.krivella", 10);
        const pid_t sleeping = Spawn({"/bin/sleep", "30"});
        QVERIFY(sleeping > 0);
        LeaveLock(SessionLockPath(other), sleeping);
        const bool other_held = SessionHeld(other);
        ::kill(sleeping, SIGKILL);
        waitpid(sleeping, nullptr, 0);
        QVERIFY(!other_held);
        const QString own = EarlierSession(folder, "session-2-200.krivella", 5);
        LeaveLock(SessionLockPath(own), getpid());
        QVERIFY(SessionHeld(own));
        QVERIFY(!SessionHeld(folder.filePath("session-3-300.krivella")));
    }

    // Looking for a session to restore writes nothing, not even a lock for a moment, which
    // another program looking at the same time would take for a holder's.
    void lookingWritesNothing() {
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        const QString killed = EarlierSession(folder, "session-1-100.krivella", 10);
        QCOMPARE(WriteSessionState(killed, {{}, false, 1, false}), std::nullopt);
        LeaveLock(SessionLockPath(killed));
        EarlierSession(folder, "session-2-200.krivella", 20);
        const QDateTime before = QFileInfo(folder.path()).lastModified();
        QTest::qWait(20);
        QCOMPARE(SessionKeeper::Restorable(folder.path()), killed);
        QVERIFY(SessionKeeper::LeftOpen(folder.path()));
        QFileInfo after(folder.path());
        after.refresh();
        QCOMPARE(after.lastModified(), before);
    }

    // A program keeping its session for the first time removes sessions older than the newest
    // three, except those held; before that it has touched nothing.
    void newestThreeKept() {
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        QStringList sessions;
        for (int age = 1; age <= 6; ++age) {
            sessions << EarlierSession(folder, QStringLiteral("session-%1.krivella").arg(age), age);
        }
        QLockFile held(sessions[4] + ".lock");
        QVERIFY(held.tryLock(0));
        SessionKeeper keeper(folder.path());
        const auto left = [&] {
            QStringList paths;
            for (const QFileInfo& session : SessionFiles(folder.path())) {
                paths << session.filePath();
            }
            return paths;
        };
        QCOMPARE(left(), sessions);
        QVERIFY(!QFile::exists(keeper.FilePath()));
        QCOMPARE(keeper.KeepNow(Lines(1)), std::nullopt);
        QCOMPARE(left(), (QStringList{keeper.FilePath(), sessions[0], sessions[1], sessions[2],
                                      sessions[4]}));
        QVERIFY(!QFile::exists(sessions[3] + ".lock"));
    }

    // The locks that killed programs leave without a session go at the first write; a running
    // program's lock, a killed one's beside its session and files of other names stay.
    void killedProgramsLocksCleared() {
        QTemporaryDir temporary;
        const QDir folder(temporary.path());
        const QString orphan = folder.filePath("session-1-100.krivella.lock");
        const QString beside_session =
            EarlierSession(folder, "session-2-200.krivella", 5) + ".lock";
        const QString other = folder.filePath("notes.krivella.lock");
        LeaveLock(orphan);
        LeaveLock(beside_session);
        LeaveLock(other);
        QLockFile running(folder.filePath("session-3-300.krivella.lock"));
        QVERIFY(running.tryLock(0));
        SessionKeeper keeper(folder.path());
        QVERIFY(QFile::exists(orphan));
        QCOMPARE(keeper.KeepNow(Lines(1)), std::nullopt);
        QVERIFY(!QFile::exists(orphan));
        QVERIFY(QFile::exists(beside_session));
        QVERIFY(QFile::exists(other));
        QVERIFY(QFile::exists(running.fileName()));
        QVERIFY(QFile::exists(keeper.FilePath() + ".lock"));
    }
};

QTEST_MAIN(SessionKeeperTest)
#include "session_keeper_test.moc"
