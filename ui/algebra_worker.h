// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class CasClient;

// The one client of the algebra worker that the study, the solutions and the list's exact
// answers share. The worker is found and started at the first request that needs it, not at the
// start; another program in its place reaches all of them at once.
class AlgebraWorker final : public QObject {
  public:
    // `hand_out` gives each of them the client, now and after every replacement.
    AlgebraWorker(std::function<void(CasClient*)> hand_out, QObject* parent);

    // The worker's program in place of the one beside the program, and its time limit.
    void Replace(const QString& program, int limit_ms);

  private:
    std::function<void(CasClient*)> hand_out_;
    CasClient* client_ = nullptr;
};
