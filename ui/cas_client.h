// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <set>
#include <string>

#include "study/exact_request.h"

class QProcess;

// Said once, on the study shown when the worker is found missing.
inline constexpr char kWorkerMissingNote[] =
    "Точное исследование недоступно: не найдена программа krivella-cas. Значения найдены "
    "приближённо.";

// The program's side of the algebra worker `krivella-cas` (cas/): started at the first request,
// never before; one request at a time, each limited in time; killed and started again when it
// overruns, crashes or has answered kMostRequests. Its answers go to the shared list
// (study/exact_answers.h). Nothing here waits for it, but WaitForAll, which the headless study
// uses; its standard error goes to /dev/null.
class CasClient final : public QObject {
    Q_OBJECT

  public:
    static constexpr int kLimitMs = 3000;
    static constexpr int kMostRequests = 100;

    // `program` is the worker's absolute path, or null to find it (FindWorker) at the first
    // request; where there is none, every request fails at once.
    explicit CasClient(QString program = {}, int limit_ms = kLimitMs, QObject* parent = nullptr);
    ~CasClient() override;

    // Beside the program, as in the build tree, or in the program's lib folder, as installed;
    // empty where it is in neither.
    static QString FindWorker();

    // Asks unless the answer is kept already, or the request is asked, or failed before.
    void Ask(const std::string& request);
    // Asks in place of whatever waits its turn, as the dialog does for the study it shows: a
    // drag of a slider asks for each step, and only the latest is wanted.
    void AskLatest(const std::string& request);
    // Drops the request where it still waits its turn: one the asker no longer shows.
    void Withdraw(const std::string& request);
    // Until every request asked is answered or failed: each within its limit.
    void WaitForAll();

    bool Busy() const { return current_.has_value() || !queue_.empty(); }
    // The worker could not be started.
    bool Missing() const { return missing_; }
    // How many times a worker was started: a test sees the restarts so.
    int Starts() const { return starts_; }
    // The running worker's process id, 0 when none runs: a test kills it so.
    qint64 WorkerId() const;

  signals:
    // The answer is kept; the study of its function may be shown again.
    void Answered(const std::string& request);
    // The request overran, the worker crashed on it, or its answer was unreadable.
    void Failed(const std::string& request);
    // Once, when the worker is found missing.
    void WorkerMissing();

  private:
    void Next();
    bool Start();
    void Stop();
    void ReadAnswer();
    void GiveUp();
    void Finish(bool answered);

    QString program_;
    int limit_ms_;
    QProcess* process_ = nullptr;
    QTimer limit_;
    std::deque<std::string> queue_;
    std::optional<std::string> current_;
    std::set<std::string> failed_;
    QByteArray buffer_;
    AnswerReader reader_;
    int answered_by_this_one_ = 0;
    int starts_ = 0;
    bool missing_ = false;
};
