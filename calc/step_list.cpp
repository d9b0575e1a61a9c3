// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/step_list.h"

void StepList::Add(const std::string& step) {
    // The first step is always kept, whatever its length.
    const bool fits = kept_.empty() || (kept_.size() < limit_ && dropped_ == 0 &&
                                        characters_ + step.size() <= character_limit_);
    if (fits) {
        kept_.push_back(step);
        characters_ += step.size();
    } else {
        ++dropped_;
    }
}
