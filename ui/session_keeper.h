// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The plot's session: the curves kept in a file of this program's own while it runs, for the
// next start to bring back after any end, an unclean one included.

#include <QFileInfo>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "plot/curve.h"
#include "ui/session_state.h"

// Each running program keeps its session in its own graphs file in the sessions' folder and holds
// it with a lock beside it; its state goes in a file beside it too, written before the curves. A
// change is written a moment later on a thread of its own, so a drag's many changes make a few
// writes and the window never waits for one; a change that comes while a write is on its way waits
// for it. An empty list is never written: the curves kept before stay.
class SessionKeeper final : public QObject {
    Q_OBJECT

  public:
    // How long a change waits to be written: changes that come meanwhile join it. A change is
    // written at most this and a write's time later, or two writes' time while one is on its
    // way: under a second also for 100,000 curves.
    static constexpr std::chrono::milliseconds kDelay{250};
    // How many of the newest sessions are kept; older ones go as a program first keeps its own,
    // except those that running programs hold.
    static constexpr int kKept = 3;

    explicit SessionKeeper(QString folder, std::chrono::milliseconds delay = kDelay,
                           QObject* parent = nullptr);
    // Waits for a write on its way; one still waiting for its moment is left unwritten. A session
    // written by then is marked closed: the program ends in order.
    ~SessionKeeper() override;

    // Writes the list a moment later, off the calling thread, which only copies it.
    void Changed(const std::vector<Curve>& curves);
    // Writes the list now, after a write on its way, with any change still waiting given up for
    // it; an empty list writes what is still waiting, if anything. The message names the file.
    std::optional<QString> KeepNow(const std::vector<Curve>& curves);
    // The graphs file the curves came from or went to, and whether they differ from it: written
    // with the next change, or on its own a moment later.
    void Describe(const QString& file, bool modified);

    // This program's session file, there or not yet, once its lock is taken.
    const QString& FilePath() const {
        holding_.wait();
        return path_;
    }

    // Where sessions are kept: the program's data folder.
    static QString DefaultFolder();
    // The newest session that no running program holds (this one included), or an empty name.
    static QString Restorable(const QString& folder);
    // The restorable session, when a program that did not end in order left it.
    struct Left {
        QString path;
        SessionState state;
    };
    static std::optional<Left> LeftOpen(const QString& folder);
    // The session is not offered again; its curves can still be restored.
    static void MarkClosed(const QString& session);

  signals:
    // A write failed; said once until a write succeeds again, not at every change.
    void WriteFailed(const QString& message);

  private:
    void Hold();
    bool FirstWrite();  // true the first time only
    void WriteLatest();
    void Written(const std::optional<QString>& failure, std::vector<Curve> curves);
    // The state, then the curves if any; the state alone once the session is there. The first
    // write removes old sessions before it.
    std::optional<QString> Write(const std::vector<Curve>* curves, const SessionState& state,
                                 bool first) const;

    const QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    std::promise<void> held_;
    std::shared_future<void> holding_ = held_.get_future().share();
    std::optional<std::vector<Curve>> latest_;  // not yet written
    SessionState state_;
    bool state_due_ = false;  // changed since it was last handed to the writer
    // The list written last, given back by the writer, so that a change is copied into storage
    // the program has: a copy of 100,000 curves into fresh memory holds the window up for tens of
    // milliseconds, into this one for about one.
    std::vector<Curve> spare_;
    QTimer timer_;
    bool writing_ = false;
    bool failure_said_ = false;
    bool old_sessions_removed_ = false;
    // One thread, so that writes go in order; last, so that it goes first and waits for them.
    QThreadPool writer_;
};

// The sessions in a folder, newest first; the file of one is what earlier versions kept.
QFileInfoList SessionFiles(const QString& folder);
