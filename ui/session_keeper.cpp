// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session_keeper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "files/graphs_file.h"
#include "ui/session_lock.h"

namespace {

// Sessions left by earlier versions had one name for all. Told apart by hand: a name filter of
// QDir would compile a regular expression, which the program's start has no other use for.
bool IsSessionName(const QString& name) {
    return (name.startsWith(QLatin1String("session-")) &&
            name.endsWith(QLatin1String(".krivella"))) ||
           name == QLatin1String("last-session.krivella");
}

// At the first write, not at the start: the folder gains a session only then, and listing it
// would hold the window's first show up. What killed programs leave goes too: each lock would
// cost every later start a look. Off the window's thread, as a folder may hold many.
void RemoveOldSessions(const QString& folder) {
    const QFileInfoList sessions = SessionFiles(folder);
    for (qsizetype i = SessionKeeper::kKept; i < sessions.size(); ++i) {
        const QString path = sessions[i].filePath();
        if (!SessionHeld(path)) {
            QFile::remove(path);
            QFile::remove(SessionStatePath(path));
            QFile::remove(SessionLockPath(path));
        }
    }
    // A lock or a state without its session, as a program killed before it kept any curves
    // leaves them.
    const QDir dir(folder);
    const QString ends[] = {SessionLockPath(QString()), SessionStatePath(QString())};
    for (const QString& name : dir.entryList(QDir::Files, QDir::NoSort)) {
        for (const QString& end : ends) {
            if (!name.endsWith(end)) {
                continue;
            }
            const QString session_name = name.chopped(end.size());
            const QString session = dir.filePath(session_name);
            if (IsSessionName(session_name) && !QFileInfo::exists(session) &&
                !SessionHeld(session)) {
                QFile::remove(dir.filePath(name));
            }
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
    holding_.wait();
    if (QFileInfo::exists(path_)) {
        state_.closed = true;
        WriteSessionState(path_, state_);
    }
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
        lock_ = MakeSessionLock(path_);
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

void SessionKeeper::Describe(const QString& file, bool modified) {
    if (state_.file == file && state_.modified == modified) {
        return;
    }
    state_.file = file;
    state_.modified = modified;
    state_due_ = true;
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void SessionKeeper::WriteLatest() {
    if (writing_ || (!latest_ && !state_due_)) {
        return;
    }
    writing_ = true;
    const bool with_curves = latest_.has_value();
    if (with_curves) {
        state_.curves = int(latest_->size());
    }
    std::vector<Curve> curves = with_curves ? std::move(*latest_) : std::move(spare_);
    writer_.start([this, first = FirstWrite(), with_curves, state = state_,
                   curves = std::move(curves)]() mutable {
        const std::optional<QString> failure = Write(with_curves ? &curves : nullptr, state, first);
        QMetaObject::invokeMethod(
            this,
            [this, failure, curves = std::move(curves)]() mutable {
                Written(failure, std::move(curves));
            },
            Qt::QueuedConnection);
    });
    latest_.reset();
    state_due_ = false;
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
        state_.curves = int(kept->size());
    }
    if (kept || state_due_) {
        failure = Write(kept, state_, FirstWrite());
    }
    latest_.reset();
    state_due_ = false;
    return failure;
}

bool SessionKeeper::FirstWrite() {
    return !std::exchange(old_sessions_removed_, true);
}

std::optional<QString> SessionKeeper::Write(const std::vector<Curve>* curves,
                                            const SessionState& state, bool first) const {
    if (first) {
        RemoveOldSessions(folder_);
    }
    if (!curves) {
        return QFileInfo::exists(path_) ? WriteSessionState(path_, state) : std::nullopt;
    }
    QDir().mkpath(folder_);
    // The state first, so that a session this version has written always has one; the curves are
    // written all the same when it cannot be.
    const std::optional<QString> state_failure = WriteSessionState(path_, state);
    const std::optional<QString> failure = WriteGraphsFile(path_, *curves);
    return failure ? failure : state_failure;
}

QString SessionKeeper::Restorable(const QString& folder) {
    for (const QFileInfo& session : SessionFiles(folder)) {
        if (!SessionHeld(session.filePath())) {
            return session.filePath();
        }
    }
    return {};
}

std::optional<SessionKeeper::Left> SessionKeeper::LeftOpen(const QString& folder) {
    const QString session = Restorable(folder);
    if (session.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<SessionState> state = ReadSessionState(session);
    if (!state || state->closed) {
        return std::nullopt;
    }
    return Left{session, *state};
}

void SessionKeeper::MarkClosed(const QString& session) {
    if (std::optional<SessionState> state = ReadSessionState(session); state && !state->closed) {
        state->closed = true;
        WriteSessionState(session, *state);
    }
}
