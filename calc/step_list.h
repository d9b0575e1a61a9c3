// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The working of one evaluation as far as it is shown: the first steps up to a number of steps
// and of characters in all, the rest only counted. A long expression takes thousands of steps,
// each as long as the expression, which no one reads whole and no text view shows quickly.
class StepList {
  public:
    static constexpr std::size_t kCharacterLimit = 8'000'000;

    explicit StepList(std::size_t limit, std::size_t character_limit = kCharacterLimit)
        : limit_(limit), character_limit_(character_limit) {}

    void Add(const std::string& step);

    const std::vector<std::string>& Kept() const { return kept_; }
    // The steps past the limits.
    std::size_t Dropped() const { return dropped_; }

  private:
    std::size_t limit_;
    std::size_t character_limit_;
    std::vector<std::string> kept_;
    std::size_t characters_ = 0;
    std::size_t dropped_ = 0;
};
