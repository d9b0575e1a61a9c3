// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/algebra_worker.h"

#include <utility>

#include "ui/cas_client.h"

AlgebraWorker::AlgebraWorker(std::function<void(CasClient*)> hand_out, QObject* parent)
    : QObject(parent), hand_out_(std::move(hand_out)) {
    Replace({}, CasClient::kLimitMs);
}

void AlgebraWorker::Replace(const QString& program, int limit_ms) {
    // Given out before the old client goes, so that none of them holds it once it is gone.
    CasClient* old = std::exchange(client_, new CasClient(program, limit_ms, this));
    hand_out_(client_);
    delete old;
}
