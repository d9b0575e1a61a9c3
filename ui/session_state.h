// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a session's curves alone do not say, in a small file beside them: the graphs file they
// were opened from or saved to, whether they differ from it, how many they are, and whether the
// program that kept them ended in order. Kept apart, so that the session stays a graphs file any
// version reads.

#include <QString>
#include <optional>

struct SessionState {
    QString file;  // empty when the curves came from no file
    bool modified = false;
    int curves = 0;
    // Set as the program ends in order; a session left open by a killed or crashed program is
    // offered back at the next start.
    bool closed = false;

    friend bool operator==(const SessionState&, const SessionState&) = default;
};

QString SessionStatePath(const QString& session);

// Nothing when there is no such file or it cannot be read, as for sessions that earlier versions
// kept.
std::optional<SessionState> ReadSessionState(const QString& session);

// Through a temporary file, as graphs files are written; the message names the file on failure.
std::optional<QString> WriteSessionState(const QString& session, const SessionState& state);
