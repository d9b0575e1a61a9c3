#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "study/exact_request.h"

// The algebra worker's answers, kept by the request's text, so that every study of the same
// function (the dialog, the special points, the trace's labels, the plot's description) takes
// them without asking again. One list for the program, used from its one thread.
class ExactAnswers {
  public:
    static ExactAnswers& Shared();

    // Null where there is none yet.
    const ExactAnswer* Find(const std::string& request) const;
    void Keep(const std::string& request, ExactAnswer answer);
    void Clear();

    // The oldest are let go beyond this.
    static constexpr std::size_t kMostKept = 256;

  private:
    std::map<std::string, ExactAnswer> answers_;
    std::deque<std::string> order_;
};
