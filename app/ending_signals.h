// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// SIGTERM, SIGINT and SIGHUP, heard by the window's event loop instead of ending the program.

#include <QObject>

class QSocketNotifier;

// While it lives, each of the three signals comes out as Received() from the event loop, so that
// the program ends as it does when its window is closed. The handler does nothing but write() a
// byte to a socket that the loop watches, the one thing a handler can safely do. One at a time.
class EndingSignals final : public QObject {
    Q_OBJECT

  public:
    explicit EndingSignals(QObject* parent = nullptr);
    // The signals end the program at once again.
    ~EndingSignals() override;

  signals:
    void Received();

  private:
    int sockets_[2] = {-1, -1};  // written by the handler, read by the loop
    QSocketNotifier* notifier_ = nullptr;
};
