#include "ui/session_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "files/graphs_file.h"

namespace {

// Sessions left by earlier versions had one name for all. Told apart by hand: a name filter of
// QDir would compile a regular expression, which the program's start has no other use for.
bool IsSessionName(const QString& name) {
    return (name.startsWith(QLatin1String("session-")) &&
            name.endsWith(QLatin1String(".krivella"))) ||
           name == QLatin1String("last-session.krivella");
}

QString LockPath(const QString& session) {
    return session + QStringLiteral(".lock");
}

// Whatever its age: only a holder that has ended gives a lock up.
std::unique_ptr<QLockFile> MakeLock(const QString& session) {
    auto lock = std::make_unique<QLockFile>(LockPath(session));
    lock->setStaleLockTime(0);
    return lock;
}

// At the first write, not at the start: the folder gains a session only then, and listing it
// would hold the window's first show up. The locks of killed programs go too: each would cost
// every later start a look. Off the window's thread, as a folder may hold many.
void RemoveOldSessions(const QString& folder) {
    const QFileInfoList sessions = SessionFiles(folder);
    for (qsizetype i = SessionKeeper::kKept; i < sessions.size(); ++i) {
        const QString path = sessions[i].filePath();
        const std::unique_ptr<QLockFile> lock = MakeLock(path);
        if (lock->tryLock(0)) {
            QFile::remove(path);
        }
    }
    const QDir dir(folder);
    const QString lock_end = LockPath(QString());
    for (const QString& name : dir.entryList(QDir::Files, QDir::NoSort)) {
        if (!name.endsWith(lock_end)) {
            continue;
        }
        const QString session_name = name.chopped(lock_end.size());
        const QString session = dir.filePath(session_name);
        if (IsSessionName(session_name) && !QFileInfo::exists(session)) {
            // Taken from a holder that has ended, it is removed as `lock` goes.
            MakeLock(session)->tryLock(0);
        }
    }
}

}  // namespace

// Newest first, as QDir::Time sorts. Only the sessions are looked at: the folder also holds a lock
// for each running program, and those of programs that were killed, until a program clears them.
QFileInfoList SessionFiles(const QString& folder) {
    const QDir dir(folder);
    QFileInfoList sessions;
    for (const QString& name : dir.entryList(QDir::Files, QDir::NoSort)) {
        if (IsSessionName(name)) {
            sessions.append(QFileInfo(dir, name));
        }
    }
    std::sort(sessions.begin(), sessions.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const qint64 a_time = a.lastModified().toMSecsSinceEpoch();
        const qint64 b_time = b.lastModified().toMSecsSinceEpoch();
        return a_time != b_time ? a_time > b_time : a.fileName() < b.fileName();
    });
    return sessions;
}

bool SessionHeld(const QString& path) {
    const std::unique_ptr<QLockFile> lock = MakeLock(path);
    // Taken, it is let go again as `lock` goes; a lock that cannot be made holds nothing.
    return !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;
}

SessionKeeper::SessionKeeper(QString folder, std::chrono::milliseconds delay, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    timer_.setSingleShot(true);
    timer_.setInterval(delay);
    connect(&timer_, &QTimer::timeout, this, &SessionKeeper::WriteLatest);
    writer_.setMaxThreadCount(1);
    writer_.setExpiryTimeout(-1);  // no thread to start again for a change after a pause
    // On the writer's thread, which writes only after it: a new lock file is flushed to the disk,
    // which on a slow one would hold the window's start up.
    writer_.start([this] {
        Hold();
        held_.set_value();
    });
}

SessionKeeper::~SessionKeeper() {
    writer_.waitForDone();
}

QString SessionKeeper::DefaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Names the session after the start's time and the process and takes its lock. The time is UTC,
// which needs no time zone read.
void SessionKeeper::Hold() {
    QDir().mkpath(folder_);
    const QString name =
        QStringLiteral("%1/session-%2-%3")
            .arg(folder_,
                 QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
            .arg(QCoreApplication::applicationPid());
    for (int copy = 0;; ++copy) {
        path_ = name + (copy ? QStringLiteral("-%1").arg(copy) : QString()) +
                QStringLiteral(".krivella");
        lock_ = MakeLock(path_);
        if (QFileInfo::exists(path_)) {
            continue;
        }
        // One that cannot be made leaves the name as it is: writing there says why.
        if (lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError) {
            break;
        }
    }
}

void SessionKeeper::Changed(const std::vector<Curve>& curves) {
    if (curves.empty()) {
        return;
    }
    if (!latest_) {
        // Copied into the storage of the list written last, the copy takes no new memory.
        latest_ = std::move(spare_);
    }
    *latest_ = curves;
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void SessionKeeper::WriteLatest() {
    if (writing_ || !latest_) {
        return;
    }
    writing_ = true;
    writer_.start([this, first = FirstWrite(), curves = std::move(*latest_)]() mutable {
        const std::optional<QString> failure = Write(curves, first);
        QMetaObject::invokeMethod(
            this,
            [this, failure, curves = std::move(curves)]() mutable {
                Written(failure, std::move(curves));
            },
            Qt::QueuedConnection);
    });
    latest_.reset();
}

void SessionKeeper::Written(const std::optional<QString>& failure, std::vector<Curve> curves) {
    writing_ = false;
    spare_ = std::move(curves);
    if (!failure) {
        failure_said_ = false;
    } else if (!failure_said_) {
        failure_said_ = true;
        emit WriteFailed(QStringLiteral("Графики сеанса не сохраняются. ") + *failure);
    }
    // A change that came while this one was written and has waited its moment.
    if (!timer_.isActive()) {
        WriteLatest();
    }
}

std::optional<QString> SessionKeeper::KeepNow(const std::vector<Curve>& curves) {
    timer_.stop();
    writer_.waitForDone();
    const std::vector<Curve>* kept = !curves.empty() ? &curves : latest_ ? &*latest_ : nullptr;
    std::optional<QString> failure;
    if (kept) {
        failure = Write(*kept, FirstWrite());
    }
    latest_.reset();
    return failure;
}

bool SessionKeeper::FirstWrite() {
    return !std::exchange(old_sessions_removed_, true);
}

std::optional<QString> SessionKeeper::Write(const std::vector<Curve>& curves, bool first) const {
    if (first) {
        RemoveOldSessions(folder_);
    }
    QDir().mkpath(folder_);
    return WriteGraphsFile(path_, curves);
}

QString SessionKeeper::Restorable(const QString& folder) {
    for (const QFileInfo& session : SessionFiles(folder)) {
        if (!SessionHeld(session.filePath())) {
            return session.filePath();
        }
    }
    return {};
}
