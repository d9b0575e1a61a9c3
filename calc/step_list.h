#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The working of one evaluation as far as it is shown: the first steps up to a limit, the rest
// only counted. A long expression takes thousands of steps, each as long as the expression.
class StepList {
  public:
    explicit StepList(std::size_t limit) : limit_(limit) {}

    void Add(const std::string& step);

    const std::vector<std::string>& Kept() const { return kept_; }
    // The steps past the limit.
    std::size_t Dropped() const { return dropped_; }

  private:
    std::size_t limit_;
    std::vector<std::string> kept_;
    std::size_t dropped_ = 0;
};
