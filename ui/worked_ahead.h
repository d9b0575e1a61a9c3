// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <future>
#include <mutex>
#include <optional>
#include <utility>

// A result worked out on a thread of its own while the program does other things, for a start
// that would otherwise wait for it: Start begins the work, the first Take gives its result, once
// it is done, and later ones nothing.
template <typename Result>
class WorkedAhead {
  public:
    template <typename Work>
    void Start(Work work) {
        const std::lock_guard lock(mutex_);
        result_ = std::async(std::launch::async, std::move(work));
    }

    std::optional<Result> Take() {
        const std::lock_guard lock(mutex_);
        if (!result_.valid()) {
            return std::nullopt;
        }
        return result_.get();
    }

  private:
    std::mutex mutex_;
    std::future<Result> result_;
};
