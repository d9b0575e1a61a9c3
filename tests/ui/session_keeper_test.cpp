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
#include <vector>

#include "files/graphs_file.h"
#include "tests/support/family_curve.h"
#include "ui/session_keeper.h"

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

// A lock as a killed program leaves it: one of this program's, its holder's process made one
// that has ended.
void LeaveLock(const QString& path) {
    QByteArray held;
    {
        QLockFile lock(path);
        QVERIFY(lock.tryLock(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        held = file.readAll();
    }
    char program[] = "/bin/true";
    char* const arguments[] = {program, nullptr};
    pid_t ended = 0;
    QCOMPARE(posix_spawn(&ended, program, nullptr, nullptr, arguments, environ), 0);
    QCOMPARE(waitpid(ended, nullptr, 0), ended);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(ended) + held.mid(held.indexOf('\n')));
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
            curves.back().coefficients[1] = change;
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
