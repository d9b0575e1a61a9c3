// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session_lock.h"

#include <signal.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>
#include <cerrno>

namespace {

// The name of the program a process runs, as the system tells it; empty where it does not.
QString ProgramOf(qint64 pid) {
    QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    // The program's file replaced while it runs, as a new build or an upgrade replaces it.
    const QString replaced = QStringLiteral(" (deleted)");
    if (target.endsWith(replaced)) {
        target.chop(replaced.size());
    }
    return QFileInfo(target).fileName();
}

// Whether the process still runs the program that took the lock: a process id is used again once
// its process has ended. A process the system keeps only for its exit code runs nothing.
bool StillRuns(qint64 pid, const QString& program) {
    if (pid <= 0) {
        return false;
    }
    static const bool told = !ProgramOf(QCoreApplication::applicationPid()).isEmpty();
    if (!told) {
        return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
    }
    // The lock names the program by its file's name, as the system tells it.
    return ProgramOf(pid) == program && !program.isEmpty();
}

}  // namespace

QString SessionLockPath(const QString& session) {
    return session + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> MakeSessionLock(const QString& session) {
    auto lock = std::make_unique<QLockFile>(SessionLockPath(session));
    lock->setStaleLockTime(0);
    return lock;
}

bool SessionHeld(const QString& session) {
    const QString path = SessionLockPath(session);
    qint64 pid = 0;
    QString host;
    QString program;
    if (!QLockFile(path).getLockInfo(&pid, &host, &program)) {
        // A lock that a holder is writing this moment, or one that cannot be read, holds the
        // session, as the lock itself would; none holds nothing.
        return QFileInfo::exists(path);
    }
    // One taken on another machine sharing the folder cannot be looked into from here.
    if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
        return true;
    }
    return StillRuns(pid, program);
}
