// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lock beside each session, by which a running program holds its session.

#include <QLockFile>
#include <QString>
#include <memory>

QString SessionLockPath(const QString& session);

// The lock a program takes to hold its session: given up only when its holder ends, whatever
// its age.
std::unique_ptr<QLockFile> MakeSessionLock(const QString& session);

// Whether a running program, this one included, holds the session. Read from the lock file alone,
// never by taking the lock: a lock taken for a moment to look would be a holder to whoever looks
// at the same time, and each of two starting programs could then miss the session the other left.
bool SessionHeld(const QString& session);
