#include "study/exact_answers.h"

#include <utility>

ExactAnswers& ExactAnswers::Shared() {
    static ExactAnswers answers;
    return answers;
}

const ExactAnswer* ExactAnswers::Find(const std::string& request) const {
    const auto found = answers_.find(request);
    return found == answers_.end() ? nullptr : &found->second;
}

void ExactAnswers::Keep(const std::string& request, ExactAnswer answer) {
    if (answers_.insert_or_assign(request, std::move(answer)).second) {
        order_.push_back(request);
    }
    while (order_.size() > kMostKept) {
        answers_.erase(order_.front());
        order_.pop_front();
    }
}

void ExactAnswers::Clear() {
    answers_.clear();
    order_.clear();
}
