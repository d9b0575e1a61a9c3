// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cas_client.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "study/exact_answers.h"
#include "ui/program_module.h"

// Sends requests one at a time to a separate worker process and keeps the answers in
// ExactAnswers::Shared(). Ask queues a request, Next starts the process if need be and writes to
// it, ReadAnswer gathers lines until the answer is whole, and Finish records the outcome and calls
// Next again. current_ is set only while a request is under way, and limit_ bounds that time. A
// failed request is remembered and not sent again by this client.
CasClient::CasClient(QString program, int limit_ms, QObject* parent)
    : QObject(parent), program_(std::move(program)), limit_ms_(limit_ms) {
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, &CasClient::GiveUp);
}

CasClient::~CasClient() {
    Stop();
}

QString CasClient::FindWorker() {
    for (const QString& folder : ProgramModule::ProgramFolders()) {
        const QFileInfo file(QDir(folder), QStringLiteral(KRIVELLA_CAS_PROGRAM));
        if (file.isAbsolute() && file.isExecutable() && file.isFile()) {
            return file.absoluteFilePath();
        }
    }
    return {};
}

// A request already answered, failed, waiting or under way returns without a signal.
void CasClient::Ask(const std::string& request) {
    if (ExactAnswers::Shared().Find(request) || failed_.count(request) > 0 || current_ == request ||
        std::find(queue_.begin(), queue_.end(), request) != queue_.end()) {
        return;
    }
    queue_.push_back(request);
    if (!current_) {
        Next();
    }
}

// Drops only what is waiting; the request under way runs on, and the new one follows it.
void CasClient::AskLatest(const std::string& request) {
    queue_.clear();
    Ask(request);
}

void CasClient::Withdraw(const std::string& request) {
    queue_.erase(std::remove(queue_.begin(), queue_.end(), request), queue_.end());
}

// Each pass runs the event loop until one request is answered or fails, then looks again.
void CasClient::WaitForAll() {
    while (Busy()) {
        QEventLoop loop;
        const auto done = [&loop] { loop.quit(); };
        const QMetaObject::Connection a = connect(this, &CasClient::Answered, &loop, done);
        const QMetaObject::Connection f = connect(this, &CasClient::Failed, &loop, done);
        loop.exec();
        disconnect(a);
        disconnect(f);
    }
}

qint64 CasClient::WorkerId() const {
    return process_ != nullptr && process_->state() == QProcess::Running ? process_->processId()
                                                                         : 0;
}

void CasClient::Next() {
    // A loop, because a request that fails before it is sent brings no later signal to move the
    // queue on.
    while (!current_ && !queue_.empty()) {
        std::string request = std::move(queue_.front());
        queue_.pop_front();
        if (missing_ || !Start()) {
            failed_.insert(request);
            emit Failed(request);
            continue;
        }
        current_ = std::move(request);
        buffer_.clear();
        reader_ = AnswerReader();
        process_->write(current_->data(), qint64(current_->size()));
        limit_.start(limit_ms_);
    }
}

bool CasClient::Start() {
    if (process_ != nullptr && process_->state() == QProcess::Running) {
        return true;
    }
    Stop();
    // A null name means that none was given, so the worker is looked up at the first request. If
    // none is found, missing_ makes later requests fail without another search.
    if (program_.isNull()) {
        program_ = FindWorker();
    }
    if (program_.isEmpty() || !QFileInfo(program_).isAbsolute()) {
        missing_ = true;
        emit WorkerMissing();
        return false;
    }
    process_ = new QProcess(this);
    process_->setStandardErrorFile(QProcess::nullDevice());
    process_->setProcessChannelMode(QProcess::SeparateChannels);
    connect(process_, &QProcess::readyReadStandardOutput, this, &CasClient::ReadAnswer);
    connect(process_, &QProcess::finished, this, [this] {
        // A worker that ends while idle fails nothing; the next Start sees that it is not running
        // and replaces it.
        if (current_) {
            Finish(false);
        }
    });
    process_->start(program_, {}, QIODevice::ReadWrite);
    // Starting is forking and executing the file: it fails at once or not at all.
    if (!process_->waitForStarted(1000)) {
        process_->deleteLater();
        process_ = nullptr;
        missing_ = true;
        emit WorkerMissing();
        return false;
    }
    ++starts_;
    answered_by_this_one_ = 0;
    return true;
}

void CasClient::Stop() {
    if (process_ == nullptr) {
        return;
    }
    // Cut off before the kill: the destructor may come here with current_ still set, and the
    // finished signal would then start the next request.
    process_->disconnect(this);
    process_->kill();
    process_->waitForFinished(1000);
    // It may be its own signal that brought us here.
    process_->deleteLater();
    process_ = nullptr;
}

void CasClient::ReadAnswer() {
    if (process_ == nullptr) {
        return;
    }
    buffer_ += process_->readAllStandardOutput();
    if (!current_) {
        // Output that belongs to no request is dropped, so it cannot be read as the start of the
        // next answer.
        buffer_.clear();
        return;
    }
    qsizetype end;
    while ((end = buffer_.indexOf('\n')) >= 0) {
        const std::string line(buffer_.constData(), std::size_t(end));
        buffer_.remove(0, end + 1);
        if (!reader_.Take(line)) {
            Finish(false);
            return;
        }
        if (reader_.Whole()) {
            Finish(true);
            // Finish may already have sent the next request and reset buffer_ and reader_, so the
            // loop must not go on.
            return;
        }
    }
    // Only an unfinished line is left here; this bounds how far it can grow.
    if (std::size_t(buffer_.size()) > kMostLineLength) {
        Finish(false);
    }
}

void CasClient::GiveUp() {
    if (current_) {
        Finish(false);
    }
}

void CasClient::Finish(bool answered) {
    limit_.stop();
    const std::string request = std::move(*current_);
    // Cleared before the signals: a handler that calls Ask can then start its request at once, and
    // the Next at the end finds current_ set and does nothing.
    current_.reset();
    if (answered) {
        // Kept before Answered is emitted, so that a handler finds the answer there.
        ExactAnswers::Shared().Keep(request, reader_.Answer());
        if (++answered_by_this_one_ >= kMostRequests) {
            Stop();
        }
    } else {
        // Overran, crashed or spoke nonsense: a fresh worker for the next request.
        Stop();
        failed_.insert(request);
    }
    if (answered) {
        emit Answered(request);
    } else {
        emit Failed(request);
    }
    Next();
}
