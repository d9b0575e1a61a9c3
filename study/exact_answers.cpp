// SPDX-License-Identifier: GPL-3.0-or-later
#include "study/exact_answers.h"

#include <utility>

// Keeps answers in a map beside a queue of their keys in order of first arrival, both guarded by
// one mutex in a single shared instance.
ExactAnswers& ExactAnswers::Shared() {
    static ExactAnswers answers;
    return answers;
}

std::optional<ExactAnswer> ExactAnswers::Find(const std::string& request) const {
    const std::lock_guard lock(mutex_);
    const auto found = answers_.find(request);
    if (found == answers_.end()) {
        return std::nullopt;
    }
    // The caller gets a copy, which outlives the lock and any later eviction.
    return found->second;
}

void ExactAnswers::Keep(const std::string& request, ExactAnswer answer) {
    const std::lock_guard lock(mutex_);
    // Replacing an answer leaves its key's age unchanged and queues no duplicate.
    if (answers_.insert_or_assign(request, std::move(answer)).second) {
        order_.push_back(request);
    }
    while (order_.size() > kMostKept) {
        answers_.erase(order_.front());
        order_.pop_front();
    }
}

void ExactAnswers::Clear() {
    const std::lock_guard lock(mutex_);
    answers_.clear();
    order_.clear();
}
