// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "study/exact_request.h"

// The algebra worker's answers, kept by the request's text, so that every study of the same
// function (the dialog, the special points, the trace's labels, the plot's description) takes
// them without asking again. One list for the program; the points' finds read it from their
// own thread.
class ExactAnswers {
  public:
    static ExactAnswers& Shared();

    // Nothing where there is none yet.
    std::optional<ExactAnswer> Find(const std::string& request) const;
    void Keep(const std::string& request, ExactAnswer answer);
    void Clear();

    // The oldest are let go beyond this.
    static constexpr std::size_t kMostKept = 256;

  private:
    mutable std::mutex mutex_;
    std::map<std::string, ExactAnswer> answers_;
    std::deque<std::string> order_;
};
